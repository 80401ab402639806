/*
 * Stores kitchen orders in the KOT table, one row per item line with the order's header repeated
 * on each, and keeps the dining table's BNR flag in TBL in step. A screen's record set is checked
 * by SAVECHK, turned into lines by linesOf and written by saveKot; loadKot reads an order back,
 * and cancelKot zeroes it without deleting its rows. The name look-ups for tables and waiters
 * serve both the screen and the checks in saveKot. Code that changes an order's rows must refresh
 * the flag afterwards, in the same transaction.
 */
#include "trading/counter/kot_store.h"

#include "common/document/docguard.h"
#include "core/money.h"
#include "core/numtext.h"
#include "trading/counter/older_return.h"
#include "db/sql.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <QSet>
#include <QSqlRecord>

namespace trading::kot {

namespace {

const QString Number = QStringLiteral("KOT_NO");

db::TableRef kotTable() { return db::TableRef::fixed(QStringLiteral("KOT")); }
db::TableRef tblTable() { return db::TableRef::fixed(QStringLiteral("TBL")); }
billnumber::Series series() { return billnumber::fixedSeries(QStringLiteral("KOT"), Number); }

// A value of the line set as the pre-save checks see it: empty when it has no value or
// is an empty text; the set's number fields hold what the grid's cell reader read, so a
// value is taken as the number it holds (a text is none).
bool isEmpty(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); }
// An empty value counts as 0 here, so callers that must tell a blank from a typed 0 test isEmpty
// first.
double numberOf(const QVariant& v) { return isEmpty(v) ? 0 : v.toDouble(); }
bool isNegative(const QVariant& v) { return numberOf(v) < 0; }

// The tables that hold rows of the order, so that their flags can follow the lines.
Result<QList<qint64>> tablesOf(db::Tx& tx, qint64 kotNo)
{
    // Reads the rows as they stand, so a caller about to delete them must ask first. Each table is
    // listed once, however many lines the order has.
    const auto rows = db::select(tx.db(), kotTable(), {{QStringLiteral("TBL_NO")}, {db::eq(Number, kotNo)}});
    if (!rows)
        return rows.status();
    QList<qint64> out;
    for (const QSqlRecord& r : *rows)
        if (!out.contains(r.value(0).toLongLong()))
            out << r.value(0).toLongLong();
    return out;
}

Status refreshAll(db::Tx& tx, const QList<qint64>& tables)
{
    // Stops at the first table that fails and hands its status back, leaving the later tables
    // unrefreshed.
    for (qint64 t : tables)
        if (const Status s = refreshTableFlag(tx, t); !s)
            return s;
    return Status::success();
}

} // namespace

// ITEM is text and the other columns are doubles. The set starts with one blank row, which SAVECHK
// skips and linesOf drops.
RecordSet KOTLINES()
{
    const QMetaType n = QMetaType::fromType<double>();
    RecordSet set({{QStringLiteral("SL"), n},
                   {QStringLiteral("ICODE"), n},
                   {QStringLiteral("ITEM"), QMetaType::fromType<QString>()},
                   {QStringLiteral("QTY"), n},
                   {QStringLiteral("RATE"), n},
                   {QStringLiteral("AMOUNT"), n},
                   {QStringLiteral("TAX"), n}});
    set.addRow({});
    return set;
}

QList<KotLine> linesOf(const RecordSet& set)
{
    QList<KotLine> out;
    for (int r = 0; r < set.rowCount(); ++r) {
        const auto v = [&](const char* f) { return numberOf(set.value(r, QLatin1String(f))); };
        const money::Paise amount = money::Paise::fromRupees(v("AMOUNT"));
        if (!amount.isPositive())
            continue;
        out << KotLine{v("SL"),  v("ICODE"), set.value(r, QStringLiteral("ITEM")).toString().left(25),
                       v("QTY"), money::Paise::fromRupees(v("RATE")),  amount,
                       v("TAX")};
    }
    return out;
}

