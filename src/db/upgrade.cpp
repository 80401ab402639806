#include "db/upgrade.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

#include "db/database.h"
#include "db/ledger_months.h"
#include "db/seed.h"
#include "db/story_json.h"

namespace upgrade {

namespace {

// The codes of the database's years, in order; none without FFYR.
Result<QList<int>> yearCodes(db::Tx& tx)
{
    const auto hasYears = db::tableExists(tx.db(), QStringLiteral("FFYR"));
    if (!hasYears.ok())
        return hasYears.status();
    QList<int> out;
    if (!*hasYears)
        return out;
    const auto codes = db::query(tx.db(), QStringLiteral("SELECT YCODE FROM FFYR ORDER BY YCODE"));
    if (!codes.ok())
        return codes.status();
    for (const QSqlRecord& r : *codes)
        out << r.value(0).toInt();
    return out;
}

// Runs `step` for every year, stopping at the first failure.
Status eachYear(db::Tx& tx, const std::function<Status(int)>& step)
{
    const auto codes = yearCodes(tx);
    if (!codes.ok())
        return codes.status();
    for (const int code : *codes)
        if (const Status s = step(code); !s.ok())
            return s;
    return Status::success();
}

// Version 2 keeps the ledger's monthly totals: every existing year's are worked out from
// its rows before the sync adds the triggers that keep them from then on.
Status refillLedgerMonths(db::Tx& tx)
{
    return eachYear(tx, [&](int code) { return ledgermonths::refill(tx, code); });
}

// Version 3 reads an account's and a group's ledger rows by name (group) and date: the
// two single-column indexes go, and the sync makes them again, under the same names,
// with the date.
Status dateLedgerIndexes(db::Tx& tx)
{
    return eachYear(tx, [&](int code) {
        const QString ledger = schema::yearName(code, QStringLiteral("LEDGER"));
        for (const int n : {1, 4}) {
            const auto dropped = db::exec(tx, QStringLiteral("DROP INDEX IF EXISTS %1")
                                                       .arg(schema::quoted(QStringLiteral("ix_%1_%2").arg(ledger).arg(n))));
            if (!dropped.ok())
                return dropped.status();
        }
        return Status::success();
    });
}

// Version 5 stores the GST purchase lines' rate, unit, discount and GST columns as numbers.
// No form wrote PUR before it, so a year's empty PUR goes and the sync makes it again in
// the new layout; a PUR that holds rows keeps its layout and every row.
Status numberPurchaseLines(db::Tx& tx)
{
    return eachYear(tx, [&](int code) -> Status {
        const QString pur = schema::quoted(schema::yearName(code, QStringLiteral("PUR")));
        const auto exists = db::tableExists(tx.db(), schema::yearName(code, QStringLiteral("PUR")));
        if (!exists.ok() || !*exists)
            return exists.status();
        const auto rows = db::scalar(tx.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(pur));
        if (!rows.ok() || rows->toInt() > 0)
            return rows.status();
        const auto dropped = db::exec(tx, QStringLiteral("DROP TABLE %1").arg(pur));
        return dropped.ok() ? Status::success() : dropped.status();
    });
}

// Version 6 gives the report card its subject list and stores the date of birth as text:
// an empty fixed SUBM gets the subjects of the seeded grade bands, and an empty RESULT
// goes, so that the sync makes it again in the new layout (one that holds rows keeps it).
Status reportCardStart(db::Tx& tx)
{
    const auto rowsOf = [&](const QString& table) -> Result<int> {
        const auto exists = db::tableExists(tx.db(), table);
        if (!exists.ok())
            return exists.status();
        if (!*exists)
            return -1;
        const auto n = db::scalar(tx.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(schema::quoted(table)));
        if (!n.ok())
            return n.status();
        return n->toInt();
    };
    const auto subjects = rowsOf(QStringLiteral("SUBM"));
    if (!subjects.ok())
        return subjects.status();
    QString error;
    if (*subjects == 0 && !seed::reportCardSubjects(tx, &error))
        return Status::failure(error);
    const auto results = rowsOf(QStringLiteral("RESULT"));
    if (!results.ok())
        return results.status();
    if (*results == 0) {
        const auto dropped = db::exec(tx, QStringLiteral("DROP TABLE \"RESULT\""));
        if (!dropped.ok())
            return dropped.status();
    }
    return Status::success();
}

// Version 7 gives the employee rows their ESI insurance number (ESI_NO, made by the
// sync) and the report card its general grade scale, unless FRMU has one already.
Status generalGradeScale(db::Tx& tx)
{
    const auto exists = db::tableExists(tx.db(), QStringLiteral("FRMU"));
    if (!exists.ok() || !*exists)
        return exists.status();
    const auto n = db::scalar(tx.db(), QStringLiteral("SELECT COUNT(*) FROM FRMU WHERE SUBJECT = '*' AND EXAM = '*'"));
    if (!n.ok() || n->toInt() > 0)
        return n.status();
    QString error;
    return seed::generalGradeBands(tx, &error) ? Status::success() : Status::failure(error);
}

// Version 8 keeps apart what payment vouchers paid on a purchase bill (DPUR.VCH_PAID)
// from what the bill took itself. Until then a voucher only raised PAYMENT: a year's
// bills get the column here, filled with what the payment vouchers' lines pay against
// them now (a cancelled voucher's lines pay 0), never more than the bill's PAYMENT.
// The other columns of version 8 (the fourth tax slot's taxable amount and SGST half,
// the party's address on the trading totals, the older returns' VAT percent) are the
// sync's to add, empty on existing rows.
Status keepVoucherPayments(db::Tx& tx)
{
    return eachYear(tx, [&](int code) -> Status {
        const QString dpurName = schema::yearName(code, QStringLiteral("DPUR"));
        const QString paymentName = schema::yearName(code, QStringLiteral("PAYMENT"));
        const auto hasBills = db::tableExists(tx.db(), dpurName);
        const auto hasVouchers = db::tableExists(tx.db(), paymentName);
        if (!hasBills.ok() || !hasVouchers.ok())
            return !hasBills.ok() ? hasBills.status() : hasVouchers.status();
        if (!*hasBills)
            return Status::success();
        const auto have = db::columnsOf(tx.db(), dpurName);
        if (!have.ok())
            return have.status();
        const QString dpur = schema::quoted(dpurName);
        if (!have->contains(QStringLiteral("VCH_PAID"), Qt::CaseInsensitive)) {
            const auto added = db::exec(tx, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                                     .arg(dpur, schema::columnSql({"VCH_PAID", schema::Type::Double})));
            if (!added.ok())
                return added.status();
        }
        if (!*hasVouchers)
            return Status::success();
        const auto filled = db::exec(
            tx, QStringLiteral("UPDATE %1 SET VCH_PAID = MAX(0, MIN(COALESCE(PAYMENT, 0), COALESCE((SELECT "
                                    "SUM(p.DEBIT) FROM %2 p WHERE p.M_VOUCHER = %1.BILL_NO AND p.ac_NAME = "
                                    "%1.WT_NAME), 0)))")
                         .arg(dpur, schema::quoted(paymentName)));
        return filled.ok() ? Status::success() : filled.status();
    });
}

// Version 9 stores the ledger's monthly totals by their key (no rowid): each year's
// table is made again in that form and refilled from the year's rows.
Status keyLedgerMonths(db::Tx& tx)
{
    return eachYear(tx, [&](int code) {
        const QString months = schema::yearName(code, ledgermonths::Base);
        const auto dropped = db::exec(tx, QStringLiteral("DROP TABLE IF EXISTS %1").arg(schema::quoted(months)));
        if (!dropped.ok())
            return dropped.status();
        return ledgermonths::refill(tx, code);
    });
}

// Version 10 keeps the lab bill's discount and payment to the paisa: the fixed SALES and
// DSALE declared DISCP and PAID as whole numbers (DSALE's PAID as the text " 404"). A
// table declared so is made again in the new layout with every row, a paid text read
// as its number.
Status labMoneyColumns(db::Tx& tx)
{
    for (const char* base : {"SALES", "DSALE"}) {
        const QString name = QLatin1String(base);
        const schema::Table* table = schema::fixedTable(name);
        const auto exists = db::tableExists(tx.db(), name);
        if (!exists.ok())
            return exists.status();
        if (!table || !*exists)
            continue;
        const auto info = db::query(tx.db(), QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(name)));
        if (!info.ok())
            return info.status();
        QHash<QString, QString> declared; // column (upper case) -> declared type
        for (const QSqlRecord& r : *info)
            declared.insert(r.value(QStringLiteral("name")).toString().toUpper(),
                            r.value(QStringLiteral("type")).toString().toUpper());
        bool stale = false;
        for (const char* money : {"DISCP", "PAID"})
            stale = stale || (declared.contains(QLatin1String(money)) && declared.value(QLatin1String(money)) != QLatin1String("REAL"));
        if (!stale)
            continue;
        const QString kept = name + QStringLiteral("_V9");
        QStringList made, into, from;
        for (const schema::Column& c : table->columns) {
            made << schema::columnSql(c);
            const QString upper = c.name.toUpper();
            if (!declared.contains(upper))
                continue;
            const QString col = schema::quoted(c.name);
            into << col;
            const bool number = c.type != schema::Type::Text && c.type != schema::Type::Memo && c.type != schema::Type::Date;
            from << (number && declared.value(upper).startsWith(QLatin1String("TEXT"))
                         ? QStringLiteral("CASE WHEN TRIM(COALESCE(%1, '')) = '' THEN NULL ELSE CAST(TRIM(%1) AS REAL) END").arg(col)
                         : col);
        }
        for (const QString& sql :
             {QStringLiteral("CREATE TABLE %1 (%2)").arg(schema::quoted(kept), made.join(QStringLiteral(", "))),
              QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                  .arg(schema::quoted(kept), into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")), schema::quoted(name)),
              QStringLiteral("DROP TABLE %1").arg(schema::quoted(name)),
              QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(schema::quoted(kept), schema::quoted(name))}) {
            const auto done = db::exec(tx, sql);
            if (!done.ok())
                return done.status().prefixed(name + QStringLiteral(": "));
        }
        QSqlDatabase db = tx.db();
        QString error;
        if (!schema::create(db, *table, name, &error))
            return Status::failure(QStringLiteral("table %1: %2").arg(name, error));
    }
    return Status::success();
}

// Version 12 keeps a deleted document's number from being given again (RETIRED_NO). An
// OPD bill deleted before it was kept may still be named by receipts: its number is
// retired, so no later bill takes it and counts those receipts as its own. The series
// is known as the document numbering knows it: the year's bill-lines table and BILL_NO.
Status retireDeletedBillNumbers(db::Tx& tx)
{
    const schema::Table* retired = schema::fixedTable(QStringLiteral("RETIRED_NO"));
    const auto exists = db::tableExists(tx.db(), QStringLiteral("RETIRED_NO"));
    if (!exists.ok())
        return exists.status();
    if (!retired)
        return Status::failure(QStringLiteral("RETIRED_NO is not declared"));
    if (!*exists) {
        QSqlDatabase db = tx.db();
        QString error;
        if (!schema::create(db, *retired, retired->name, &error))
            return Status::failure(QStringLiteral("table RETIRED_NO: %1").arg(error));
    }
    return eachYear(tx, [&](int code) -> Status {
        const QString sales = schema::yearName(code, QStringLiteral("SALES"));
        const QString dsale = schema::yearName(code, QStringLiteral("DSALE"));
        const QString receive = schema::yearName(code, QStringLiteral("RECEIVE"));
        for (const QString& t : {sales, dsale, receive}) {
            const auto has = db::tableExists(tx.db(), t);
            if (!has.ok())
                return has.status();
            if (!*has)
                return Status::success();
        }
        const auto columns = db::columnsOf(tx.db(), receive);
        if (!columns.ok())
            return columns.status();
        if (!columns->contains(QStringLiteral("D_SALE_BILL"), Qt::CaseInsensitive)
            || !columns->contains(QStringLiteral("ac_NAME"), Qt::CaseInsensitive))
            return Status::success();
        // A receipt's line names its bill in D_SALE_BILL; a receipt voucher's lines name
        // an account instead.
        const auto done = db::exec(
            tx,
            QStringLiteral("INSERT INTO RETIRED_NO (SERIES, NO) SELECT DISTINCT ?, r.D_SALE_BILL FROM %1 r "
                           "WHERE r.ac_NAME IS NULL AND r.D_SALE_BILL > 0 "
                           "AND NOT EXISTS (SELECT 1 FROM %2 s WHERE s.BILL_NO = r.D_SALE_BILL) "
                           "AND NOT EXISTS (SELECT 1 FROM %3 d WHERE d.BILL_NO = r.D_SALE_BILL) "
                           "AND NOT EXISTS (SELECT 1 FROM RETIRED_NO n WHERE n.SERIES = ? AND n.NO = r.D_SALE_BILL)")
                .arg(schema::quoted(receive), schema::quoted(sales), schema::quoted(dsale)),
            {sales + QStringLiteral(".BILL_NO"), sales + QStringLiteral(".BILL_NO")});
        return done.ok() ? Status::success() : done.status();
    });
}

// Version 14 gives the report card its total row: a subject list without a subject
// "TOTAL" has it appended after its last subject, so GENERATE TOTAL has a row to fill
// with the subjects' sums and the term's grade point and rank. Stored cards keep their
// rows, which go by the subjects' places.
Status reportCardTotalRow(db::Tx& tx)
{
    const auto exists = db::tableExists(tx.db(), QStringLiteral("SUBM"));
    if (!exists.ok() || !*exists)
        return exists.status();
    QString error;
    return seed::reportCardTotalRow(tx, &error) ? Status::success() : Status::failure(error);
}

// Version 15: every name posted is an account. A year posted before holds names no
// account has (the OPD bill's consultancy income, a doctor's IPD visit, a receipt's
// payer): each comes into the year's ACCOUNT with the group its rows carry most, the
// side that group's, as the program makes such accounts on first use. A receipt's
// payer's row was grouped "Income(Revenue)", a group with no account; it takes its
// account's group (a payer without one is a patient, "Sundry Debtors"), so the trial
// balance's group rows add up to their accounts. No posting's figure or day moves.
Status accountEveryPostedName(db::Tx& tx)
{
    const QString payerGroup = QStringLiteral("Income(Revenue)");
    return eachYear(tx, [&](int code) -> Status {
        const QString ledger = schema::yearName(code, QStringLiteral("LEDGER"));
        const QString account = schema::yearName(code, QStringLiteral("ACCOUNT"));
        for (const QString& t : {ledger, account}) {
            const auto has = db::tableExists(tx.db(), t);
            if (!has.ok())
                return has.status();
            if (!*has)
                return Status::success();
        }
        const auto columns = db::columnsOf(tx.db(), account);
        if (!columns.ok())
            return columns.status();
        // The names that have an account, as a posting names one: letter case and outer
        // blanks aside.
        const auto accounts = db::query(tx.db(), QStringLiteral("SELECT NAME FROM %1").arg(schema::quoted(account)));
        if (!accounts.ok())
            return accounts.status();
        QSet<QString> made;
        for (const QSqlRecord& r : *accounts)
            made.insert(r.value(0).toString().trimmed().toUpper());
        // Each name posted with the groups its rows carry, the most rows first; a
        // receipt's payer row counts for the patient's group.
        const auto posted = db::query(
            tx.db(),
            QStringLiteral("SELECT TRIM(NAME) AS n, CASE WHEN etype = 'RECEIVE' AND m_group = ? THEN 'Sundry Debtors' "
                           "ELSE TRIM(COALESCE(m_group, '')) END AS g, COUNT(*) AS c FROM %1 "
                           "WHERE TRIM(COALESCE(NAME, '')) <> '' GROUP BY n COLLATE NOCASE, g ORDER BY n, c DESC")
                .arg(schema::quoted(ledger)),
            {payerGroup});
        if (!posted.ok())
            return posted.status();
        for (const QSqlRecord& r : *posted) {
            const QString name = r.value(0).toString();
            if (made.contains(name.toUpper()))
                continue; // an account, or made already from the group most of its rows carry
            made.insert(name.toUpper());
            const QString group = r.value(1).toString();
            const auto side = db::scalar(tx.db(), QStringLiteral("SELECT A_GROUP FROM GP WHERE NAME = ? LIMIT 1"), {group});
            const QString adc = side.ok() && !side->toString().trimmed().isEmpty() ? side->toString().trimmed()
                                                                                   : QStringLiteral("D");
            QStringList names{QStringLiteral("NAME"), QStringLiteral("CODE"), QStringLiteral("AC_GROUP"),
                              QStringLiteral("OP_BAL"), QStringLiteral("ADC")};
            QVariantList values{name, QStringLiteral(" "), group.isEmpty() ? QStringLiteral(" ") : group, 0, adc};
            for (const char* blank : {"ADD1", "ADD2", "ADD3", "ADD4", "TEL", "FAX", "MOBILE", "EMAIL", "CP", "IT_PAN",
                                      "LST", "CST", "TIN"})
                if (columns->contains(QLatin1String(blank), Qt::CaseInsensitive)) {
                    names << QLatin1String(blank);
                    values << QStringLiteral(" ");
                }
            if (columns->contains(QStringLiteral("ENTRY_TY"), Qt::CaseInsensitive)) {
                names << QStringLiteral("ENTRY_TY");
                values << QStringLiteral("ACCOUNT");
            }
            const QString marks = QStringLiteral("?, ").repeated(int(names.size())).chopped(2);
            const auto added = db::exec(tx, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                     .arg(schema::quoted(account), names.join(QStringLiteral(", ")), marks),
                                        values);
            if (!added.ok())
                return added.status();
        }
        const auto regrouped = db::exec(
            tx,
            QStringLiteral("UPDATE %1 SET m_group = (SELECT a.AC_GROUP FROM %2 a WHERE a.NAME = %1.NAME LIMIT 1) "
                           "WHERE etype = 'RECEIVE' AND m_group = ? AND EXISTS (SELECT 1 FROM %2 a WHERE "
                           "a.NAME = %1.NAME AND TRIM(COALESCE(a.AC_GROUP, '')) NOT IN ('', ?))")
                .arg(schema::quoted(ledger), schema::quoted(account)),
            {payerGroup, payerGroup});
        return regrouped.ok() ? Status::success() : regrouped.status();
    });
}

// Version 16 keeps paise in every money column of the bills' totals: the trading bills'
// PAYMENT and DUES and the IPD bill's payment and dues were whole numbers, so what
// vouchers and advances paid to the paisa was rounded away. A table with such a column
// declared whole-number is made again with it declared REAL, every other column as the
// database declares it and every row as stored (a figure already rounded stays as it
// was written); the sync then makes its indexes again.
Status moneyToReal(db::Tx& tx, const QString& name, const schema::Table& table, const QStringList& money)
{
    const auto info = db::query(tx.db(), QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(name)));
    if (!info.ok())
        return info.status();
    QStringList made, names;
    bool stale = false;
    for (const QSqlRecord& r : *info) {
        const QString column = r.value(QStringLiteral("name")).toString();
        const QString declared = r.value(QStringLiteral("type")).toString().toUpper();
        const bool isMoney = money.contains(column, Qt::CaseInsensitive);
        stale = stale || (isMoney && declared != QLatin1String("REAL"));
        // A column the schema declares with the type it has keeps the schema's words
        // (a text's NOCASE collation, which the table's own type list does not show).
        QString sql = schema::quoted(column) + QLatin1Char(' ') + (isMoney ? QStringLiteral("REAL") : declared);
        for (const schema::Column& c : table.columns)
            if (!isMoney && c.name.compare(column, Qt::CaseInsensitive) == 0) {
                const QString ours = schema::columnSql(c);
                if (ours.mid(schema::quoted(c.name).size() + 1).section(QLatin1Char(' '), 0, 0) == declared)
                    sql = schema::quoted(column) + ours.mid(schema::quoted(c.name).size());
            }
        made << sql;
        names << schema::quoted(column);
    }
    if (!stale)
        return Status::success();
    const QString kept = schema::quoted(name + QStringLiteral("_V15"));
    for (const QString& sql :
         {QStringLiteral("CREATE TABLE %1 (%2)").arg(kept, made.join(QStringLiteral(", "))),
          QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
              .arg(kept, names.join(QStringLiteral(", ")), schema::quoted(name)),
          QStringLiteral("DROP TABLE %1").arg(schema::quoted(name)),
          QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(kept, schema::quoted(name))}) {
        const auto done = db::exec(tx, sql);
        if (!done.ok())
            return done.status().prefixed(name + QStringLiteral(": "));
    }
    return Status::success();
}

Status billMoneyWithPaise(db::Tx& tx)
{
    const QList<std::pair<const char*, QStringList>> money{
        {"DPUR", {"PAYMENT", "DUES"}},   {"DPRR", {"PAYMENT", "DUES"}},
        {"DSRR", {"PAYMENT", "DUES"}},   {"FEESALE", {"payment", "dues"}},
        {"DSALE", {"payment", "dues"}},  {"DREC", {"net_amount", "payment", "dues"}}};
    const QList<schema::Table>& year = schema::yearTables();
    return eachYear(tx, [&](int code) -> Status {
        for (const auto& [base, columns] : money) {
            const QString name = schema::yearName(code, QLatin1String(base));
            const auto exists = db::tableExists(tx.db(), name);
            if (!exists.ok())
                return exists.status();
            const auto table = std::find_if(year.begin(), year.end(),
                                            [&](const schema::Table& t) { return t.name == QLatin1String(base); });
            if (!*exists || table == year.end())
                continue;
            if (Status s = moneyToReal(tx, name, *table, columns); !s.ok())
                return s;
        }
        return Status::success();
    });
}

// Version 19 keeps the bill total each lab line repeats (SALES.BILL_TOTAL) to the paisa:
// it was declared and written as a whole number, 976 for a bill of 975.50. The column is
// declared REAL, and each stored line takes its bill's total again from the bill's totals
// row (DSALE.TOTAL), which always kept the paise.
Status labBillTotalWithPaise(db::Tx& tx)
{
    const schema::Table* table = schema::fixedTable(QStringLiteral("SALES"));
    for (const char* name : {"SALES", "DSALE"}) {
        const auto exists = db::tableExists(tx.db(), QLatin1String(name));
        if (!exists.ok())
            return exists.status();
        if (!table || !*exists)
            return Status::success();
    }
    // A table made before the column was declared gets it from the sync, empty.
    const auto have = db::columnsOf(tx.db(), QStringLiteral("SALES"));
    if (!have.ok())
        return have.status();
    if (!have->contains(QStringLiteral("BILL_TOTAL"), Qt::CaseInsensitive))
        return Status::success();
    if (Status s = moneyToReal(tx, QStringLiteral("SALES"), *table, {QStringLiteral("BILL_TOTAL")}); !s.ok())
        return s;
    const auto done = db::exec(tx, QStringLiteral("UPDATE SALES SET BILL_TOTAL = (SELECT d.TOTAL FROM DSALE d WHERE d.BILL_NO = SALES.BILL_NO) "
                                                  "WHERE EXISTS (SELECT 1 FROM DSALE d WHERE d.BILL_NO = SALES.BILL_NO "
                                                  "AND d.TOTAL IS NOT NULL)"));
    return done.ok() ? Status::success() : done.status().prefixed(QStringLiteral("SALES: "));
}

// Version 21 reads the lab reference's number through an index the planner takes for
// MAX (an index on the bare CAST is passed over for it): the version 20 index goes, and
// the sync makes the new one under its name.
Status labReferenceIndex(db::Tx& tx)
{
    const auto dropped = db::exec(tx, QStringLiteral("DROP INDEX IF EXISTS \"ix_SALES_3\""));
    return dropped.ok() ? Status::success() : dropped.status();
}

QString unquoted(const QString& name)
{
    QString n = name;
    return n.remove(QLatin1Char('"'));
}

// One act of DOC_STORY as a refusal names it: its kind, the document's number, the act
// and its date, and its row (the columns rowid, KIND, DOC_NO, ACT, ACT_DT, in this order).
QString actInWords(const QString& story, const QSqlRecord& act)
{
    const QDate day = QDate::fromString(act.value(4).toString().left(10), Qt::ISODate);
    return QStringLiteral("KIND \"%1\", DOCUMENT NO. %2, ACT \"%3\" OF %4 (ROW %5 OF %6)")
        .arg(act.value(1).toString(), act.value(2).toString(), act.value(3).toString().trimmed(),
             day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : act.value(4).toString(),
             act.value(0).toString(), unquoted(story));
}

// Version 18 keeps a document's story in tables of real columns: what each act of
// DOC_STORY held as JSON text (its lines as an array, its totals row as an object) goes,
// row for row and in its order, into the story tables of its kind under the act's rowid,
// and the two JSON columns go. A register then reads a snapshot's figures as plain
// columns in place of parsing the text for every figure of every row. An act of a kind
// without story tables would lose its snapshot: the upgrade is refused.
Status storiesInTables(db::Tx& tx)
{
    const QList<schema::StoryKind> kinds = schema::storyKinds();
    return eachYear(tx, [&](int code) -> Status {
        const QString story = schema::quoted(schema::yearName(code, QStringLiteral("DOC_STORY")));
        const auto columns = db::columnsOf(tx.db(), schema::yearName(code, QStringLiteral("DOC_STORY")));
        if (!columns.ok())
            return columns.status();
        if (!columns->contains(QStringLiteral("LINES"), Qt::CaseInsensitive))
            return Status::success();
        QStringList known;
        for (const schema::StoryKind& k : kinds)
            known << QLatin1Char('\'') + k.name() + QLatin1Char('\'');
        const auto strays = db::query(tx.db(), QStringLiteral("SELECT rowid, KIND, DOC_NO, ACT, ACT_DT, COUNT(*) OVER () "
                                                              "FROM %1 WHERE KIND NOT IN (%2) ORDER BY rowid LIMIT 1")
                                                   .arg(story, known.join(QStringLiteral(", "))));
        if (!strays.ok())
            return strays.status();
        if (!strays->isEmpty()) {
            const QSqlRecord& act = strays->first();
            const qint64 more = act.value(5).toLongLong() - 1;
            return Status::failure(QStringLiteral("%1 HOLDS THE STORY OF A DOCUMENT KIND THIS BUILD DOES NOT KNOW: %2%3")
                                       .arg(unquoted(story), actInWords(story, act),
                                            more > 0 ? QStringLiteral(" (AND %1 MORE ACTS OF SUCH KINDS)").arg(more)
                                                     : QString()));
        }
        QSqlDatabase db = tx.db();
        for (const schema::StoryKind& k : kinds) {
            for (const bool head : {false, true}) {
                const schema::Table* table = schema::yearTable(schema::storyTableName(head ? k.totals : k.lines, k.fixed));
                if (!table)
                    return Status::failure(QStringLiteral("no story table of %1").arg(head ? k.totals : k.lines));
                const QString name = schema::yearName(code, table->name);
                QString error;
                if (!schema::create(db, *table, name, &error))
                    return Status::failure(QStringLiteral("table %1: %2").arg(name, error));
                const QString acts = QStringLiteral("(SELECT rowid AS ID, %1 AS J FROM %2 WHERE KIND = ?) s, ")
                                         .arg(head ? QStringLiteral("HEAD") : QStringLiteral("LINES"), story);
                const auto carried = db::exec(
                    db, QStringLiteral("INSERT INTO %1 %2 ORDER BY s.ID, j.key")
                            .arg(schema::quoted(name),
                                 storyjson::rowsOf(*table, QStringLiteral("s.ID"),
                                                   head ? storyjson::single(QStringLiteral("s.J")) : QStringLiteral("s.J"),
                                                   acts)),
                    {k.name()});
                if (!carried.ok()) {
                    // The act whose snapshot does not read is named, not only the table.
                    const auto bad = db::query(
                        db, QStringLiteral("SELECT rowid, KIND, DOC_NO, ACT, ACT_DT FROM %1 WHERE KIND = ? AND %2 IS NOT "
                                           "NULL AND NOT json_valid(%2) ORDER BY rowid LIMIT 1")
                                .arg(story, head ? QStringLiteral("HEAD") : QStringLiteral("LINES")),
                        {k.name()});
                    if (bad.ok() && !bad->isEmpty())
                        return Status::failure(QStringLiteral("THE SNAPSHOT OF %1 IS NO JSON: %2")
                                                   .arg(head ? QStringLiteral("THE TOTALS (HEAD)") : QStringLiteral("THE LINES (LINES)"),
                                                        actInWords(story, bad->first())));
                    return carried.status().prefixed(name + QStringLiteral(": "));
                }
                // A text where a figure belongs would stay a text in a number column,
                // which no writer stores: the first such is named and nothing is carried.
                const auto texts = db::query(
                    db, storyjson::textsInNumbers(*table, QStringLiteral("s.ID"),
                                                  head ? storyjson::single(QStringLiteral("s.J")) : QStringLiteral("s.J"),
                                                  acts),
                    {k.name()});
                if (!texts.ok())
                    return texts.status().prefixed(name + QStringLiteral(": "));
                for (const QSqlRecord& t : *texts) {
                    if (storyjson::carriedAsNumber(t.value(3).toString()))
                        continue;
                    const auto act = db::query(
                        db, QStringLiteral("SELECT rowid, KIND, DOC_NO, ACT, ACT_DT FROM %1 WHERE rowid = ?").arg(story),
                        {t.value(0)});
                    if (!act.ok() || act->isEmpty())
                        return Status::failure(QStringLiteral("act %1 of %2 could not be read").arg(t.value(0).toString(), story));
                    return Status::failure(
                        QStringLiteral("THE SNAPSHOT OF %1 HOLDS A TEXT WHERE A NUMBER BELONGS: %2 \"%3\"%4: %5")
                            .arg(head ? QStringLiteral("THE TOTALS (HEAD)") : QStringLiteral("THE LINES (LINES)"),
                                 t.value(2).toString(), t.value(3).toString(),
                                 head ? QString() : QStringLiteral(" IN LINE %1").arg(t.value(1).toLongLong() + 1),
                                 actInWords(story, act->first())));
                }
            }
        }
        // Each act names the one before it, as a store now writes it.
        for (const QString& sql :
             {QStringLiteral("ALTER TABLE %1 DROP COLUMN LINES"), QStringLiteral("ALTER TABLE %1 DROP COLUMN HEAD"),
              QStringLiteral("ALTER TABLE %1 ADD COLUMN PREV_ID INTEGER"),
              QStringLiteral("UPDATE %1 SET PREV_ID = (SELECT MAX(q.rowid) FROM %1 q WHERE q.KIND = %1.KIND AND "
                             "q.DOC_NO = %1.DOC_NO AND q.rowid < %1.rowid)")}) {
            const auto done = db::exec(db, sql.arg(story));
            if (!done.ok())
                return done.status().prefixed(story + QStringLiteral(": "));
        }
        return Status::success();
    });
}

} // namespace

