/*
 * Builds the creditor list form, with its grid and its place on screen taken from static helpers
 * of FRMDBT_LIST, so a change there alters both party lists. Form_Load reads the balances once
 * into MF3, Form_Activate only places the form again, and Command1_Click exports the table the
 * grid holds at that moment without a new read.
 */
#include "accounts/lists/frmcbt_list2.h"

#include "accounts/lists/frmdbt_list.h"
#include "accounts/lists/party_balances.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/reportform/reportform.h"
#include "common/reportform/reportgrid.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QPushButton>

FRMCBT_LIST2::FRMCBT_LIST2() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("SUNDRY CREDITOR LIST"));
    Label1 = controls::label(this, "Label1", QStringLiteral("SUNDRY CREDITORS"), {240, 120, 11700, 495},
                             controls::sansSerif(12, true));
    Label1->setAlignment(Qt::AlignCenter);
    MF3 = FRMDBT_LIST::partyGrid(this, {240, 720, 11700, 9600});
    Command1 = controls::button(this, "Command1", QStringLiteral("SEND TO EXCELL"), {12100, 720, 2300, 495},
                                controls::sansSerif(9.75, true));
    setTabOrder(MF3, Command1);
    events::focusColours(Command1);
    events::enterClicks(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMCBT_LIST2::Form_Load()
{
    const auto read = partybalances::partyList(db::data(), working(*this).YearCode, partybalances::Party::Creditors);
    if (!read) {
        MessageBox::show(QStringLiteral("THE CREDITORS WERE NOT READ: ") + read.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    // The table goes in whole, with the blank rows, TOTAL and END that partyList appends, so the
    // export carries them too. After a failed read this line is not reached.
    MF3->setTable(read->table);
}

void FRMCBT_LIST2::Form_Activate() { FRMDBT_LIST::placePartyList(this); }

void FRMCBT_LIST2::Command1_Click()
{
    exportReportTable(MF3->table(), QStringLiteral("AS21.xlsx"),
                      {{2, 3, working(*this).CompName}, {3, 3, QStringLiteral("LIST OF SUNDRY CREDITORS ")}});
}
