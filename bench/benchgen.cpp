/*
 * Builds a benchmark folder by driving the program's own account, bill and posting code, then
 * offers the timing, memory and printing helpers the benchmark programs share. openFolder comes
 * first, because it sets the environment the database is opened under and returns the Year that
 * the other calls take. That Year has no account names until generate makes them or loadAccounts
 * reads them back, and the bill and ledger writers draw their patients from that list. One seeded
 * Random passes through the writers in turn, so adding, dropping or reordering a draw changes all
 * the data drawn after it. Work is committed in batches, and the first failing Status ends the
 * run.
 */
#include "benchgen.h"

#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "db/database.h"
#include "db/firststart.h"
#include "db/schema.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/opd/opd_save.h"
#include "years/year_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

namespace benchgen {

namespace {

// Rows written per unit of work while generating.
constexpr int BatchRows = 10000;

// Gives the table name in the form statement text needs. It is pasted into the SQL because a bound
// value cannot stand for a table name.
QString yearTable(int code, const char* base) { return db::TableRef::year(code, QLatin1String(base)).sqlName(); }

// Generated account names carry this start, so a run on an existing folder finds them.
const QString AccountPrefix = QStringLiteral("BENCH PATIENT ");

// Matches the hook signature openFolder registers, turning a Status into a bool and a message. A
// unit that did not begin reports its own status by the same path, and the message is written only
// on failure and when the caller passed a pointer.
bool makeYear(QString* error)
{
    db::Tx tx(db::employee());
    Status made = tx.ok() ? years::createFirstYear(tx, QDate::currentDate(), QStringLiteral("BENCH HOSPITAL"))
                          : tx.status();
    if (made.ok())
        made = tx.commit();
    if (!made.ok() && error)
        *error = made.error();
    return made.ok();
}

// The carriage return makes each call overwrite the one before, and the line is ended only when
// done equals total. Standard error keeps this apart from the results printed on standard output.
void progress(const char* what, qint64 done, qint64 total)
{
    std::fprintf(stderr, "\r%s %lld / %lld", what, static_cast<long long>(done), static_cast<long long>(total));
    if (done == total)
        std::fprintf(stderr, "\n");
}

// The standard fixes the numbers mt19937 gives for a seed, but not how uniform_int_distribution
// maps them to a range. The same seed is therefore sure to repeat the data only with the same
// standard library.
class Random
{
public:
    explicit Random(quint32 seed) : m_gen(seed) {}
    // Both ends are included, and lo must not be above hi.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }
    // The list must not be empty, as the range would then run from 0 to -1. The result refers into
    // the list and lasts no longer than the entry does.
    template <class T>
    const T& pick(const QList<T>& list) { return list.at(between(0, int(list.size()) - 1)); }
    quint32 next() { return quint32(m_gen()); }

private:
    std::mt19937 m_gen;
};

// writeCharges numbers these by their place here and opdBill draws from them, so a change to the
// list alters both the item codes and the generated bills.
const QStringList Charges = {QStringLiteral("CONSULTATION"), QStringLiteral("DRESSING"), QStringLiteral("INJECTION"),
                             QStringLiteral("ECG"),          QStringLiteral("X-RAY"),    QStringLiteral("BLOOD TEST"),
                             QStringLiteral("URINE TEST"),   QStringLiteral("NEBULISATION")};
const QStringList Doctors = {QStringLiteral("DR. A. SHARMA"), QStringLiteral("DR. R. MEHTA"),
                             QStringLiteral("DR. S. KHAN")};
// Both names are accounts that writeAccounts makes before any bill is written. The strings they
// copy are defined earlier in this unit through the header, so they are initialised first.
const QStringList PayModes = {CashAccount, BankAccount};

// Progress is shown only after the commit succeeds, so the count on screen is of work that was
// kept.
Status commitBatch(db::Tx& tx, const char* what, qint64 done, qint64 total)
{
    const Status s = tx.commit();
    if (s.ok())
        progress(what, done, total);
    return s;
}

Status writeAccounts(Year& year, const Sizes& sizes)
{
    // The local variable hides the namespace of the same name, yet db::Tx still resolves: a name
    // before :: is looked up only among namespaces and types.
    QSqlDatabase db = db::data();
    {
        // The inner scope ends this unit before the loop below opens the next one on the same
        // connection.
        db::Tx tx(db);
        Status s = accounts::ensureAccount(tx, year.code, CashAccount, QStringLiteral("Cash in Hands"));
        if (s.ok())
            s = accounts::ensureAccount(tx, year.code, BankAccount, QStringLiteral("Bank Accounts"));
        if (s.ok())
            s = tx.commit();
        if (!s.ok())
            return s;
    }
    // With 25000 accounts the batches cover 0 to 9999, 10000 to 19999 and 20000 to 24999; the
    // default 5000 fit in one.
    for (int first = 0; first < sizes.accounts; first += BatchRows) {
        db::Tx tx(db);
        if (!tx.ok())
            return tx.status();
        const int last = std::min(sizes.accounts, first + BatchRows);
        for (int i = first; i < last; ++i) {
            // Index 41 gives "BENCH PATIENT 000042". Numbers longer than six digits are kept
            // whole, not cut.
            const QString name = AccountPrefix + QString::number(i + 1).rightJustified(6, QLatin1Char('0'));
            const Status s = accounts::ensureAccount(tx, year.code, name, QStringLiteral("Sundry Debtors"));
            if (!s.ok())
                return s;
            // Names are added before their batch commits, so after a failure the list can hold
            // accounts that were not kept; preparedFromOptions drops the Year in that case. The
            // list is never cleared here, so generate expects a Year whose list is still empty.
            year.accounts.append(name);
        }
        if (Status s = commitBatch(tx, "accounts", last, sizes.accounts); !s.ok())
            return s;
    }
    return Status::success();
}

// The charges the bills bill, as rows of the year's item master, so that the OPD
// register has its heads.
Status writeCharges(const Year& year)
{
    db::Tx tx(db::data());
    const db::TableRef items = db::TableRef::year(year.code, QStringLiteral("SCHEEM"));
    // Codes are the text "1" to "8" in list order. These are plain inserts: nothing here looks for
    // rows an earlier run left.
    for (int i = 0; i < Charges.size(); ++i)
        if (Status s = db::insert(tx, items, {{QStringLiteral("SG_CODE"), QString::number(i + 1)},
                                              {QStringLiteral("SG_NAME"), Charges[i]},
                                              {QStringLiteral("RPT_V"), 0}});
            !s.ok())
            return s;
    return tx.commit();
}

// The bills go through the bill's store, numbered in date order through the year, so
// their lines, totals and ledger rows are the rows the program itself writes.
Status writeBills(const Year& year, const Sizes& sizes, Random& rnd)
{
    constexpr int BillsPerBatch = 2000;
    // Both end days count, so 1 April to 31 March of a year without a leap day gives 364 + 1 =
    // 365. The floor of 1 covers an end before the start.
    const qint64 days = std::max<qint64>(1, year.start.daysTo(year.end) + 1);
    QSqlDatabase db = db::data();
    int bill = 0;
    // The inner loop advances the same counter, so bill numbers run on from batch to batch without
    // a gap.
    while (bill < sizes.bills) {
        db::Tx tx(db);
        if (!tx.ok())
            return tx.status();
        const int last = std::min(sizes.bills, bill + BillsPerBatch);
        while (bill < last) {
            ++bill;
            BillShape shape;
            shape.lines = rnd.between(1, 5);
            // Spreads the bills evenly. With 100000 bills over 365 days, bill 274 gives 273 * 365
            // / 100000 = day 0, bill 275 gives day 1, and the last bill gives day 364, so no date
            // passes the year's end.
            shape.date = year.start.addDays(qint64(bill - 1) * days / std::max(1, sizes.bills));
            shape.patient = rnd.pick(year.accounts);
            shape.proposedNo = bill;
            // True for one value in four; the part payment below is true for one in ten.
            shape.discounted = rnd.between(0, 3) == 0;
            shape.partPaid = rnd.between(0, 9) == 0;
            shape.payMode = rnd.pick(PayModes);
            // The bill gets its own seed, so opdBill takes a single draw from the shared generator
            // however many lines the bill has.
            const auto saved = hospital::saveOpdBill(tx, year.code, opdBill(shape, rnd.next()), billnumber::LoadedFrom());
            if (!saved)
                return saved.status();
        }
        if (Status s = commitBatch(tx, "bills", bill, sizes.bills); !s.ok())
            return s;
    }
    return Status::success();
}

// Balanced receipts and journals of 2 to 10 rows, until the ledger holds its size: one
// account debited with the sum of the credits to the others.
Status writeLedger(const Year& year, const Sizes& sizes, Random& rnd)
{
    const db::TableRef ledger = db::TableRef::year(year.code, QStringLiteral("LEDGER"));
    // Counted after the bills are in, because their postings are part of the requested size.
    const auto have = db::scalar(db::data(), QStringLiteral("SELECT COUNT(*) FROM ") + ledger.sqlName());
    if (!have.ok())
        return have.status();
    // If 250000 of 1000000 rows are already there, 750000 are written. A ledger already at or
    // above its size gives 0, and the function succeeds without writing.
    const qint64 wanted = std::max<qint64>(0, sizes.ledgerRows - have->toLongLong());
    const QStringList types = {QStringLiteral("RECEIPT"), QStringLiteral("JOURNAL")};
    QHash<QString, qint64> numbers;
    const qint64 days = std::max<qint64>(1, year.start.daysTo(year.end) + 1);
    QSqlDatabase db = db::data();
    qint64 written = 0;
    while (written < wanted) {
        db::Tx tx(db);
        if (!tx.ok())
            return tx.status();
        qint64 inBatch = 0;
        // The limit is tested between documents, so none is split over two commits. A batch can
        // pass 100000 rows by up to 9, when a document of 10 starts at 99999.
        while (written < wanted && inBatch < BatchRows * 10) {
            const int rowsLeft = int(std::min<qint64>(10, wanted - written));
            // A single remaining row cannot go through between(2, 1), so it becomes a document of
            // one row. The credit loop then does nothing, and the row goes to the patient's own
            // account instead of cash, with no credits to sum.
            const int count = rowsLeft < 2 ? rowsLeft : rnd.between(2, rowsLeft);
            const QString type = rnd.pick(types);
            // A type's first use starts from 0, so receipts and journals each count from 1 and
            // share numbers. A document is told apart by its type together with its number.
            const qint64 docNo = ++numbers[type];
            // Dates follow the rows written, so they never go backwards, and since written is
            // below wanted the offset stays below days.
            const QDate date = year.start.addDays(written * days / std::max<qint64>(1, wanted));
            const QString party = rnd.pick(year.accounts);
            QList<accounts::Posting> rows;
            money::Paise total;
            // Starts at 1 because one of the count rows is the debit: a document of 5 has 4
            // credits.
            for (int i = 1; i < count; ++i) {
                accounts::Posting p;
                p.date = date;
                p.account = rnd.pick(year.accounts);
                p.group = QStringLiteral("Sundry Debtors");
                // Gives whole tens from 10 to 5000 rupees.
                p.credit = money::Paise::wholeRupees(rnd.between(1, 500) * 10);
                p.docNo = docNo;
                p.typeWord = type;
                p.party = party;
                p.narration = QStringLiteral("BY ") + type;
                total += p.credit;
                rows.append(p);
            }
            accounts::Posting debit;
            debit.date = date;
            debit.account = count == 1 ? party : CashAccount;
            debit.group = count == 1 ? QStringLiteral("Sundry Debtors") : QStringLiteral("Cash in Hands");
            debit.debit = total;
            debit.docNo = docNo;
            debit.typeWord = type;
            debit.party = party;
            debit.narration = QStringLiteral("TO ") + type;
            // The debit leads the document, although its amount is known only once the credits
            // have been summed.
            rows.prepend(debit);
            const Status s = accounts::post(tx, year.code, rows);
            if (!s.ok())
                return s;
            written += count;
            inBatch += count;
        }
        if (Status s = commitBatch(tx, "ledger rows", written, wanted); !s.ok())
            return s;
    }
    return Status::success();
}

} // namespace

Result<Year> openFolder(const QString& folder)
{
    if (!QDir().mkpath(folder) || !QDir().mkpath(folder + QStringLiteral("/config")))
        return Result<Year>::failure(QStringLiteral("cannot make the folder ") + folder);
    // Both variables must be set before ensureDatabase below. The paths are made absolute so that
    // a later change of working directory does not move them.
    qputenv("HOSPITALDESK_HOME", QDir(folder).absolutePath().toUtf8());
    qputenv("HOSPITALDESK_CONFIG", QDir(folder + QStringLiteral("/config")).absolutePath().toUtf8());
    // Registered before ensureDatabase is called, so that a new database can get its first year
    // from makeYear.
    firststart::setNewDatabaseHook(&makeYear);
    QString error;
    if (!firststart::ensureDatabase(&error))
        return Result<Year>::failure(error);
    const Result<int> code = years::highestCode(db::employee());
    if (!code.ok())
        return Result<Year>::failure(code.error());
    const auto record = years::readYear(db::employee(), *code);
    if (!record.ok())
        return Result<Year>::failure(record.error());
    // There are two ways to have no year: the read itself failed, tested above, or it succeeded
    // and found no record, tested here.
    if (!record->has_value())
        return Result<Year>::failure(QStringLiteral("no working year in FFYR"));
    Year year;
    year.code = *code;
    year.start = (*record)->FDATE1;
    year.end = (*record)->FDATE2;
    return year;
}

// The order matters: bills need the accounts to draw patients from, and writeLedger must count the
// rows the bills posted. Accounts and charges are written even when the bill and ledger sizes are
// 0. Once a step fails, s keeps its error and the later steps are passed over.
Status generate(Year& year, const Sizes& sizes)
{
    Random rnd(sizes.seed);
    Status s = writeAccounts(year, sizes);
    if (s.ok())
        s = writeCharges(year);
    if (s.ok() && sizes.bills > 0)
        s = writeBills(year, sizes, rnd);
    if (s.ok() && sizes.ledgerRows > 0)
        s = writeLedger(year, sizes, rnd);
    return s;
}

// Everything goes into one unit, committed at the very end, and a failing statement returns before
// that commit. items must be at least 1 if any bill lines are asked for, since the line's item is
// a remainder by it.
Status fillTrading(const Year& year, int items, int purchaseBills, int otherLines, const QDate& from, const QDate& to)
{
    QSqlDatabase d = db::data();
    db::Tx tx(d);
    // The rows below are written by plain statements: outside a unit that began they
    // would each be kept on their own.
    if (!tx.ok())
        return tx.status();
    QSqlQuery q(d);
    // Item i takes the rate at i % 4. The bill lines below use the same rule, so a line's tax
    // agrees with that of its item.
    const double rates[] = {5, 12, 18, 28};
    q.prepare(QStringLiteral("INSERT INTO %1(SG_NAME, OP_BAL, DUN, DAUN, DCNV_TY, DCNVF, TAX, DSGSTP) "
                             "VALUES(?, ?, 'PCS', 'BOX', 'PCS/BOX', 10, ?, ?)")
                  .arg(yearTable(year.code, "SCHEEM")));
    QSqlQuery f(d);
    f.prepare(QStringLiteral("INSERT INTO %1(SG_NAME, TAX, DSGSTP) VALUES(?, ?, ?)").arg(yearTable(year.code, "SCHEEM_F")));
    for (int i = 0; i < items; ++i) {
        const double rate = rates[i % 4];
        // Values are bound by position, so the calls must follow the column lists. Both statements
        // take the name, the rate and half the rate; the first also has OP_BAL in second place.
        for (QSqlQuery* s : {&q, &f}) {
            // Item 42 becomes "ITEM 00042". The bill lines build their item text the same way,
            // which is what makes them match these rows.
            s->addBindValue(QStringLiteral("ITEM %1").arg(i, 5, 10, QLatin1Char('0')));
            if (s == &q)
                s->addBindValue(100 + i % 50);
            s->addBindValue(rate);
            s->addBindValue(rate / 2);
            if (!s->exec())
                return Status::failure(s->lastError().text());
        }
    }
    const int days = int(from.daysTo(to)) + 1;
    // Fills one table with count lines. The statement is prepared once and run for each line, as
    // binding starts again at the first place after exec.
    auto lines = [&](const char* base, int count, bool trading) -> Status {
        QSqlQuery l(d);
        l.prepare(QStringLiteral("INSERT INTO %1(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, AMOUNT, DCLASS, TAX, D_SGST_P, "
                                 "DPR_EX_TX_AMT, D_SGST_AMT, D_CGST_AMT, LST, D_HSN_CODE) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '19AAACB1234F1Z5', '4820')")
                      .arg(yearTable(year.code, base)));
        for (int i = 0; i < count; ++i) {
            // Two lines share a bill: i of 0 and 1 give bill 1, 2 and 3 give bill 2.
            const int bill = i / 2 + 1;
            const int item = (i * 7919) % items;
            const double rate = rates[item % 4];
            // Decided by the bill, not the line, so both lines of a bill are taxed alike.
            const bool igst = bill % 3 == 0;
            l.addBindValue(bill);
            // For 2000 lines over 365 days the divisor is 1001: bill 1 falls on day 0 and bill
            // 1000 on 365000 / 1001 = day 364, the last. ISO text also sorts in date order.
            l.addBindValue(from.addDays(qint64(bill) * days / (count / 2 + 1)).toString(Qt::ISODate));
            l.addBindValue(QStringLiteral("PARTY %1").arg(bill % 500));
            l.addBindValue(QStringLiteral("ITEM %1").arg(item, 5, 10, QLatin1Char('0')));
            l.addBindValue(1 + i % 9);
            l.addBindValue(100.0 * (1 + i % 9));
            l.addBindValue(trading ? (igst ? QStringLiteral("IGST") : QStringLiteral("SGST")) : QStringLiteral("DR"));
            l.addBindValue(rate);
            l.addBindValue(rate / 2);
            l.addBindValue(100.0 * (1 + i % 9));
            // Half the rate per hundred of the amount: at 18 % and quantity 3 the amount is 300
            // and each half is 9 * 3 = 27. IGST lines hold 0 in both columns.
            l.addBindValue(igst ? 0.0 : rate / 2 * (1 + i % 9));
            l.addBindValue(igst ? 0.0 : rate / 2 * (1 + i % 9));
            if (!l.exec())
                return Status::failure(l.lastError().text());
        }
        return Status::success();
    };
    // 1000 other lines are split 600, 200 and 200; integer division drops remainders. Each literal
    // decays to const char*, giving the tuples the one type a braced list needs.
    for (const auto& [base, count, trading] : {std::tuple{"PUR", purchaseBills * 2, true},
                                               std::tuple{"SALES", otherLines * 3 / 5, false},
                                               std::tuple{"SRR", otherLines / 5, true},
                                               std::tuple{"PRR", otherLines / 5, true}})
        if (Status s = lines(base, count, trading); !s.ok())
            return s;
    return tx.commit();
}

// Draws only from its own seed, so the same shape and seed give the same bill wherever it is
// called from.
hospital::OpdBill opdBill(const BillShape& shape, quint32 seed)
{
    Random rnd(seed);
    hospital::OpdBill b;
    // With no proposed number the field keeps the value a new OpdBill starts with.
    if (shape.proposedNo > 0)
        b.billNo = shape.proposedNo;
    b.date = shape.date;
    b.name = shape.patient;
    // Two draws in one chain: C++17 evaluates the first arg call before the argument of the
    // second, so age is always drawn before sex.
    b.ageSex = QStringLiteral("%1/%2").arg(rnd.between(1, 90)).arg(rnd.between(0, 1) ? "M" : "F");
    b.address1 = QStringLiteral("ADDRESS LINE 1");
    b.address2 = QStringLiteral("ADDRESS LINE 2");
    // The range holds exactly eight digits, so the number has ten with its prefix.
    b.mobile = QStringLiteral("98%1").arg(rnd.between(10000000, 99999999));
    b.weight = QStringLiteral("%1 KG").arg(rnd.between(3, 95));
    b.bloodPressure = QStringLiteral("120/80");
    b.doctor = rnd.pick(Doctors);
    for (int i = 0; i < shape.lines; ++i) {
        const int qty = rnd.between(1, 3);
        // Gives 50 to 2000 rupees in whole tens.
        const double rate = rnd.between(5, 200) * 10.0;
        const double amount = qty * rate;
        b.lines.append({rnd.pick(Charges), double(qty), money::Paise::fromRupees(rate),
                        money::Paise::fromRupees(amount), 0});
    }
    // Rates are whole tens, so a tenth off leaves whole rupees and no rounding.
    b.discountPercent = shape.discounted ? 10 : 0;
    b.payMode = shape.payMode;
    // Must follow the lines and the discount, since the net is worked out from what the bill holds
    // by now.
    const money::Paise net = b.figures().net;
    // The count is in paise, so dividing by 200 gives half in whole rupees, rounded down: a net of
    // 45 rupees is 4500 / 200 = 22 paid and 23 owed.
    b.paid = shape.partPaid ? money::Paise::wholeRupees(net.count() / 200) : net;
    return b;
}

Status loadAccounts(Year& year)
{
    // The prefix keeps CASH, BANK and other accounts out of the list patients are drawn from.
    const auto names = db::selectTexts(db::data(), db::TableRef::year(year.code, QStringLiteral("ACCOUNT")),
                                       QStringLiteral("NAME"), {{QStringLiteral("NAME"), QStringLiteral("LIKE"),
                                                                 AccountPrefix + QLatin1Char('%')}});
    if (!names.ok())
        return Status::failure(names.error());
    year.accounts = *names;
    // An empty list is refused here because Random::pick cannot draw from one.
    if (year.accounts.isEmpty())
        return Status::failure(QStringLiteral("the folder holds no generated accounts"));
    return Status::success();
}

namespace {

QString paiseText(qint64 paise)
{
    // The sign is taken off first because integer division would lose it: -50 / 100 is 0, whereas
    // this gives "-0.50". Paise are padded, so 1205 gives "12.05".
    const qint64 a = paise < 0 ? -paise : paise;
    return QStringLiteral("%1%2.%3")
        .arg(paise < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

// An account name as the journal can hold it: runs of blanks (two end the name there)
// become one, and ':' (a sub-account there) becomes '_'.
QString journalAccount(const QString& name)
{
    QString n = name.simplified();
    n.replace(QLatin1Char(':'), QLatin1Char('_'));
    return n.isEmpty() ? QStringLiteral("(no name)") : n;
}

} // namespace

Status writeJournal(const Year& year, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return Status::failure(QStringLiteral("cannot write ") + path);
    QTextStream out(&file);
    const QString ledger = schema::quoted(schema::yearName(year.code, QStringLiteral("LEDGER")));
    qint64 lastRowid = 0;
    QString lastKey;
    qint64 rows = 0;
    for (;;) {
        // Each batch begins after the last rowid read, so memory stays bounded by 50000 rows.
        // Debit and credit are rounded to whole paise before the subtraction, because a cast alone
        // cuts off: 0.29 * 100 is slightly below 29 as a double and would become 28.
        const auto batch = db::query(
            db::data(),
            QStringLiteral("SELECT rowid, LRDATE, etype, VOUCHER, NAME, CAST(round(coalesce(DEBIT, 0) * 100) AS INTEGER) "
                           "- CAST(round(coalesce(CREDIT, 0) * 100) AS INTEGER) FROM %1 WHERE rowid > ? "
                           "ORDER BY rowid LIMIT 50000")
                .arg(ledger),
            {lastRowid});
        if (!batch.ok())
            return batch.status();
        if (batch->isEmpty())
            break;
        for (const QSqlRecord& r : *batch) {
            lastRowid = r.value(0).toLongLong();
            const QString date = r.value(1).toString();
            const QString key = date + QLatin1Char('|') + r.value(2).toString() + QLatin1Char('|') + r.value(3).toString();
            // A new heading is written when the key differs from the previous row's. lastKey
            // outlives the batch, so a document that straddles two batches stays one transaction,
            // and its empty start never equals a key, which contains '|'.
            if (key != lastKey) {
                // replace changes its string in place, hence the copy: 2024-04-01 is written as
                // 2024/04/01 and date stays as read.
                out << '\n' << QString(date).replace(QLatin1Char('-'), QLatin1Char('/')) << ' ' << r.value(2).toString()
                    << ' ' << r.value(3).toString() << '\n';
                lastKey = key;
            }
            // The two blanks before the amount end the account name, which is why journalAccount
            // leaves no double blank inside it.
            out << "    " << journalAccount(r.value(4).toString()) << "  " << paiseText(r.value(5).toLongLong()) << '\n';
            ++rows;
        }
    }
    // The stream buffers its text, so it must be flushed before the file's error state can tell of
    // a failed write.
    out.flush();
    // Success carries the number of ledger rows written, not of documents, capped to fit an int.
    return file.error() == QFileDevice::NoError ? Status::success(int(std::min<qint64>(rows, INT_MAX)))
                                                : Status::failure(QStringLiteral("cannot write ") + path);
}

void addOptions(QCommandLineParser& parser)
{
    // The help texts and default values are both read from a default Sizes, so a change in the
    // struct reaches them together.
    const Sizes d;
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("dir"), QStringLiteral("Program folder to fill or reuse (default: a new temporary folder)."),
         QStringLiteral("path")},
        {QStringLiteral("accounts"), QStringLiteral("Accounts to make (default %1).").arg(d.accounts),
         QStringLiteral("n"), QString::number(d.accounts)},
        {QStringLiteral("bills"), QStringLiteral("OPD bills to make (default %1).").arg(d.bills), QStringLiteral("n"),
         QString::number(d.bills)},
        {QStringLiteral("ledger"), QStringLiteral("LEDGER rows to post (default %1).").arg(d.ledgerRows),
         QStringLiteral("n"), QString::number(d.ledgerRows)},
        {QStringLiteral("seed"), QStringLiteral("Seed of the generator (default %1).").arg(d.seed),
         QStringLiteral("n"), QString::number(d.seed)},
    });
}

