/*
 * Opens, cancels, deletes and reprints a saved OPD bill whose lines are in the year's SALES table
 * and whose totals are in DSALE. Loading goes through one column map, after which the bill total
 * is summed from the line amounts. Cancel and delete share one routine: it tests the user's right
 * first, then reverses postings, changes the rows and closes the bill's story inside a single step
 * of the caller's unit of work. Printing takes no database; it turns the texts the screen holds
 * into detail rows and captions, and refuses when a quantity, rate or payment cannot be read as a
 * figure.
 */
#include "hospital/opd/other_charges.h"

#include "accounts/posting/document_story.h"
#include "common/grid/cellread.h"
#include "accounts/posting/posting.h"
#include "common/document/billnumber.h"
#include "hospital/opd/opd_cancel.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "hospital/billload_names.h"
#include "users/rights.h"

namespace hospital {

namespace {

const QString OpdTypeWord = QStringLiteral("OPD");
// Lead words handed to db::oneStep. The refusals sent through inOwnWords below already say that
// nothing was changed or deleted, so they do not need it.
const QString NotChanged = QStringLiteral("THE BILL WAS NOT CHANGED: ");

// A stored quantity as the charge grid writes one (opdQuantityText); a stored rate or
// amount in the one money form.
QString storedQuantity(const QVariant& v) { return v.isNull() ? QString() : numtext::reloadText(v.toDouble(), true); }
// Only Null gives an empty text; a stored zero is still written out as a money figure.
QString storedMoney(const QVariant& v) { return v.isNull() ? QString() : numtext::moneyText(v.toDouble()); }

// The bank boxes show one blank for nothing stored.
QString blankWhenEmpty(const QVariant& v)
{
    const QString t = storedText(v);
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// Pairs each stored column with the bill or line member it fills, with a formatter where the
// stored value needs one. To show another column, add a member and an entry here; loadOtherCharges
// needs no change.
const BillLoad<OtherChargesBill, OtherChargesLine>& otherChargesLoad()
{
    // Built once, on the first call, and shared by later loads. The designated initialisers must
    // stay in the order in which BillLoad declares its members. AMOUNT is mapped twice on purpose:
    // as text for the grid, and as Paise in `value`, which the total and the print use.
    static const BillLoad<OtherChargesBill, OtherChargesLine> load{
        .tables = {.lines = QStringLiteral("SALES"), .totals = QStringLiteral("DSALE")},
        .header = {.texts = {{QStringLiteral("DCLASS"), &OtherChargesBill::doctor},
                             {QStringLiteral("WT_NAME"), &OtherChargesBill::name},
                             {QStringLiteral("DFNAME"), &OtherChargesBill::fatherName},
                             {QStringLiteral("DAD1"), &OtherChargesBill::address},
                             {QStringLiteral("BREMARK"), &OtherChargesBill::remark}},
                   .dates = {{QStringLiteral("BILL_DT"), &OtherChargesBill::date}}},
        .lines = &OtherChargesBill::lines,
        .line = {.texts = {{QStringLiteral("ITEM"), &OtherChargesLine::item},
                           {QStringLiteral("QTY"), &OtherChargesLine::qty, storedQuantity},
                           {QStringLiteral("RATE"), &OtherChargesLine::rate, storedMoney},
                           {QStringLiteral("AMOUNT"), &OtherChargesLine::amount, storedMoney},
                           {QStringLiteral("TAX"), &OtherChargesLine::tax}},
                 .amounts = {{QStringLiteral("AMOUNT"), &OtherChargesLine::value}}},
        .totals = {.texts = {{QStringLiteral("noteS"), &OtherChargesBill::chequeNo},
                             {QStringLiteral("PAY_MODE"), &OtherChargesBill::payMode},
                             {QStringLiteral("DBANK"), &OtherChargesBill::bank, blankWhenEmpty},
                             {QStringLiteral("DBKDT"), &OtherChargesBill::bankDate, blankWhenEmpty}},
                   .numbers = {{QStringLiteral("discp"), &OtherChargesBill::discountPercent}},
                   .amounts = {{QStringLiteral("gross"), &OtherChargesBill::gross},
                               {QStringLiteral("discount"), &OtherChargesBill::discount},
                               {QStringLiteral("sv_amt"), &OtherChargesBill::extra},
                               {QStringLiteral("net_amount"), &OtherChargesBill::net},
                               {QStringLiteral("payment"), &OtherChargesBill::payment},
                               {QStringLiteral("dues"), &OtherChargesBill::dues}}},
    };
    return load;
}

// Picks the right to test, the refusal wording, the kind of later act and the row statement in
// change(); the order of steps is the same for both.
enum class Change { Cancel, Delete };

// Does the work of both cancelOtherCharges and deleteOtherCharges. The returned status counts the
// SALES and DSALE rows changed plus the rows reported by the posting reversal.
Status change(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName, Change how)
{
    // These are the OPD bills themselves: a cancel needs the OPD bill's cancel right.
    const rights::Step step = how == Change::Cancel ? rights::Step::CancelOpdBill : rights::Step::DeleteOpdBill;
    // Tested before the step opens, so a user without the right causes no read or write of the
    // bill.
    if (const Status may = rights::check(users, userName, step); !may)
        return may;

    // Everything below writes through `inner`, so returning a failed status at any point gives up
    // the whole act, including postings already reversed.
    return db::oneStep(tx, NotChanged, [&](db::Tx& inner) {
        // Another desk may have cancelled the bill since this one opened it: that cancel
        // stands, and this act is refused in words rather than reported as done. A
        // cancelled bill is not deleted either: it stays as the cancel left it, the trace
        // of the bill in the cancelled bills.
        const auto cancelled = opdBillCancelled(inner.db(), yearCode, billNo);
        // A failed look-up ends the act; it is not taken to mean that the bill is still open.
        if (!cancelled)
            return cancelled.status();
        if (*cancelled)
            return inner.inOwnWords(Status::refusal(how == Change::Cancel ? otherChargesAlreadyCancelled(billNo)
                                                                          : otherChargesCancelledNotDeleted(billNo)));
        // Only the bill's own postings: a receipt or an IPD bill of the same number keeps its.
        const Status postings =
            reverseBill(inner, yearCode, {QStringLiteral("BILL_NO"), billNo, OpdTypeWord}, QStringLiteral("OPD BILL"),
                        how == Change::Cancel ? accounts::LaterAct::Cancel : accounts::LaterAct::Delete);
        if (!postings)
            return postings;
        // Opened while SALES and DSALE still hold the bill as it was. The result is kept until
        // story::close, which runs once the rows are marked or gone.
        const auto before = story::open(inner.db(), yearCode, story::opdKind(), billNo);
        if (!before)
            return before.status();
        // Has to come before the loop below: by then a cancel has overwritten BREMARK and a delete
        // has removed the rows.
        if (Status s = keepChangedLines(inner, yearCode, billNo,
                                        how == Change::Cancel ? accounts::LaterAct::Cancel : accounts::LaterAct::Delete);
            !s)
            return s;
        const db::Where mine{db::eq(QStringLiteral("BILL_NO"), billNo)};
        // Counts both tables together, so a bill with three lines and one totals row gives 4, and
        // a totals row without lines still counts as a bill. Zero is only known after reverseBill
        // has run, so that refusal depends on the step being undone.
        int billRows = 0;
        for (const char* base : {"SALES", "DSALE"}) {
            const db::TableRef table = db::TableRef::year(yearCode, QLatin1String(base));
            // A cancel overwrites the remark on every line and on the totals row, and leaves
            // amounts, payment and dues alone; a delete removes the same rows.
            const Status s = how == Change::Cancel
                                 ? db::update(inner, table, {{QStringLiteral("BREMARK"), OtherChargesCancelMark}}, mine)
                                 : db::remove(inner, table, mine);
            if (!s)
                return s;
            billRows += s.rows();
        }
        // A number without a bill changes nothing and says so, rather than reporting a
        // cancellation that did not happen.
        if (billRows == 0)
            return inner.inOwnWords(Status::failure(OtherChargesNoBill));
        // The deleted bill's number stays its own: its rows and receipts keep naming it.
        if (how == Change::Delete)
            if (Status s = billnumber::retire(inner, billnumber::yearSeries(yearCode, QStringLiteral("SALES")), billNo); !s)
                return s;
        // Closed last, after the rows have their final state, with the `before` taken ahead of the
        // changes.
        if (Status s = story::close(inner, yearCode, story::opdKind(), billNo, *before,
                                    how == Change::Cancel ? story::Act::Cancelled : story::Act::Deleted);
            !s)
            return s;
        return Status::success(billRows + postings.rows());
    });
}

} // namespace

// A number with no rows is not a failure here: the result comes back with both flags false, and
// the caller has to ask found().
Result<LoadedOtherCharges> loadOtherCharges(QSqlDatabase db, int yearCode, qint64 billNo)
{
    auto loaded = loadBill(db, yearCode, otherChargesLoad(), billNo);
    if (!loaded)
        return loaded.status();
    LoadedOtherCharges out;
    out.bill = std::move(loaded->bill);
    out.hasLines = loaded->hasLines();
    out.hasTotals = loaded->hasTotals();
    // Added in paise: a sum in single precision lost the paise of a bill above ten lakh.
    for (const OtherChargesLine& l : out.bill.lines)
        out.bill.total += l.value;
    return out;
}

// Gathers what the delete question says about the bill: its number, patient, net amount and a note
// on payments.
Result<deletewords::Named> otherChargesNamed(QSqlDatabase db, int yearCode, qint64 billNo)
{
    const auto loaded = loadOtherCharges(db, yearCode, billNo);
    if (!loaded)
        return loaded.status();
    deletewords::Named named = deletewords::document(QStringLiteral("OPD BILL"), billNo, loaded->bill.name, loaded->bill.net);
    // The net amount comes from the DSALE row, so a bill that has lines but no totals row is named
    // without an amount.
    named.hasAmount = loaded->hasTotals;
    named.note = paidNote(db, yearCode, billNo, PatientNamed::Already);
    return named;
}

Result<bool> mayDeleteOtherCharges(QSqlDatabase users, const QString& userName)
{
    // The same right that change() tests again on the delete itself, so a yes given here does not
    // replace that check.
    return rights::may(users, userName, rights::Step::DeleteOpdBill);
}

Status cancelOtherCharges(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName)
{
    return change(tx, yearCode, billNo, users, userName, Change::Cancel);
}

Status deleteOtherCharges(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName)
{
    return change(tx, yearCode, billNo, users, userName, Change::Delete);
}

Result<RecordSet> otherChargesRows(const QList<OtherChargesLine>& lines)
{
    // The types are fixed here because the figures arrive as screen texts; each row added below
    // must give its six values in this order.
    RecordSet rows({{QStringLiteral("SL"), QMetaType::fromType<int>()},
                    {QStringLiteral("ICODE"), QMetaType::fromType<double>()},
                    {QStringLiteral("ITEM"), QMetaType::fromType<QString>()},
                    {QStringLiteral("QTY"), QMetaType::fromType<double>()},
                    {QStringLiteral("RATE"), QMetaType::fromType<double>()},
                    {QStringLiteral("AMOUNT"), QMetaType::fromType<double>()}});
    int sl = 0;
    for (const OtherChargesLine& l : lines) {
        // One unreadable quantity or rate refuses the whole print, so no receipt is made with a
        // line missing or a figure guessed.
        const Result<double> qty = cellreader::writtenFigure(l.qty, QStringLiteral("QTY"));
        if (!qty)
            return qty.status();
        const Result<double> rate = cellreader::writtenFigure(l.rate, QStringLiteral("RATE"));
        if (!rate)
            return rate.status();
        // SL is raised before use, so the first line is 1. The amount comes from the Paise
        // `value`, not from the `amount` text, and ICODE stays Null.
        rows.addRow({++sl, QVariant(), l.item, *qty, *rate, l.value.rupees()});
    }
    return rows;
}

Result<namedreport::Request> otherChargesRequest(const OtherChargesPrint& p, const FirmTexts& firm)
{
    // Made first, so that a bad line refuses the print before any caption is filled.
    Result<RecordSet> rows = otherChargesRows(p.lines);
    if (!rows)
        return rows.status();
    // Starts from the firm's heading captions; the inserts below add the bill's own, and a key
    // used twice would replace the earlier text.
    report::Captions c = namedreport::firmCaptions(firm);
    c.insert(QStringLiteral("lblkot"), p.billNo);
    c.insert(QStringLiteral("lbldt"), p.date);
    c.insert(QStringLiteral("lbldr"), p.doctor);
    c.insert(QStringLiteral("lbLN"), p.name);
    c.insert(QStringLiteral("LBLFN"), p.fatherName);
    c.insert(QStringLiteral("lblad1"), p.address);
    c.insert(QStringLiteral("lbltot"), numtext::hashesText(p.total.rupees()));
    // The words arrive without "Rupees" and "only": " Five Hundred " becomes "Rupees Five Hundred
    // only."
    c.insert(QStringLiteral("lblnump"), QStringLiteral("Rupees ") + p.netWords.trimmed() + QStringLiteral(" only."));
    c.insert(QStringLiteral("lblchqdd"), p.chequeNo);
    c.insert(QStringLiteral("lblpaymod"), p.payMode);
    c.insert(QStringLiteral("LBLBANK"), p.bank);
    c.insert(QStringLiteral("LBLBKDT"), p.bankDate);
    // The payment box may hold its amount with digit groups ("1,500.00"); its reader took
    // it, so a text that reads none is refused here too.
    const Result<double> paid = cellreader::read(p.payment, QStringLiteral("PAYMENT")).figure();
    if (!paid)
        return paid.status();
    // A payment of zero or less prints as an empty caption, while 1500 prints as a figure.
    c.insert(QStringLiteral("lblpayment"), *paid > 0 ? numtext::hashesText(*paid) : QString());
    return namedreport::Request{QStringLiteral("RPTTRTP"), std::move(*rows), c, 567, {}};
}

} // namespace hospital