Target thisBuild(bool createFixed)
{
    Target t;
    t.fixed = schema::fixedTables();
    t.year = schema::yearTables();
    t.createFixed = createFixed;
    // Steps of later layouts go here, in version order. Version 4 adds a column that the
    // sync makes (FEESALE.BILL_PAID, empty on existing bills): no step. Version 11 adds
    // the journal lines' clearing date (JOURNAL.DCL_DT, empty on stored lines, which had
    // none): no step either. Version 13 indexes every year's receipt lines by the bill
    // they pay (RECEIVE.D_SALE_BILL), which the sync makes: no step. Version 20 indexes
    // the lab lines by their reference number read as a number, which the sync makes too.
    t.steps << Step{2, refillLedgerMonths} << Step{3, dateLedgerIndexes} << Step{5, numberPurchaseLines}
            << Step{6, reportCardStart} << Step{7, generalGradeScale} << Step{8, keepVoucherPayments}
            << Step{9, keyLedgerMonths} << Step{10, labMoneyColumns} << Step{12, retireDeletedBillNumbers}
            << Step{14, reportCardTotalRow} << Step{15, accountEveryPostedName} << Step{16, billMoneyWithPaise}
            << Step{18, storiesInTables} << Step{19, labBillTotalWithPaise}
            << Step{21, labReferenceIndex};
    return t;
}

