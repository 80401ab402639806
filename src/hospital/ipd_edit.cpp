/*
 * Loads a saved IPD bill for editing, works out its line and bill totals, and cancels or deletes
 * it as a whole. Cancel and delete take the same path, which checks the user type, removes the
 * ledger postings, then marks or removes the NFEE and FEESALE rows. Both totals are kept in single
 * precision.
 */
#include "hospital/ipd_edit.h"

#include "accounts/posting.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "hospital/ipd_lookup.h"

namespace hospital {

namespace {

const QString NotChanged = QStringLiteral("THE BILL WAS NOT CHANGED: ");

enum class Action { Cancel, Delete };

Status changeBill(db::Tx& tx, int yearCode, const QString& userType, qint64 billNo, Action action)
{
    if (userType != IpdEditAdminType)
        return Status::failure(IpdEditNotAuthorised);

    // Each return before the commit below leaves this inner transaction uncommitted, so a failure
    // in FEESALE does not keep the ledger and NFEE changes made before it.
    db::Tx inner(tx.db());
    if (!inner.ok())
        return inner.status().prefixed(NotChanged);
    const Status postings = accounts::unpostFeeBill(inner, yearCode, billNo);
    if (!postings)
        return postings.prefixed(NotChanged);
    // Ledger rows count too: 2 postings, 3 NFEE lines and 1 FEESALE row give 6, so the result is
    // not a number of bills.
    int changed = postings.rows();
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), billNo)};
    for (const char* base : {"NFEE", "FEESALE"}) {
        const db::TableRef table = db::TableRef::year(yearCode, QLatin1String(base));
        const Status s = action == Action::Cancel
                             ? db::update(inner, table, {{QStringLiteral("BREMARK"), IpdCancelMark}}, mine)
                             : db::remove(inner, table, mine);
        if (!s)
            return s.prefixed(NotChanged);
        changed += s.rows();
    }
    // A number without a bill changes nothing and says so, rather than reporting a
    // cancellation that did not happen.
    if (changed == 0)
        return Status::failure(IpdEditNoBill);
    if (Status s = inner.commit(); !s)
        return s.prefixed(NotChanged);
    return Status::success(changed);
}

} // namespace

Result<std::optional<IpdEditView>> loadIpdEditBill(QSqlDatabase db, int yearCode, qint64 number)
{
    auto loaded = loadIpdBill(db, yearCode, number);
    if (!loaded)
        return loaded.status();
    if (!loaded->hasLines())
        return std::optional<IpdEditView>{};
    IpdEditView v;
    v.bill = loaded->bill;
    const QList<QSqlRecord>& rows = loaded->rows.lines;
    // Line i and record i must be the same stored line: the fee mode and the summed amount come
    // from the record, the other cells from the bill's line.
    for (int i = 0; i < rows.size(); ++i) {
        const IpdLine& l = v.bill.lines[i];
        v.grid << QStringList{l.description, l.date,   l.time,  rows[i].value(QStringLiteral("FEEMOD")).toString().trimmed(),
                              l.qty,         l.rate,   l.amount};
        v.total += rows[i].value(QStringLiteral("AMOUNT")).toFloat();
    }
    // Without a totals row, payment and dues stay 0 and the remark empty.
    if (loaded->rows.totals) {
        v.payment = loaded->rows.totals->value(QStringLiteral("payment")).toDouble();
        v.dues = loaded->rows.totals->value(QStringLiteral("dues")).toDouble();
        v.remark = loaded->rows.totals->value(QStringLiteral("BREMARK")).toString();
    }
    return std::optional<IpdEditView>{std::move(v)};
}

float editLineTotal(double count, double charge, const QString& feeMode)
{
    if (feeMode.trimmed() == FixedFeeMode)
        return float(charge);
    // A count of 12 at 500 gives 6000 here, but 500 in the fixed mode. Both factors are narrowed
    // to float before they are multiplied.
    return float(count) * float(charge);
}

EditTotal editTotal(const QList<QStringList>& rows, int nameColumn, int totalColumn)
{
    EditTotal t;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        if (row.value(nameColumn).trimmed().isEmpty())
            continue;
        // A row too short for this column gives an empty text here. Named rows of "1,250.00" and
        // "-50" with a nameless row between them give 1200 and a lastRow of 2.
        const QString cell = row.value(totalColumn);
        t.total += float(numtext::number(cell).value_or(numtext::val(cell)));
        t.lastRow = r;
    }
    return t;
}

Status cancelIpdBill(db::Tx& tx, int yearCode, const QString& userType, qint64 billNo)
{
    return changeBill(tx, yearCode, userType, billNo, Action::Cancel);
}

Status deleteIpdBill(db::Tx& tx, int yearCode, const QString& userType, qint64 billNo)
{
    return changeBill(tx, yearCode, userType, billNo, Action::Delete);
}

} // namespace hospital