// The rate is counted in paise, so dividing by 100 gives rupees: 12.50 is 1250, and 1250 * 3 / 100
// is 37.5. The range is tested on the double, before the conversion to Paise; an amount that does
// not fit gives no value.
std::optional<money::Paise> lineAmount(money::Paise rate, double qty)
{
    const double amount = double(rate.count()) * qty / 100.0;
    if (!money::fits(amount))
        return std::nullopt;
    return money::Paise::fromRupees(amount);
}

// Checks the header in the order number, date, table, waiter and then the lines from the top, and
// returns the first refusal with the place it belongs to. Header refusals carry row -1; line
// refusals carry the row counted from 0, while the message counts from 1. It tests only that the
// table and waiter are filled in; whether they exist is checked in saveKot.
SaveCheck SAVECHK(const QString& number, const QString& date, const QString& table, const QString& waiter,
                  RecordSet& lines)
{
    if (number.isEmpty())
        return {false, QStringLiteral("kot No is Empty"), SaveCheck::Number, -1, {}};
    if (date.isEmpty())
        return {false, QStringLiteral("Date is Empty"), SaveCheck::Date, -1, {}};
    if (table.isEmpty())
        return {false, QStringLiteral("Table  No is Empty"), SaveCheck::Table, -1, {}};
    if (waiter.isEmpty())
        return {false, QStringLiteral("Waiter name is Empty"), SaveCheck::Waiter, -1, {}};
    for (int r = 0; r < lines.rowCount(); ++r) {
        const auto v = [&](const char* f) { return lines.value(r, QLatin1String(f)); };
        // The blank line and a line of nothing but figures the screen put there; a line
        // with an item is stored or named.
        if (isEmpty(v("ICODE")) && isEmpty(v("ITEM")) && (isEmpty(v("AMOUNT")) || !(numberOf(v("AMOUNT")) > 0)))
            continue;
        const auto refused = [r](const char* message, const char* field) {
            return SaveCheck{false, QStringLiteral("%1: LINE %2").arg(QLatin1String(message)).arg(r + 1),
                             SaveCheck::None, r, QLatin1String(field)};
        };
        // A line that gets this far without an item has a code or a positive amount, so it holds
        // something that must not be dropped unseen.
        if (isEmpty(v("ITEM")))
            return refused("Item field is empty", "ITEM");
        // A typed 0 is not empty and passes, since 0 is how a line is taken off the order; a blank
        // or negative quantity is refused.
        if (isEmpty(v("QTY")) || isNegative(v("QTY")))
            return refused("QTY FIELD IS EMPTY", "QTY");
        if (isEmpty(v("RATE")) || isNegative(v("RATE")))
            return refused("RATE FIELD IS EMPTY", "RATE");
        // A quantity of 0 takes the line off the order; any other quantity needs an
        // amount, or the line would go unstored without a word.
        if (isEmpty(v("AMOUNT")) || isNegative(v("AMOUNT")) || (numberOf(v("QTY")) > 0 && !(numberOf(v("AMOUNT")) > 0)))
            return refused("Total field is empty", "AMOUNT");
        // Tax is corrected, not refused: a blank or negative value becomes 0 in the caller's own
        // record set. Lines already passed keep this change even when a later line is refused.
        if (isEmpty(v("TAX")) || isNegative(v("TAX")))
            lines.setValue(r, QStringLiteral("TAX"), 0.0);
    }
    return {};
}

namespace {

// Expects a row from tblRows, with the number first and the name second. A table with a blank name
// is shown by its number.
QString tableShownName(const QSqlRecord& r)
{
    const QString name = r.value(1).toString().trimmed();
    return name.isEmpty() ? QString::number(r.value(0).toLongLong()) : name;
}

// Ordering by TBL_NO matters to the callers: the list of names and the choice between tables of
// one name both take the first match.
Result<QList<QSqlRecord>> tblRows(QSqlDatabase db, const db::Where& where = {})
{
    return db::select(db, tblTable(), {{QStringLiteral("TBL_NO"), QStringLiteral("TBL_NAME")}, where, {QStringLiteral("TBL_NO")}});
}

// Whether TBL holds a table of that number: the store's own check of an order.
Result<bool> tableStoredKot(QSqlDatabase db, qint64 number)
{
    const auto rows = tblRows(db, {db::eq(QStringLiteral("TBL_NO"), number)});
    if (!rows)
        return rows.status();
    return !rows->isEmpty();
}

} // namespace

