#pragma once

#include "masters/master_store.h"
#include "platform/forms/form.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The master form template: a code box and a name box, and the buttons SAVE, UPDATE,
// DELETE, EXIT and FIND in a frame; the proposed next number, the field check, the quit
// question, FIND through the master search and the FILLFIELDS / CLEAR_FIELDS1 families.
// A simple master is this template configured (table, captions, places, messages, keys);
// a master with more boxes adds them and overrides the procedures that touch them.
class MasterForm : public Form
{
    Q_OBJECT
public:
    struct Config
    {
        QString caption;
        // The table that numbering and the look-up by code read.
        masters::MasterTable table;
        // The word FIND puts into CallerTag.
        QString findTag;
        QString codeLabel = QStringLiteral("CODE");
        QString nameLabel;
        // A hidden code box cannot be typed into; it holds the proposed or found number.
        bool codeVisible = true;
        // Places in twips; the buttons (Command1 to Command5) in the frame's coordinates.
        QRect label1{480, 480, 1575, 255};
        QRect code{2160, 480, 852, 288};
        QRect label2{480, 1080, 1500, 252};
        QRect name{2160, 1080, 3132, 288};
        QRect frame{1560, 1680, 4452, 732};
        std::array<QRect, 5> buttons{{{120, 240, 852, 372},
                                      {960, 240, 852, 372},
                                      {3480, 240, 852, 372},
                                      {2640, 240, 852, 372},
                                      {1800, 240, 852, 372}}};
        // Size on every activation; the form then goes to the top left corner.
        QSize activeSize{7000, 4000};
        // CHECK_FIELDS: an empty code shows emptyCodeMessage and stops. An empty name
        // shows emptyNameMessage, puts the focus in the code box and stops; without a
        // message the name becomes one blank and the action goes on.
        QString emptyCodeMessage = QStringLiteral("Table No is Empty");
        QString emptyNameMessage;
        // SAVE refuses a name the table has with this message; empty for no test.
        QString duplicateMessage;
        bool focusNameAfterDuplicate = false;
        // Esc asks to quit in the boxes and on the buttons (on DELETE only when set).
        bool escapeQuits = true;
        bool escapeOnDelete = false;
        // Buttons turn RGB(255,204,204) with the focus and RGB(240,240,240) without it.
        bool buttonFocusColours = true;
        QColor boxColour{192, 192, 255};
        QColor buttonColour{224, 224, 224};
        // Tab order by object name; empty keeps the order of creation.
        QStringList tabOrder;
    };

    MasterForm(const char* name, Config config);

    QLabel* Label1;
    QLineEdit* TXTCODE;
    QLabel* Label2;
    QLineEdit* TXTNAME;
    QGroupBox* Frame1;
    QPushButton* Command1; // SAVE
    QPushButton* Command2; // UPDATE
    QPushButton* Command3; // DELETE
    QPushButton* Command4; // EXIT
    QPushButton* Command5; // FIND

    // Called by the master search after a pick: the hand-over values into the boxes.
    virtual void FILLFIELDS();

    const Config& config() const { return m_config; }

    // The texts shown when UPDATE or DELETE found nothing to change.
    static const QString NothingUpdated;
    static const QString NothingDeleted;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    // What the load does after the keys are wired: by default proposes the next number.
    virtual void onLoad();
    virtual void wireKeys();
    virtual QWidget* firstFocus();

    virtual void CLEAR_FIELDS();
    virtual void CLEAR_FIELDS1();
    virtual void BILLGEON();
    // -1 to go on, 0 to stop.
    virtual int CHECK_FIELDS();
    virtual void SAVE();
    virtual void UPDATE();
    virtual void DELETE();
    void FIND();
    void EXIT();
    // The quit question; true when the form was unloaded.
    bool ES_CALL2();
    // The code box's LostFocus: the name of the typed number.
    virtual void codeLookup();

    // What SAVE, UPDATE, DELETE and the look-up store and read; by default the code and
    // the name of the configured table.
    virtual masters::Outcome storeSave();
    virtual masters::Outcome storeUpdate();
    virtual masters::Outcome storeDelete();
    virtual masters::NameLookup storeLookup();
    // What follows a SAVE that wrote its row: clear, propose the next number, focus name.
    virtual void afterSave();

    // "ERROR" followed directly by the database's description.
    void showError(const QString& description);
    // Shows the error, or `done` when rows changed and `nothing` when none did; false
    // on an error.
    bool report(const masters::Outcome& outcome, const QString& done, const QString& nothing);

    // The Enter chain of the boxes (Enter moves on; on a button it presses it); Esc asks
    // to quit where the configuration says so.
    void chainKeys(const QList<QWidget*>& chain, bool colours = false);
    // Enter presses every other button; Esc on them as configured.
    void buttonKeys();

    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips);
    QLineEdit* addBox(QWidget* parent, const char* name, const QRect& twips);

    QSqlDatabase database() const;
    int yearCode() const;

    int fmc = 0;
    qint64 GC = 0;

private:
    QPushButton* addButton(const char* name, const char* caption, const QRect& twips);
    void applyTabOrder();

    Config m_config;
    bool m_unloading = false;
};