Result<int> versionOf(QSqlDatabase db)
{
    const auto v = db::scalar(db, QStringLiteral("PRAGMA user_version"));
    if (!v.ok())
        return v.status();
    return v->toInt();
}

Status stamp(db::Tx& tx, int version)
{
    if (!tx.ok())
        return tx.status();
    // A pragma takes no bound value; the version is a number of ours.
    const auto r = db::exec(tx, QStringLiteral("PRAGMA user_version = %1").arg(version));
    return r.ok() ? Status::success() : r.status();
}

namespace {

// Creates the table when it is missing, else adds the columns it lacks, then makes its
// indexes.
Status complete(db::Tx& tx, const schema::Table& table, const QString& actualName, bool mayCreate)
{
    QSqlDatabase db = tx.db();
    const auto exists = db::tableExists(db, actualName);
    if (!exists.ok())
        return exists.status();
    if (!*exists && !mayCreate)
        return Status::success();
    if (*exists) {
        const auto have = db::columnsOf(db, actualName);
        if (!have.ok())
            return have.status();
        for (const schema::Column& c : table.columns) {
            if (have->contains(c.name, Qt::CaseInsensitive))
                continue;
            const auto added = db::exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                                .arg(schema::quoted(actualName), schema::columnSql(c)));
            if (!added.ok())
                return added.status().prefixed(QStringLiteral("column %1 of %2: ").arg(c.name, actualName));
        }
    }
    QString error;
    if (!schema::create(db, table, actualName, &error))
        return Status::failure(QStringLiteral("table %1: %2").arg(actualName, error));
    return Status::success();
}

