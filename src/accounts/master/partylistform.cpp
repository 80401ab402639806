/*
 * Builds a name box and a drop-down pick list on a report form and hands both to a PartyFilterBox,
 * whose callback stores the party taken and lists again. Loading refills the accounts first, then
 * drops the stored party before the base form loads.
 */
#include "accounts/master/partylistform.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"

#include <QColor>
#include <QLineEdit>
#include <QListWidget>

PartyListForm::PartyListForm(const char* name, Config config, PartyBox box) : ReportForm(name, std::move(config))
{
    txtname = controls::box(this, "txtname", {13000, box.boxTop, 6855, 372}, controls::sansSerif(9.75, true));
    cellreader::marksText(txtname, cellreader::Plain::Choice);
    wlist = controls::list(this, "wlist", {13000, box.listTop, 6855, 1740}, controls::sansSerif(9.75, true),
                           QColor(255, 192, 255));
    m_partyBox = new PartyFilterBox(
        txtname, wlist, MF2, box.pick,
        [this](const QString& party) {
            // Stored before the listing runs, since a form reads it there through party().
            m_party = party;
            fill_fields();
        },
        box.newAccount);
}

void PartyListForm::Form_Load()
{
    // A list of accounts that cannot be read stays empty; the form opens all the same.
    m_partyBox->load(working(*this).YearCode);
    m_party.clear();
    ReportForm::Form_Load();
    txtname->setFocus(Qt::OtherFocusReason);
}