Result<QStringList> tableNames(QSqlDatabase db)
{
    const auto rows = tblRows(db);
    if (!rows)
        return rows.status();
    QStringList out;
    // Names that differ only in letter case are offered once, in the spelling of the lowest table
    // number.
    for (const QSqlRecord& r : *rows)
        if (const QString name = tableShownName(r); !out.contains(name, Qt::CaseInsensitive))
            out << name;
    return out;
}

// A failed read comes back as a status, while an empty or unknown name is a success without a
// value, so the caller can tell the two apart.
Result<std::optional<qint64>> knownTable(QSqlDatabase db, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::optional<qint64>();
    const auto rows = tblRows(db);
    if (!rows)
        return rows.status();
    // Two tables of one name: the first by number, as the list offers it once.
    for (const QSqlRecord& r : *rows)
        if (tableShownName(r).compare(name, Qt::CaseInsensitive) == 0)
            return std::optional<qint64>(r.value(0).toLongLong());
    // Else its number, as the kitchen slip and the roll print it ("2" for "T2").
    bool whole = false;
    // Names were tried over all tables first, so a table named "2" wins over the table numbered 2.
    // Text that is not a whole number leaves the flag false and finds nothing here.
    const qint64 number = name.toLongLong(&whole);
    if (whole)
        for (const QSqlRecord& r : *rows)
            if (r.value(0).toLongLong() == number)
                return std::optional<qint64>(number);
    return std::optional<qint64>();
}

Result<QString> tableName(QSqlDatabase db, qint64 number)
{
    const auto rows = tblRows(db, {db::eq(QStringLiteral("TBL_NO"), number)});
    if (!rows)
        return rows.status();
    // A number that TBL does not hold is shown as the number itself, so an order of a removed
    // table can still be displayed.
    return rows->isEmpty() ? QString::number(number) : tableShownName(rows->first());
}

// Returns the name as WTM holds it, not as typed. Blanks around the typed name are removed first;
// how letter case is compared is left to the database.
Result<std::optional<QString>> knownWaiter(QSqlDatabase db, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::optional<QString>();
    const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("WTM")),
                                     {{QStringLiteral("WT_NAME")}, {db::eq(QStringLiteral("WT_NAME"), name)}});
    if (!row)
        return row.status();
    return *row ? std::optional<QString>((*row)->value(0).toString()) : std::optional<QString>();
}

// The number is a proposal for the screen. saveKot settles the final one through numberAtSave, so
// this one must not be taken as reserved.
Result<qint64> nextNumber(QSqlDatabase db)
{
    db::Tx tx(db);
    if (!tx.ok())
        return tx.status();
    return billnumber::BILLGEON(tx, series());
}

// Tells the shared document checks that an order's rows are those of KOT with the same KOT_NO.
docguard::Kind kotGuardKind() { return {QStringLiteral("KOT"), {{kotTable(), Number}}}; }

QString billedRefusal(qint64 number, qint64 billNo)
{
    return QStringLiteral("KOT NO. %1 IS BILLED (COUNTER BILL NO. %2): IT CANNOT BE SAVED AGAIN").arg(number).arg(billNo);
}

