#pragma once

#include "platform/forms/form.h"

class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The account and product pick list: the year's accounts (opened for the kind
// "ACCOUNT") or items ("PRODUCT") in a list under a type-ahead name box; Enter opens the
// account master or the item master on the chosen name. The list is read again each
// time the form becomes active.
class FRMAC_SEARC : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMAC_SEARC";
    static constexpr const char* AccountMaster = "FRMACN";
    static constexpr const char* ItemMaster = "FRMSC";
    FRMAC_SEARC();

    QGroupBox* Frame1;
    QLabel* LBLSHD;
    QLineEdit* txtname;
    QListWidget* wlist;
    QPushButton* Command1; // "SELEECT": no action
    QPushButton* Command2; // "QUIT": no action

    // The leave question; true when the form was unloaded.
    bool ES_CALL2();

protected:
    void Form_Shown() override { m_kind = handOver().kind; }
    void Form_Activate() override;

private:
    void fill_fields();
    void wireKeys();
    QString selectedLine() const;
    // Looks the first text up, then the second, in the table of the context word; opens
    // the master on the row found.
    void take(const QString& first, const QString& second, bool itemsByCode);

    PickList* m_pick = nullptr;
    // What the opening asked to pick: "ACCOUNT" or "PRODUCT".
    QString m_kind;
};
