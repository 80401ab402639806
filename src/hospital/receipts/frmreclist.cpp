#include "hospital/receipts/frmreclist.h"

#include "accounts/master/partyfilterbox.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/form/dialogs/perioddialog.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/receipts/receipt_list.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

ReportForm::Config receiptListConfig()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QFont bold = controls::sansSerif(9.75, true);
    ReportForm::Config c;
    c.caption = QStringLiteral("RECEIPT LIST");
    c.title = {{0, 120, 20500, 615}, bold, Qt::AlignCenter, QColor(0, 64, 0)};
    // The period stands left of the party box.
    c.period = {{0, 720, 12900, 495}, controls::sansSerif(9.75), Qt::AlignCenter, {}};
    c.grid = {240, 1440, 19500, 6975};
    c.gridOptions.columns = {{QStringLiteral("DATE"), 1500},        {QStringLiteral("RECV. VCH NO"), 2000},
                             {QStringLiteral("NAME"), 3000},        {QStringLiteral("DESCRIPTION"), 2500},
                             {QStringLiteral("AMOUNT"), 1500, right}, {QStringLiteral("AGAINST BILL "), 1500},
                             {QStringLiteral("NARRATION "), 2500}};
    c.gridOptions.searchColumn = -1;
    c.gridOptions.keyColumn = 1;
    // A receipt's own total in dark red; the grand total in the grid's colour.
    c.gridOptions.totalText = QColor(100, 0, 0);
    // The two total labels stay empty; they stand under the amounts.
    c.debitTotal = {{9740, 8520, 1500, 375}, bold, right, {}};
    c.creditTotal = {{11240, 8520, 1500, 375}, bold, right, {}};
    c.print = {240, 8520, 1935, 375};
    c.printCaption = QStringLiteral("EXPORT TO EXCEL");
    c.place = [] { return QRectF(100, 600, 20500, 10000); };
    c.fillOnLoad = true;
    c.fillFocusesGrid = false;
    return c;
}

// The texts of the date dialog FRMLIST's boxes as they stand; reading them loads the
// dialog, hidden, with its start-up dates when it is not loaded.
std::pair<QString, QString> listDialogBoxes()
{
    auto* dialog = dynamic_cast<PeriodDialog*>(forms().get(QStringLiteral("FRMLIST")));
    if (!dialog || !dialog->TXTDT2)
        return {};
    return {dialog->txtdt1->Text(), dialog->TXTDT2->Text()};
}

} // namespace

namespace {

PickList::Options payerPick()
{
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.match = PickMatch::Anywhere;
    // A character that makes the text match no account is taken off again (the text is
    // cut to its length without outer blanks, less one) and the first account is
    // highlighted.
    o.refusal = PickList::Refusal::CutToTrimmedLengthOnFirst;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.typingClearsOpened = true;
    o.down = PickList::Down::Second;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    return o;
}

} // namespace

FRMRECLIST::FRMRECLIST()
    : PartyListForm(Name, receiptListConfig(), {.boxTop = 948, .listTop = 1320, .pick = payerPick()})
{
    setTabOrder(txtname, MF2);
}

Result<reporttable::Report> FRMRECLIST::fill()
{
    const Working& a = working(*this);
    // The period the date dialog's OK handed over with the latest showing becomes the
    // heading; a showing that hands none keeps it.
    if (const HandOver& h = handOver(); h.from.isValid() || h.to.isValid()) {
        m_fromText = numtext::boxText(h.from);
        m_toText = numtext::boxText(h.to);
    }
    // The receipts are those of the dialog's boxes as they stand now; a box that holds
    // no date lists none.
    const auto [from, to] = listDialogBoxes();
    reporttable::Report r = receiptlist::report(db::data(), a.YearCode, numtext::fromBoxText(from),
                                                numtext::fromBoxText(to), party());
    r.period = receiptlist::periodLine(m_fromText, m_toText);
    wlist->hide();
    return r;
}

void FRMRECLIST::rowEnter(int row)
{
    // Only a receipt's first line holds its number.
    bool whole = false;
    const qint64 number = MF2->text(row, 1).trimmed().toLongLong(&whole);
    if (!whole || number < 1)
        return;
    if (!forms().has(QLatin1String(FRMNKOTR::Name)))
        return;
    const HandOver handOver{.number = number, .fromList = true};
    auto* receipt = forms().get<FRMNKOTR>(handOver);
    receipt->TXTKOT->setText(QString::number(number));
    forms().show(QLatin1String(FRMNKOTR::Name), handOver);
}

void FRMRECLIST::Command1_Click()
{
    // The list's own title and period head the sheet.
    exportGrid(QStringLiteral("ASSLR4.xlsx"),
               {{2, 3, working(*this).CompName}, {3, 3, LBLHD1->text() + QLatin1Char(' ') + LBLHD2->text()}},
               {12, 14, 30, 20, 14, 14, 30});
}