// BILL_NO and BLR are always written as 0, so a row written here is an open one. Saving over a
// billed order would therefore reopen it, which is why saveKot refuses that before it deletes
// anything. The item is cut to 25 letters, the length the bill cover compares by, and the line's
// rate goes to the PRICE column.
db::Values kotLineRow(const KotOrder& order, qint64 number, const KotLine& l)
{
    return {{Number, number},
            {QStringLiteral("date"), order.date},
            {QStringLiteral("TBL_NO"), order.table},
            {QStringLiteral("WT_NAME"), order.waiter},
            {QStringLiteral("TIME"), order.time},
            {QStringLiteral("SL_NO"), l.row},
            {QStringLiteral("ICODE"), l.itemCode},
            {QStringLiteral("ITEM"), l.item.left(25)},
            {QStringLiteral("QTY"), l.qty},
            {QStringLiteral("PRICE"), l.rate.rupees()},
            {QStringLiteral("AMOUNT"), l.amount.rupees()},
            {QStringLiteral("TAX"), l.tax},
            {QStringLiteral("BILL_NO"), 0},
            {QStringLiteral("BLR"), 0}};
}

// Checks the order itself before the writing step starts, then replaces the loaded rows, if there
// are any, with new ones and returns the number used. The caller's transaction is the one written
// to, and a failure at any point returns without going on to the next step.
Result<qint64> saveKot(db::Tx& tx, const KotOrder& order, billnumber::LoadedFrom loaded)
{
    const auto table = tableStoredKot(tx.db(), order.table);
    if (!table)
        return table.status();
    if (!*table)
        return Result<qint64>::refusal(TableNotFound, UnknownTable);
    const auto waiter = knownWaiter(tx.db(), order.waiter);
    if (!waiter)
        return waiter.status();
    if (!*waiter)
        return Result<qint64>::refusal(WaiterNotFound, UnknownWaiter);
    // At least one line needs a positive amount. An order can therefore not be emptied by saving
    // it with quantities of 0; cancelKot is the way to do that.
    if (std::none_of(order.lines.begin(), order.lines.end(), [](const KotLine& l) { return l.amount.isPositive(); }))
        return Status::refusal(NoLineToSave);
    // Each line as the order's grid reads it, whoever built it.
    if (const QString refused = trading::older::linesRefusal(order.lines); !refused.isEmpty())
        return Status::refusal(refused);
    QList<money::Paise> figures;
    QList<double> quantities; // with the tax per cent
    money::Paise total;
    for (const KotLine& l : order.lines) {
        figures << l.rate << l.amount;
        quantities << l.qty << l.tax;
        total += l.amount;
    }
    // The sum is put to the same check as the rates and amounts, because lines that pass one by
    // one can still add up to a figure that does not.
    figures << total;
    if (Status s = docguard::checkFigures(kotGuardKind().what, figures); !s)
        return s;
    if (Status s = docguard::checkQuantities(kotGuardKind().what, quantities); !s)
        return s;
    return db::oneStep(tx, [&](db::Tx& step) -> Result<qint64> {
        // Billed first: that says more than that the rows changed.
        if (loaded.any()) {
            const auto billed = db::selectFirst(step.db(), kotTable(),
                                                {{QStringLiteral("BILL_NO")},
                                                 {db::eq(Number, loaded.number()), db::eq(QStringLiteral("BLR"), 1)},
                                                 {},
                                                 1});
            if (!billed)
                return billed.status();
            if (billed->has_value())
                return Status::refusal(billedRefusal(loaded.number(), (*billed)->value(0).toLongLong()));
        }
        if (Status s = docguard::checkReplaced(step, kotGuardKind(), loaded); !s)
            return s;
        // The number may differ from the loaded one, so the code below deletes by loaded.number()
        // and inserts under this number.
        const auto number = billnumber::numberAtSave(step, series(), order.number, loaded);
        if (!number)
            return number.status();
        // The order's present table comes first, and the tables of its old rows are added below.
        // When an order moves from table 3 to table 5, both are refreshed, and table 3 loses its
        // flag if nothing else is open there.
        QList<qint64> tables{order.table};
        docguard::TimedRows stood;
        if (loaded.any()) {
            // The old rows and their tables must be read before the delete below, since afterwards
            // there is nothing left to compare or to list.
            const auto timed = docguard::timedRows(step.db(), kotGuardKind(), loaded.number());
            if (!timed)
                return timed.status();
            stood = *timed;
            const auto before = tablesOf(step, loaded.number());
            if (!before)
                return before.status();
            for (qint64 t : *before)
                if (!tables.contains(t))
                    tables << t;
            if (const Status gone = db::remove(step, kotTable(), {db::eq(Number, loaded.number())}); !gone)
                return gone;
        }
        for (const KotLine& l : order.lines) {
            // Skipping the line is what takes it off the order: its old row is already deleted and
            // no new one is written.
            if (!l.amount.isPositive())
                continue;
            const Status s = db::insert(step, kotTable(), kotLineRow(order, *number, l));
            if (!s)
                return s;
        }
        // Written back unchanged, the order keeps the time it was taken at.
        if (loaded.any() && *number == loaded.number())
            if (const Status kept = docguard::keepTimeWhenUnchanged(step, kotGuardKind(), *number, stood); !kept)
                return kept;
        // Comes last because the flags are worked out from the rows just deleted and inserted.
        if (const Status s = refreshAll(step, tables); !s)
            return s;
        return *number;
    });
}

