#include "accounts/ledgers/account_statement.h"

#include "accounts/posting/ledger_sums_query.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/ledger_months.h"
#include "db/rowreader.h"
#include "db/schema.h"

#include <QSqlRecord>
#include <cmath>

namespace accounts {

namespace {

QString yearTable(int yearCode, const QString& base) { return schema::quoted(schema::yearName(yearCode, base)); }

bool debitSide(qint64 dr, qint64 cr) { return dr >= cr; }
qint64 netPaise(qint64 dr, qint64 cr) { return dr >= cr ? dr - cr : cr - dr; }

// A stored document number as the grid shows it: a whole number without decimals.
QString voucherText(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool isNumber = false;
    const double d = v.toDouble(&isNumber);
    if (isNumber && v.typeId() != QMetaType::QString)
        return numtext::plainNumber(d);
    return v.toString();
}

Result<AccountStatement> statementBy(QSqlDatabase db, int yearCode, LedgerKey key, const QString& value, double openDr,
                                     double openCr, const LedgerPeriod& period)
{
    const QString column = key == LedgerKey::Name ? QStringLiteral("NAME") : QStringLiteral("m_group");
    const auto before = ledgerTotalsBy(db, yearCode, key, period.from, false, QStringLiteral("{key} = ?"), {value});
    if (!before.ok())
        return before.status();
    const LedgerTotals earlier = before->value(nocaseKey(value));
    qint64 dr = money::paise(openDr) + earlier.debit;
    qint64 cr = money::paise(openCr) + earlier.credit;

    AccountStatement st;
    st.openingDr = rupees(dr);
    st.openingCr = rupees(cr);
    qint64 periodDr = 0;
    qint64 periodCr = 0;
    if (period.from.isValid() && period.to.isValid()) {
        // A cash or bank account's week holds thousands of rows: they are read one by one,
        // each field as the kind it is, rather than made into a list of records first.
        // The rows of a day run in the order they were written, so the running balance
        // follows the day as the drawer and the bank saw it: a document's number says
        // nothing of when it was made against another kind's (a contra 1 is not before
        // receipt 2).
        db::RowReader rows(db);
        const Status prepared = rows.prepare(
            QStringLiteral("SELECT LRDATE, etype, VOUCHER, ac_name1, NAME, DESCRIPTION, %1, %2 FROM %3 "
                           "WHERE %4 = ? AND LRDATE >= ? AND LRDATE <= ? ORDER BY LRDATE, rowid")
                .arg(ledgermonths::paiseSql(QStringLiteral("DEBIT")), ledgermonths::paiseSql(QStringLiteral("CREDIT")),
                     yearTable(yearCode, QStringLiteral("LEDGER")), column),
            {value, period.from.toString(Qt::ISODate), period.to.toString(Qt::ISODate)});
        if (!prepared.ok())
            return prepared;
        while (rows.next()) {
            const qint64 d = rows.integer(6);
            const qint64 c = rows.integer(7);
            dr += d;
            cr += c;
            periodDr += d;
            periodCr += c;
            StatementLine line;
            line.date = QDate::fromString(rows.text(0), Qt::ISODate);
            line.type = rows.text(1);
            line.voucher = voucherText(rows.value(2));
            line.particulars = rows.text(3);
            line.account = rows.text(4);
            line.narration = rows.text(5);
            line.debit = rupees(d);
            line.credit = rupees(c);
            line.balance = rupees(netPaise(dr, cr));
            line.balanceDebit = debitSide(dr, cr);
            st.lines.append(std::move(line));
        }
        if (!rows.status().ok())
            return rows.status();
    }
    st.periodDr = rupees(periodDr);
    st.periodCr = rupees(periodCr);
    st.totalDr = rupees(dr);
    st.totalCr = rupees(cr);
    return st;
}

AccountOpening openingOf(const QList<QSqlRecord>& rows, bool firstOnly)
{
    AccountOpening o;
    for (const QSqlRecord& r : rows) {
        if (!o.found)
            o.name = r.value(0).toString();
        o.found = true;
        const QString adc = r.value(1).toString();
        const double amount = r.value(2).toDouble();
        // The side is taken exactly as stored: "d" is neither side.
        if (adc == QLatin1String("D"))
            o.dr = rupees(money::paise(o.dr) + money::paise(amount));
        else if (adc == QLatin1String("C"))
            o.cr = rupees(money::paise(o.cr) + money::paise(amount));
        if (firstOnly)
            break;
    }
    return o;
}

} // namespace

double AccountStatement::openingNet() const { return rupees(netPaise(money::paise(openingDr), money::paise(openingCr))); }
bool AccountStatement::openingDebit() const { return debitSide(money::paise(openingDr), money::paise(openingCr)); }
double AccountStatement::closingNet() const { return rupees(netPaise(money::paise(totalDr), money::paise(totalCr))); }
bool AccountStatement::closingDebit() const { return debitSide(money::paise(totalDr), money::paise(totalCr)); }

QString ledgerBalanceText(double net, bool debit)
{
    return numtext::moneyText(net) + (debit ? QStringLiteral(" Dr.") : QStringLiteral(" Cr."));
}

Result<AccountOpening> accountOpening(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto rows = db::query(db,
                                QStringLiteral("SELECT NAME, ADC, OP_BAL FROM %1 WHERE NAME = ? ORDER BY rowid LIMIT 1")
                                    .arg(yearTable(yearCode, QStringLiteral("ACCOUNT"))),
                                {name});
    if (!rows)
        return rows.status();
    return openingOf(*rows, true);
}

Result<AccountOpening> groupOpening(QSqlDatabase db, int yearCode, const QString& group)
{
    const auto rows = db::query(db,
                                QStringLiteral("SELECT AC_GROUP, ADC, OP_BAL FROM %1 WHERE AC_GROUP = ? ORDER BY rowid")
                                    .arg(yearTable(yearCode, QStringLiteral("ACCOUNT"))),
                                {group});
    if (!rows)
        return rows.status();
    return openingOf(*rows, false);
}

Result<AccountStatement> accountStatement(QSqlDatabase db, int yearCode, const QString& name, double openDr,
                                          double openCr, const LedgerPeriod& period)
{
    return statementBy(db, yearCode, LedgerKey::Name, name, openDr, openCr, period);
}

Result<AccountStatement> groupStatement(QSqlDatabase db, int yearCode, const QString& group, double openDr,
                                        double openCr, const LedgerPeriod& period)
{
    return statementBy(db, yearCode, LedgerKey::Group, group, openDr, openCr, period);
}

namespace {

struct DrillEntry
{
    const char* type;
    const char* form;
    // Opened for the stored document as from a list.
    bool fromList;
    // The year table and column whose rows the form loads, for a trading document: a
    // number without rows there is a plain row.
    const char* linesTable = nullptr;
    const char* linesColumn = nullptr;
};

// The account ledger's documents: each form but the IPD bill edit is opened for the
// stored document.
const DrillEntry ledgerTargets[] = {
    {"IPD", "FRMNKOTE", false},
    {"OPD", "FRMNKOTO", true},
    {"SALE RET", "FRMSRR2", true, "SRR", "BILL_NO"},
    {"PUR. RET.", "FRMPRR2", true, "PRR", "BILL_NO"},
    {"PAYMENT", "FRMPAY", true},
    {"RECEIVE", "FRMNKOTR", true},
    {"JOURNAL", "FRMJVNAD", true},
    {"CONTRA", "FRMCNAD", true},
};

// The bank statement's older set: the number alone, but for the vouchers, which open
// loaded as from the cash ledger (handed the number alone, a voucher screen would show
// it over an empty grid and save what was typed there as another voucher).
const DrillEntry bankTargets[] = {
    {"SALES", "FRMNKOT", false, "NFEE", "BILL_NO"},
    {"PURC RET", "FRMPRRAD", false, "PRR", "BILL_NO"},
    {"PAYMENT", "FRMPAY", true},
    {"RECEIVE", "FRMNKOTR", false},
    {"CONTRA", "FRMCNADD", true},
};

std::optional<qint64> wholeNumber(const QString& text)
{
    const auto n = numtext::number(text.trimmed());
    if (!n || !std::isfinite(*n) || std::floor(*n) != *n || std::abs(*n) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(*n);
}

bool hasRows(QSqlDatabase db, int yearCode, const char* table, const char* column, qint64 number)
{
    const auto found = db::scalar(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                          .arg(yearTable(yearCode, QLatin1String(table)), schema::quoted(QLatin1String(column))),
                                  {number});
    return found.ok() && found->isValid();
}

} // namespace

std::optional<DrillTarget> drillTarget(QSqlDatabase db, int yearCode, DrillFrom from, const QString& type,
                                       const QString& voucherText)
{
    const auto number = wholeNumber(voucherText);
    if (!number)
        return std::nullopt;
    const bool ledger = from == DrillFrom::AccountLedger;
    const DrillEntry* begin = ledger ? std::begin(ledgerTargets) : std::begin(bankTargets);
    const DrillEntry* end = ledger ? std::end(ledgerTargets) : std::end(bankTargets);
    for (const DrillEntry* e = begin; e != end; ++e) {
        if (type != QLatin1String(e->type))
            continue;
        if (e->linesTable && !hasRows(db, yearCode, e->linesTable, e->linesColumn, *number))
            return std::nullopt;
        DrillTarget t{QLatin1String(e->form), *number, e->fromList};
        // The receipt voucher shares the number series of the receipts against bills:
        // a number with receipt rows (its header in DREC) is the receipts' own, one
        // with voucher rows alone is the receipt voucher's.
        if (t.form == QLatin1String("FRMNKOTR") && !hasRows(db, yearCode, "DREC", "BILL_NO", *number) &&
            hasRows(db, yearCode, "RECEIVE", "BILL_NO", *number)) {
            t.form = QStringLiteral("FRMREC");
            t.fromList = false;
        }
        return t;
    }
    return std::nullopt;
}

} // namespace accounts
