#pragma once

#include "accounts/master/partylistform.h"

// The receipt list "LIST OF RECEIVING": the receipts dated within the period of the date
// dialog FRMLIST's boxes, filled once when the form loads, for every payer. Its heading
// period is the one the dialog's OK handed over (taken by the next fill after that
// showing).
//
// The party box txtname, over the pick list wlist of the year's accounts, narrows the
// list to one payer: typing finds the first account holding the typed text anywhere,
// letter case ignored (a character that makes it match none is refused); Enter takes
// the highlighted account and refills the list with its receipts. The typed text is the
// program-wide one every party box shows. Down goes into the list, F2 to the grid, F3
// to the account master for a new account. Enter on a receipt's first line opens that
// receipt in the receipt screen FRMNKOTR; elsewhere it opens nothing. EXPORT TO EXCEL
// copies the list into a workbook after ASSLR4 under the firm, the title and the list's
// own period. Esc in the grid closes.
class FRMRECLIST : public PartyListForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMRECLIST";
    FRMRECLIST();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;

private:
    // The period as the heading shows it.
    QString m_fromText, m_toText;
};