Status sync(db::Tx& tx, const Target& target)
{
    for (const schema::Table& t : target.fixed) {
        const Status s = complete(tx, t, t.name, target.createFixed);
        if (!s.ok())
            return s;
    }
    return eachYear(tx, [&](int code) {
        for (const schema::Table& t : target.year) {
            const Status s = complete(tx, t, schema::yearName(code, t.name), true);
            if (!s.ok())
                return s;
        }
        return Status::success();
    });
}

} // namespace

Status run(QSqlDatabase db, const Target& target)
{
    const auto version = versionOf(db);
    if (!version.ok())
        return version.status().prefixed(QStringLiteral("the database version could not be read: "));
    if (*version == target.version)
        return Status::success();
    if (*version > target.version)
        return Status::failure(QStringLiteral("the database was made by a newer version of the program (%1, this "
                                              "one knows %2)")
                                   .arg(*version)
                                   .arg(target.version));
    db::Tx tx(db);
    if (!tx.ok())
        return tx.status().prefixed(QStringLiteral("the database could not be upgraded: "));
    for (const Step& step : target.steps) {
        if (step.version <= *version || step.version > target.version)
            continue;
        const Status s = step.run(tx);
        if (!s.ok())
            return s.prefixed(QStringLiteral("THE UPGRADE TO VERSION %1 WAS NOT MADE, THE FILE IS KEPT AS IT WAS: ").arg(step.version));
    }
    Status s = sync(tx, target);
    if (s.ok())
        s = stamp(tx, target.version);
    if (s.ok())
        s = tx.commit();
    return s.ok() ? s : s.prefixed(QStringLiteral("the database could not be upgraded: "));
}

} // namespace upgrade