// The rows stay with their number, item and price, so loadKot still finds the order, with amounts
// of 0. A number that has no rows gives no tables to refresh. On success the status of the update
// is returned, not that of the flag refresh.
Status cancelKot(db::Tx& tx, qint64 number)
{
    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        const auto tables = tablesOf(step, number);
        if (!tables)
            return tables.status();
        const Status zeroed = db::update(step, kotTable(), {{QStringLiteral("QTY"), 0}, {QStringLiteral("AMOUNT"), 0}},
                                         {db::eq(Number, number)});
        if (!zeroed)
            return zeroed;
        if (const Status s = refreshAll(step, *tables); !s)
            return s;
        return zeroed;
    });
}

Result<std::optional<KotOrder>> loadKot(QSqlDatabase db, qint64 number)
{
    const auto rows = db::select(db, kotTable(), {{}, {db::eq(Number, number)}, {QStringLiteral("SL_NO")}});
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<KotOrder>();
    KotOrder o;
    o.number = number;
    // The header is repeated on the order's rows, so the one with the lowest SL_NO supplies it.
    // The empty result above makes sure there is a first row.
    const QSqlRecord& first = rows->first();
    o.date = numtext::fromAnyText(first.value(QStringLiteral("date")).toString());
    o.table = first.value(QStringLiteral("TBL_NO")).toLongLong();
    o.waiter = first.value(QStringLiteral("WT_NAME")).toString();
    o.time = first.value(QStringLiteral("TIME")).toString();
    for (const QSqlRecord& r : *rows) {
        const auto v = [&r](const char* c) { return r.value(QLatin1String(c)).toDouble(); };
        // Lines with an amount of 0 are kept here, unlike in linesOf, so a cancelled order loads
        // with its items. Code that needs live lines must test the amount.
        o.lines << KotLine{v("SL_NO"), v("ICODE"), r.value(QStringLiteral("ITEM")).toString(),
                           v("QTY"),   money::Paise::fromRupees(v("PRICE")), money::Paise::fromRupees(v("AMOUNT")),
                           v("TAX")};
    }
    return std::optional<KotOrder>(o);
}

Status refreshTableFlag(db::Tx& tx, qint64 table)
{
    // One row is enough to know that the table has something open. The amount condition leaves out
    // cancelled lines, which keep BLR 0: a table whose one order was cancelled gets BNR 0.
    const auto open = db::selectFirst(tx.db(), kotTable(),
                                      {{Number},
                                       {db::eq(QStringLiteral("TBL_NO"), table), db::eq(QStringLiteral("BLR"), 0),
                                        {QStringLiteral("AMOUNT"), QStringLiteral(">"), 0}},
                                       {},
                                       1});
    if (!open)
        return open.status();
    // The flag is worked out afresh from KOT and written both ways, not switched over, so calling
    // this twice gives the same result.
    return db::update(tx, tblTable(), {{QStringLiteral("BNR"), open->has_value() ? 1 : 0}},
                      {db::eq(QStringLiteral("TBL_NO"), table)});
}

} // namespace trading::kot
