#include "hospital/opd/opd_load.h"

#include "accounts/posting/document_story.h"
#include "db/schema.h"
#include "db/database.h"

#include <QSqlRecord>

namespace hospital {

const BillLoad<OpdBill, OpdLine>& opdBillLoad()
{
    static const BillLoad<OpdBill, OpdLine> load{
        .tables = {.lines = QStringLiteral("SALES"), .totals = QStringLiteral("DSALE")},
        .header = {.texts = {{QStringLiteral("DCLASS"), &OpdBill::doctor},
                             {QStringLiteral("WT_NAME"), &OpdBill::name},
                             {QStringLiteral("DFNAME"), &OpdBill::address1},
                             {QStringLiteral("DAD1"), &OpdBill::address2},
                             {QStringLiteral("DAD3"), &OpdBill::address3},
                             {QStringLiteral("TIME"), &OpdBill::time}},
                   .dates = {{QStringLiteral("BILL_DT"), &OpdBill::date}}},
        .lines = &OpdBill::lines,
        .line = {.texts = {{QStringLiteral("ITEM"), &OpdLine::charge}},
                 .numbers = {{QStringLiteral("QTY"), &OpdLine::quantity}, {QStringLiteral("TAX"), &OpdLine::taxRate}},
                 .amounts = {{QStringLiteral("RATE"), &OpdLine::rate}, {QStringLiteral("AMOUNT"), &OpdLine::amount}}},
        .totals = {.texts = {{QStringLiteral("noteS"), &OpdBill::bloodPressure},
                             {QStringLiteral("PAY_MODE"), &OpdBill::payMode},
                             {QStringLiteral("D_MOB"), &OpdBill::mobile},
                             {QStringLiteral("D_AGE_SEX"), &OpdBill::ageSex},
                             {QStringLiteral("D_WEIGHT"), &OpdBill::weight},
                             {QStringLiteral("BREMARK"), &OpdBill::remarks}},
                   // The discount, the net amount and the dues are the figures of the lines
                   // with these, as the save made them.
                   .numbers = {{QStringLiteral("discp"), &OpdBill::discountPercent}},
                   .amounts = {{QStringLiteral("sv_amt"), &OpdBill::extra},
                               {QStringLiteral("payment"), &OpdBill::paid}}},
    };
    return load;
}

Result<LoadedOpdBill> loadOpdBill(QSqlDatabase db, int yearCode, qint64 billNo)
{
    auto loaded = loadBill(db, yearCode, opdBillLoad(), billNo);
    if (!loaded)
        return loaded.status();
    LoadedOpdBill out;
    out.bill = std::move(loaded->bill);
    out.hasLines = loaded->hasLines();
    out.hasTotals = loaded->hasTotals();
    // The number is written as a plain number whatever the box held ("12abc" loads 12).
    out.bill.billNo = billNo;
    // The taxable total comes from the stored lines themselves, as the total does
    // (figures()); the totals row's gross is what the save makes again from them.
    for (const OpdLine& l : out.bill.lines)
        if (l.taxRate > 0)
            out.taxable = (out.taxable + l.amount).toWholeRupees();
    return out;
}

namespace {

// What the screen shows of a bill from rows as it stood: its lines, and from its story
// the header of its first line and its footer's inputs (a cancel's kept lines hold only
// the patient and the doctor of the header); the rest as stored now.
OpdBill shownAsItStood(const OpdBill& stored, const QList<QSqlRecord>& lines, const std::optional<QSqlRecord>& totals,
                       bool wholeHeader)
{
    const BillLoad<OpdBill, OpdLine>& how = opdBillLoad();
    OpdBill b = stored;
    if (wholeHeader) {
        how.header.apply(lines.first(), b);
    } else {
        b.name = storedText(lines.first().value(QStringLiteral("WT_NAME")));
        b.doctor = storedText(lines.first().value(QStringLiteral("DCLASS")));
    }
    b.lines.clear();
    for (const QSqlRecord& r : lines) {
        OpdLine l{};
        how.line.apply(r, l);
        b.lines.append(l);
    }
    if (totals) {
        how.totals.apply(*totals, b);
        b.paid = stored.paid;
    }
    // The bill stays dated, timed and marked as stored.
    b.date = stored.date;
    b.time = stored.time;
    b.remarks = stored.remarks;
    return b;
}

} // namespace

Result<OpdBill> opdBillBeforeCancel(QSqlDatabase db, int yearCode, const OpdBill& stored)
{
    const QString story = db::TableRef::year(yearCode, story::StoryTable).sqlName();
    const auto act = db::scalar(db,
                                QStringLiteral("SELECT rowid FROM %1 WHERE KIND = ? AND DOC_NO = ? AND "
                                               "TRIM(IFNULL(ACT, '')) NOT IN (?, ?) ORDER BY rowid DESC LIMIT 1")
                                    .arg(story),
                                {story::opdKind().name(), stored.billNo, story::CancelledMark, story::DeletedMark});
    if (!act)
        return act.status();
    if (!act->isNull()) {
        const auto lines = db::query(db, QStringLiteral("SELECT * FROM %1 WHERE ACT_ID = ? ORDER BY SEQ")
                                             .arg(db::TableRef::year(yearCode, schema::storyTableName(QStringLiteral("SALES"))).sqlName()),
                                     {*act});
        if (!lines)
            return lines.status();
        const auto totals = db::query(db, QStringLiteral("SELECT * FROM %1 WHERE ACT_ID = ? ORDER BY SEQ LIMIT 1")
                                              .arg(db::TableRef::year(yearCode, schema::storyTableName(QStringLiteral("DSALE"))).sqlName()),
                                      {*act});
        if (!totals)
            return totals.status();
        if (!lines->isEmpty())
            return shownAsItStood(stored, *lines,
                                  totals->isEmpty() ? std::optional<QSqlRecord>() : std::optional<QSqlRecord>(totals->first()),
                                  true);
    }
    // Cancelled before its story was kept: the lines its cancel kept.
    const auto kept = db::query(db, QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ? AND CAN_ACT = ? ORDER BY rowid")
                                        .arg(db::TableRef::year(yearCode, QStringLiteral("SALES_CAN")).sqlName()),
                                {stored.billNo, story::CancelledMark});
    if (!kept)
        return kept.status();
    if (kept->isEmpty())
        return stored;
    return shownAsItStood(stored, *kept, std::nullopt, false);
}

} // namespace hospital
