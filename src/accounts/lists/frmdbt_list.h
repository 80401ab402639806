#pragma once

#include "accounts/lists/party_balances.h"
#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ReportGrid;

// The sundry debtor list "Form2": the year's debtors who owe money (read once, when the
// form loads) in the grid MF3, their names in the tick list List1 (entry i is table row
// i), and the message sent by SEND to each ticked debtor with the amount owed. The
// language box TXT_FNT (choices in FN_LIST) changes only the font of the message box.
// No Up or Esc key.
class FRMDBT_LIST : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDBT_LIST";
    static inline const QString DefaultMessage = QStringLiteral("Dear Customer your Total Outstanding amount is Rs. ");
    FRMDBT_LIST();

    QLineEdit* TXT_MSG;
    QLineEdit* TXT_FNT;
    QListWidget* FN_LIST;
    QPushButton* Command3; // CLEAR MESSAGE BOX
    QPushButton* Command4; // SELECT ALL
    QListWidget* List1;
    ReportGrid* MF3;
    QPushButton* Command1; // SEND

    // The balance grid both party lists show: the list's table under the row numbers,
    // read-only, no key of its own.
    static ReportGrid* partyGrid(QWidget* parent, const QRectF& twips);
    // Where both party lists stand at every activation.
    static void placePartyList(Form* form);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void wireKeys();
    void TXT_FNTEnter();
    void Command1_Click();
    void Command4_Click();

    partybalances::PartyList m_list;
};