QString folderFrom(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("dir")))
        return parser.value(QStringLiteral("dir"));
    // The process id keeps runs apart, and repeated calls in one process give the same path, so a
    // program can ask again for the folder it opened.
    return QDir::temp().filePath(QStringLiteral("hd-bench-%1").arg(QCoreApplication::applicationPid()));
}

// Text that is not a number converts to 0 without an error, so a mistyped --bills means no bills.
Sizes sizesFrom(const QCommandLineParser& parser)
{
    Sizes s;
    s.accounts = parser.value(QStringLiteral("accounts")).toInt();
    s.bills = parser.value(QStringLiteral("bills")).toInt();
    s.ledgerRows = parser.value(QStringLiteral("ledger")).toLongLong();
    s.seed = parser.value(QStringLiteral("seed")).toUInt();
    return s;
}

std::optional<Year> openFromOptions(const QCommandLineParser& parser)
{
    const QString folder = folderFrom(parser);
    auto year = openFolder(folder);
    if (!year.ok()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(folder), qPrintable(year.error()));
        return std::nullopt;
    }
    return *year;
}

std::optional<Year> preparedFromOptions(const QCommandLineParser& parser, bool reuse)
{
    auto year = openFromOptions(parser);
    if (!year)
        return std::nullopt;
    // Reset after the folder is open, so the peak printed below leaves out the cost of opening it.
    resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    const Status ready = reuse ? loadAccounts(*year) : generate(*year, sizesFrom(parser));
    if (!ready.ok()) {
        std::fprintf(stderr, "no data: %s\n", qPrintable(ready.error()));
        return std::nullopt;
    }
    if (!reuse)
        std::printf("generated in %.1f s, peak memory %.1f MB\n", clock.elapsed() / 1000.0, peakMemoryMb());
    return year;
}

double memoryStatusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // The colon makes the whole field name match, not merely its beginning.
    const QString key = QLatin1String(field) + QLatin1Char(':');
    QTextStream in(&f);
    // Runs until readLine returns a null string, which an empty line is not. Files under /proc
    // report a size of 0, so a test for the end of the file could stop too early.
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine())
        if (line.startsWith(key))
            return line.section(QLatin1Char(':'), 1).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
    return -1;
}

double peakMemoryMb()
{
    const double kb = memoryStatusKb("VmHWM");
    // The -1 for unknown is passed on as it is, not divided.
    return kb < 0 ? -1 : kb / 1024.0;
}

bool resetPeakMemory()
{
    // Writing 5 to this file resets VmHWM, the mark peakMemoryMb reads. Callers keep the result to
    // label the printed peak.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// sorted must be in ascending order and not empty, as size() - 1 would wrap around. With 2000
// values, p = 0.99 gives 0.99 * 1999 + 0.5 = 1979.51, so index 1979.
double percentile(const std::vector<double>& sorted, double p)
{
    const size_t i = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[i];
}

void parseSaveOptions(QCoreApplication& app, QCommandLineParser& parser, const QString& description,
                      const QList<QCommandLineOption>& more)
{
    parser.setApplicationDescription(description);
    addOptions(parser);
    parser.addOptions({
        {QStringLiteral("saves"), QStringLiteral("Bills to save (default 2000)."), QStringLiteral("n"),
         QStringLiteral("2000")},
        {QStringLiteral("reuse"), QStringLiteral("Use the data already generated in --dir instead of generating.")},
    });
    // All options must be added before process, which ends the program on an unknown option or on
    // --help.
    parser.addOptions(more);
    parser.process(app);
}

std::optional<std::vector<double>> timeSaves(int n, const std::function<Status(db::Tx&, int)>& save)
{
    QElapsedTimer clock;
    std::vector<double> ms;
    // n must not be negative, since the conversion to size_t would make it enormous.
    ms.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // Started before the unit opens, so time spent waiting to begin counts as part of the
        // save.
        clock.start();
        db::Tx tx(db::data());
        // A unit refused at its start (another desk past the wait) is that bill's
        // failure: nothing is saved, and the count stays true.
        Status s = tx.ok() ? save(tx, i) : tx.status();
        if (s)
            s = tx.commit();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!s.ok()) {
            std::fprintf(stderr, "bill %d failed: %s\n", i + 1, qPrintable(s.error()));
            return std::nullopt;
        }
        // A clerk types for a while between two bills: the idle copy of the log runs
        // then, off the timed save, as the program's idle timer runs it.
        db::checkpointNow(db::data());
    }
    return ms;
}

