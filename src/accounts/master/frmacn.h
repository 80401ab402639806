#pragma once

#include "accounts/master/account.h"
#include "platform/forms/form.h"

#include <QHash>
#include <functional>

class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The account master "ACCOUNT MASTER": one account of the working year's ACCOUNT typed,
// changed or deleted. Opens empty for a new account, or on the account its opening
// names (also when it is shown again, already open, for another account). Its SAVE
// stores the account (carrying a changed name into the year's bills, vouchers,
// receipts and ledger) and hands a new account back to the form whose F3 opened it,
// chosen by the word the F3's opening handed it (account_handback.h), and to the
// opening's `picked` as well. An opening for an edit or from the menu hands no word, and
// closing the master however it closes forgets it: only a save after an F3 hands back.
class FRMACN : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMACN";
    FRMACN();

    QGroupBox* Frame1; // "General Info"
    QGroupBox* Frame2; // "Address Info"
    QLineEdit* TXTCNAME;
    QLineEdit* TXTCODE;
    QLineEdit* TXTGROUP;
    QLineEdit* TXTOPBAL;
    QListWidget* List1; // the group list
    QLineEdit* TXTDC;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* Txtad3;
    QLineEdit* TXTAD4;
    QLineEdit* TXTTEL;
    QLineEdit* TXTFAX;
    QLineEdit* TXTMOBILE;
    QLineEdit* TXTEMAIL;
    QLineEdit* TXTCP;
    QLineEdit* TXTIT;
    QLineEdit* TXTLST;
    QLineEdit* TXTCST;
    QLineEdit* TXTTIN;
    QLineEdit* TXTETY; // hidden: the entry type of the rows this form writes
    QPushButton* Command1; // SAVE
    QPushButton* Command3; // QUIT
    QPushButton* Command7; // DELETE

    // The name of the stored account the screen holds; empty for a new account.
    const QString& openedName() const { return m_opened; }

    void CLEAR_FIELDS();
    bool FIELD_DEFAULTS();
    // The leave question; true when the form was unloaded.
    bool ES_CALL2();

protected:
    void Form_Load() override;
    // Takes the opening's word and hand-back.
    void Form_Shown() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    static inline const QString NameBlank = QStringLiteral("MASTER NAME IS BLANK");

    void buildControls();
    QLineEdit* addBox(QWidget* parent, const char* name, const char* label, int top, int left, int width,
                      int labelLeft, int labelWidth);
    void wireChain();
    void wireNameBox();
    void wireGroupBox();
    void wireSideBox();
    void wireButtons();

    bool nameCheck();
    void groupEnter();
    void groupLeft();
    // T8: the group of that name into the group and side boxes; false when it could not
    // be read.
    bool takeGroup(const QString& entry, QString* error = nullptr);
    QString selectedGroup() const;
    // The account of that name onto a cleared screen; an edit hands nothing back.
    void openNamed(const QString& name);
    accounts::Account screenAccount() const;
    // A name typed, and the screen other than the account it shows as loaded or saved.
    bool unsaved() const;
    void fillFrom(const accounts::Account& a);
    void showOpening(const cellreader::Taken<money::Paise>& balance);

    void SAVE();
    void DELETE();

    QList<QLabel*> m_labels;
    // Where Up sends the focus when it comes up in a box.
    QHash<QWidget*, QWidget*> m_upReleased;
    PickList* m_group = nullptr;
    QString m_opened;
    // The word and the hand-back of the F3 that opened the master; none for an edit.
    CallerTag m_caller{};
    std::function<void(const QString&)> m_picked;
    // The account a later opening named, until the next activation shows it; the
    // opening that loads the master opens its account at the load.
    QString m_wanted;
    bool m_loadedNow = false;
    // The balance side ("D" or "C") the side box shows: the one typed, or the stored
    // account's or its group's.
    QString m_sideLetter;
    // Set once the master is closing: the boxes' leaving checks no longer run.
    bool m_leaving = false;
    // The screen as it was filled or cleared, to tell unsaved typing.
    accounts::Account m_shown;
};