void printLatencies(const QString& what, const QString& folder, const std::vector<double>& ms, bool peakReset,
                    const char* budget)
{
    // Sorts a copy, because the order of ms is the order of the saves and is needed below. ms must
    // hold at least one value for front and back.
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%s (folder %s)\n", qPrintable(what), qPrintable(folder));
    std::printf("  p50 %.3f ms   p99 %.3f ms   max %.3f ms   peak memory %.1f MB%s\n", percentile(sorted, 0.50),
                percentile(sorted, 0.99), sorted.back(), peakMemoryMb(),
                peakReset ? " (of the saves)" : " (of the whole run)");
    std::printf("  budget: %s\n", budget);
    // Sorts positions instead of times, so each slow save keeps its place in the run: for times 4,
    // 9 and 6 the order is 1, 2, 0, printed as saves 2, 3 and 1. Only the first five places need
    // sorting.
    std::vector<size_t> order(ms.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const size_t shown = std::min<size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + ptrdiff_t(shown), order.end(),
                      [&](size_t a, size_t b) { return ms[a] > ms[b]; });
    std::printf("  first save %.3f ms; slowest:", ms.front());
    for (size_t i = 0; i < shown; ++i)
        std::printf(" save %zu %.3f ms%s", order[i] + 1, ms[order[i]], i + 1 < shown ? "," : "\n");
}

} // namespace benchgen
