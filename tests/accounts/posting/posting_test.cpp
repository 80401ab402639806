// The ledger writer: a document's rows land whole, with every column the document
// leaves alone at its blank or 0; an unbalanced document writes nothing; the standing
// accounts come into ACCOUNT once; unpost takes back one document's rows and no other.
#include "accounts/posting/posting.h"
#include "../accountsenv.h"
#include "common/document/docguard.h"
#include "db/database.h"
#include "years/year_store.h"
#include "ledgercheck.h"

#include <QMap>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

using accounts::Posting;

// The columns a document fills; the whole stored row is built from them.
struct LedgerLine
{
    const char* billNo;
    const char* date;
    const char* name;
    const char* narration;
    const char* debit;
    const char* credit;
    const char* group;
    const char* type;
    const char* party;
    const char* remark = " ";
};

QStringList wholeRow(const LedgerLine& l)
{
    return {l.billNo, "0", "0", "0", "0", "0", "0", "0", "0", l.date, l.name, l.narration, l.debit, l.credit, "0",
            " ", l.group, " ", " ", " ", l.type, l.billNo, l.party, l.remark, "0", " "};
}

} // namespace

class LedgerPosting : public ::testing::Test
{
protected:
    // Every name the bill below posts is an account of the year, but the standing ones.
    LedgerPosting()
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES ('CONSULTATION', "
                 "'Income(Indirect)'), ('DRESSING', 'Income(Indirect)'), ('CASH', 'Cash in Hands'), "
                 "('SITA DEVI', 'Sundry Debtors')");
    }
    Status postDoc(const QList<Posting>& rows)
    {
        db::Tx tx(db::data());
        Status s = accounts::post(tx, AccountsEnv::Year, rows);
        return s ? tx.commit() : s;
    }
    Status repostDoc(const QList<Posting>& rows)
    {
        db::Tx tx(db::data());
        Status s = accounts::repost(tx, AccountsEnv::Year, {QStringLiteral("BILL_NO"), rows.first().docNo, rows.first().typeWord}, rows);
        const Status done = s ? tx.commit() : s;
        return done ? s : done;
    }
    // What the document's rows come to on each account (debits less credits), by name.
    QList<QStringList> sumsOf(qint64 no)
    {
        QList<QStringList> sums = env.rows(AccountsEnv::yt("LEDGER") + " WHERE BILL_NO = " + QString::number(no)
                                               + " GROUP BY NAME HAVING ROUND(SUM(DEBIT) - SUM(CREDIT), 2) <> 0",
                                           {"NAME", "ROUND(SUM(DEBIT) - SUM(CREDIT), 2)"});
        std::sort(sums.begin(), sums.end());
        return sums;
    }
    static QList<QStringList> sumsOf(const QList<Posting>& rows)
    {
        QMap<QString, money::Paise> by;
        for (const Posting& p : rows)
            by[p.account] += p.debit - p.credit;
        QList<QStringList> sums;
        for (auto it = by.cbegin(); it != by.cend(); ++it)
            if (!it.value().isZero())
                sums.append({it.key(), QString::number(it.value().rupees())});
        std::sort(sums.begin(), sums.end());
        return sums;
    }
    Status unpostDoc(qint64 no, const QString& type)
    {
        db::Tx tx(db::data());
        Status s = accounts::unpost(tx, AccountsEnv::Year, no, type);
        const Status done = s ? tx.commit() : s;
        return done ? s : done;
    }
    void expectLedger(const QList<LedgerLine>& expected)
    {
        QList<QStringList> want;
        for (const LedgerLine& l : expected)
            want << wholeRow(l);
        EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns), want);
    }
    QList<QStringList> accountsNamed(const char* name)
    {
        return env.rows(AccountsEnv::yt("ACCOUNT") + " WHERE NAME = '" + name + "'",
                        {"NAME", "CODE", "AC_GROUP", "OP_BAL", "ADC", "ADD1", "TIN", "ENTRY_TY"});
    }
    // An OPD bill of two charges (100 and 50) with 15 off, 35 paid in cash and 100 due.
    static QList<Posting> opdBill(qint64 no, const QString& type = QStringLiteral("OPD"), QDate day = QDate(2025, 4, 2))
    {
        const QString patient = QStringLiteral("SITA DEVI");
        auto row = [&](const char* account, const char* group, double dr, double cr, const char* narration = " ") {
            Posting p;
            p.date = day;
            p.account = QLatin1String(account);
            p.group = QLatin1String(group);
            p.debit = money::Paise::fromRupees(dr);
            p.credit = money::Paise::fromRupees(cr);
            p.docNo = no;
            p.typeWord = type;
            p.party = patient;
            p.narration = QLatin1String(narration);
            return p;
        };
        return {row("CONSULTATION", "Income(Indirect)", 0, 100), row("DRESSING", "Income(Indirect)", 0, 50),
                row("DISCOUNT ALLOWED", "Expence (Indirect)", 15, 0),
                row("CASH", "Cash in Hands", 35, 0, "120/80"), row("SITA DEVI", "Sundry Debtors", 100, 0, "120/80")};
    }

    AccountsEnv env;
};

namespace {

TEST_F(LedgerPosting, ADocumentsRowsLandWholeWithTheUntouchedColumnsBlankOrZero)
{
    ASSERT_TRUE(postDoc(opdBill(7)));
    expectLedger({
        {"7", "2025-04-02", "CONSULTATION", " ", "0", "100", "Income(Indirect)", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "DRESSING", " ", "0", "50", "Income(Indirect)", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "DISCOUNT ALLOWED", " ", "15", "0", "Expence (Indirect)", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "CASH", "120/80", "35", "0", "Cash in Hands", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "SITA DEVI", "120/80", "100", "0", "Sundry Debtors", "OPD", "SITA DEVI"},
    });
}

TEST_F(LedgerPosting, AStandingAccountComesIntoTheYearOnceWithItsGroup)
{
    ASSERT_TRUE(postDoc(opdBill(7)));
    ASSERT_TRUE(postDoc(opdBill(8)));
    const QList<QStringList> one{{"DISCOUNT ALLOWED", " ", "Expence (Indirect)", "0", "D", " ", " ", "ACCOUNT"}};
    EXPECT_EQ(accountsNamed("DISCOUNT ALLOWED"), one);
    // The document's other accounts are its own business (the patient's carries an
    // address): the writer adds no second row of them.
    EXPECT_EQ(accountsNamed("CONSULTATION").size(), 1);

    Posting extra = opdBill(9).first();
    extra.account = accounts::ExtraCharges;
    Posting cash = opdBill(9)[3];
    cash.debit = money::Paise::fromRupees(100);
    ASSERT_TRUE(postDoc({extra, cash}));
    const QList<QStringList> extraRow{{"EXTRA CHARGES", " ", "Income(Indirect)", "0", "C", " ", " ", "ACCOUNT"}};
    EXPECT_EQ(accountsNamed("EXTRA CHARGES"), extraRow);
}

TEST_F(LedgerPosting, ADocumentOffByAPaisaWritesNothingButFloatNoiseIsNoDifferenceAndNoRowIsZero)
{
    QList<Posting> off = opdBill(7);
    off[3].debit = money::Paise::fromRupees(35.01);
    const Status refused = postDoc(off);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_EQ(refused.error(), accounts::Unbalanced);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, QStringLiteral("LEDGER"))), 0);
    EXPECT_TRUE(accountsNamed("DISCOUNT ALLOWED").isEmpty());

    QList<Posting> noise = opdBill(8);
    noise[0].credit = money::Paise::fromRupees(0.1);
    noise[1].credit = money::Paise::fromRupees(0.2);
    noise[2].debit = money::Paise::fromRupees(0);
    noise[3].debit = money::Paise::fromRupees(0.3);
    noise[4].debit = money::Paise::fromRupees(0);
    ASSERT_TRUE(postDoc(noise));
    // The discount and the patient's rows came to 0 / 0: they carry nothing and are
    // not written.
    const QList<QStringList> names{{"CONSULTATION"}, {"DRESSING"}, {"CASH"}};
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME"}), names);
}

TEST_F(LedgerPosting, UnpostTakesBackOneDocumentsRowsAndNoOther)
{
    ASSERT_TRUE(postDoc(opdBill(7)));
    ASSERT_TRUE(postDoc(opdBill(8)));
    ASSERT_TRUE(postDoc(opdBill(7, QStringLiteral("RECEIPT"))));
    const Status removed = unpostDoc(7, QStringLiteral("opd"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed.rows(), 5);
    QList<QStringList> left =
        env.rows(AccountsEnv::yt("LEDGER") + " GROUP BY BILL_NO, etype", {"BILL_NO", "etype", "COUNT(*)"});
    std::sort(left.begin(), left.end());
    const QList<QStringList> want{{"7", "RECEIPT", "5"}, {"8", "OPD", "5"}};
    EXPECT_EQ(left, want);
    EXPECT_EQ(unpostDoc(7, QStringLiteral("OPD")).rows(), 0);
}

TEST_F(LedgerPosting, ANameThatIsNoAccountIsRefusedWholeAndTheConsultancyIncomeComesInOnFirstUse)
{
    QList<Posting> bill = opdBill(7);
    bill[4].account = QStringLiteral("SITA DEVII");
    const Status refused = postDoc(bill);
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_EQ(refused.error(), accounts::notAnAccount("SITA DEVII"));
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, QStringLiteral("LEDGER"))), 0);
    // The discount's account the rows before it brought in went with them.
    EXPECT_TRUE(accountsNamed("DISCOUNT ALLOWED").isEmpty());

    bill = opdBill(7);
    bill[0].account = accounts::Consultancy;
    ASSERT_TRUE(postDoc(bill));
    const QList<QStringList> consultancy{
        {"Dr. Consultancy Charge", " ", "Income(Indirect)", "0", "C", " ", " ", "ACCOUNT"}};
    EXPECT_EQ(accountsNamed("Dr. Consultancy Charge"), consultancy);
}

// repost checks the names once, before it reads what the document posted: a name that
// is no account is refused on each of its ways (a new document, one whose rows are all
// of the day of the change, one of an earlier day), and the stored rows stay.
TEST_F(LedgerPosting, ARepostToANameThatIsNoAccountIsRefusedWhicheverWayAndKeepsTheStoredRows)
{
    const QString rows = schema::yearName(AccountsEnv::Year, QStringLiteral("LEDGER"));
    const QDate today = QDate::currentDate();
    struct Case
    {
        const char* what;
        qint64 billNo;
        std::optional<QDate> storedOn;
        QDate changedOn;
    };
    for (const Case& c : {Case{"a new document", 7, std::nullopt, today},
                          Case{"a document of today", 8, today, today},
                          Case{"a document of 2 April", 9, QDate(2025, 4, 2), QDate(2025, 4, 2)}}) {
        SCOPED_TRACE(c.what);
        if (c.storedOn) {
            ASSERT_EQ(repostDoc(opdBill(c.billNo, QStringLiteral("OPD"), *c.storedOn)).rows(), 5);
        }
        const QList<QStringList> before = env.rows(rows + " ORDER BY rowid", {"BILL_NO", "NAME", "DEBIT", "CREDIT"});
        QList<Posting> bill = opdBill(c.billNo, QStringLiteral("OPD"), c.changedOn);
        bill[4].account = QStringLiteral("SITA DEVII");
        const Status refused = repostDoc(bill);
        EXPECT_TRUE(refused.isRefusal());
        EXPECT_EQ(refused.error(), accounts::notAnAccount("SITA DEVII"));
        EXPECT_EQ(env.rows(rows + " ORDER BY rowid", {"BILL_NO", "NAME", "DEBIT", "CREDIT"}), before);
    }
    EXPECT_TRUE(accountsNamed("SITA DEVII").isEmpty());
}

// The bill of 2 April changed today: DRESSING 50 becomes 160, the patient owes 210.
QList<Posting> dressingChanged(QList<Posting> bill, double dressing, double owed)
{
    bill[1].credit = money::Paise::fromRupees(dressing);
    bill[4].debit = money::Paise::fromRupees(owed);
    return bill;
}

TEST_F(LedgerPosting, AChangeOnALaterDayLeavesTheEarlierRowsAndPostsItsDifferenceOnItsOwnDay)
{
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    const QList<LedgerLine> day1{
        {"7", "2025-04-02", "CONSULTATION", " ", "0", "100", "Income(Indirect)", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "DRESSING", " ", "0", "50", "Income(Indirect)", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "DISCOUNT ALLOWED", " ", "15", "0", "Expence (Indirect)", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "CASH", "120/80", "35", "0", "Cash in Hands", "OPD", "SITA DEVI"},
        {"7", "2025-04-02", "SITA DEVI", "120/80", "100", "0", "Sundry Debtors", "OPD", "SITA DEVI"},
    };
    ASSERT_EQ(repostDoc(opdBill(7)).rows(), 5);
    expectLedger(day1);

    const QList<Posting> changed = dressingChanged(opdBill(7), 160, 210);
    const Status posted = repostDoc(changed);
    ASSERT_TRUE(posted) << posted.error().toStdString();
    EXPECT_EQ(posted.rows(), 2);
    expectLedger(day1 + QList<LedgerLine>{
        {"7", today, "DRESSING", " ", "0", "110", "Income(Indirect)", "OPD", "SITA DEVI", "CHANGED"},
        {"7", today, "SITA DEVI", "120/80", "110", "0", "Sundry Debtors", "OPD", "SITA DEVI", "CHANGED"}});
    EXPECT_EQ(sumsOf(7), sumsOf(changed));

    // Saved again unchanged: nothing is posted.
    EXPECT_EQ(repostDoc(changed).rows(), 0);
    EXPECT_EQ(sumsOf(7), sumsOf(changed));
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, QStringLiteral("LEDGER"))), 7);

    // Changed again the same day, below what the first day posted: the day's difference is
    // replaced, the first day's rows still stand.
    const QList<Posting> again = dressingChanged(opdBill(7), 30, 80);
    ASSERT_TRUE(repostDoc(again));
    expectLedger(day1 + QList<LedgerLine>{
        {"7", today, "DRESSING", " ", "20", "0", "Income(Indirect)", "OPD", "SITA DEVI", "CHANGED"},
        {"7", today, "SITA DEVI", "120/80", "0", "20", "Sundry Debtors", "OPD", "SITA DEVI", "CHANGED"}});
    EXPECT_EQ(sumsOf(7), sumsOf(again));
}

TEST_F(LedgerPosting, TheNextChangeIsAgainstTheSumOfEveryDayAndACancelReversesTheWhole)
{
    ASSERT_TRUE(repostDoc(opdBill(7)));
    ASSERT_TRUE(repostDoc(dressingChanged(opdBill(7), 160, 210)));
    // As if that change had been made on 1 May: its day is closed now.
    const QString ledger = AccountsEnv::yt("LEDGER");
    env.exec("UPDATE " + ledger + " SET LRDATE = '2025-05-01' WHERE VCH_rem = 'CHANGED'");
    const QList<QStringList> closed = env.rows(ledger, AccountsEnv::LedgerColumns);

    QList<Posting> third = dressingChanged(opdBill(7), 160, 240);
    third[0].credit = money::Paise::fromRupees(130);
    third[2].account = accounts::RoundOff; // the discount taken off, its paise to ROUND OFF
    ASSERT_TRUE(repostDoc(third));
    const QList<QStringList> rows = env.rows(ledger, AccountsEnv::LedgerColumns);
    ASSERT_GE(rows.size(), closed.size());
    EXPECT_EQ(rows.mid(0, closed.size()), closed);
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    QList<QStringList> want;
    for (const LedgerLine& l : QList<LedgerLine>{
             {"7", today, "CONSULTATION", " ", "0", "30", "Income(Indirect)", "OPD", "SITA DEVI", "CHANGED"},
             {"7", today, "ROUND OFF", " ", "15", "0", "Expence (Indirect)", "OPD", "SITA DEVI", "CHANGED"},
             {"7", today, "SITA DEVI", "120/80", "30", "0", "Sundry Debtors", "OPD", "SITA DEVI", "CHANGED"},
             {"7", today, "DISCOUNT ALLOWED", " ", "0", "15", "Expence (Indirect)", "OPD", "SITA DEVI", "CHANGED"}})
        want << wholeRow(l);
    EXPECT_EQ(rows.mid(closed.size()), want);
    EXPECT_EQ(sumsOf(7), sumsOf(third));

    // A cancel takes out what every day posted.
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(accounts::reversePosted(tx, AccountsEnv::Year, {QStringLiteral("BILL_NO"), 7, QStringLiteral("OPD")},
                                            accounts::reversalFor(accounts::LaterAct::Cancel, "OPD BILL", 7)));
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_TRUE(sumsOf(7).isEmpty());
}

TEST_F(LedgerPosting, AChangeOnTheDayTheRowsWerePostedReplacesThemInPlace)
{
    const QDate today = QDate::currentDate();
    ASSERT_TRUE(repostDoc(opdBill(7, QStringLiteral("OPD"), today)));
    ASSERT_TRUE(repostDoc(opdBill(8, QStringLiteral("OPD"), QDate(2025, 4, 2))));
    const QList<Posting> changed = dressingChanged(opdBill(7, QStringLiteral("OPD"), today), 160, 210);
    ASSERT_EQ(repostDoc(changed).rows(), 5);
    const QList<QStringList> seven =
        env.rows(AccountsEnv::yt("LEDGER") + " WHERE BILL_NO = 7", {"LRDATE", "NAME", "DEBIT", "CREDIT", "VCH_rem"});
    const QString day = today.toString(Qt::ISODate);
    const QList<QStringList> want{{day, "CONSULTATION", "0", "100", " "}, {day, "DRESSING", "0", "160", " "},
                                  {day, "DISCOUNT ALLOWED", "15", "0", " "}, {day, "CASH", "35", "0", " "},
                                  {day, "SITA DEVI", "210", "0", " "}};
    EXPECT_EQ(seven, want);
    // Another document of the same kind keeps its rows.
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, QStringLiteral("LEDGER"))), 10);
}

// Saved again unchanged, a document keeps its rows as they stand, their rowids too:
// on the day they were posted as on a later one.
TEST_F(LedgerPosting, AnUnchangedReSaveLeavesTheRowsWhereTheyStand)
{
    const QString ledger = AccountsEnv::yt("LEDGER");
    const QStringList columns = QStringList{"rowid"} + AccountsEnv::LedgerColumns;
    for (const QDate& day : {QDate::currentDate(), QDate(2025, 4, 2)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        env.exec("DELETE FROM " + ledger);
        ASSERT_TRUE(repostDoc(opdBill(7, QStringLiteral("OPD"), day)));
        const QList<QStringList> stood = env.rows(ledger, columns);
        const Status again = repostDoc(opdBill(7, QStringLiteral("OPD"), day));
        ASSERT_TRUE(again) << again.error().toStdString();
        EXPECT_EQ(again.rows(), 0);
        EXPECT_EQ(env.rows(ledger, columns), stood);
        // A narration is a change: written where the rows stand.
        QList<Posting> renamed = opdBill(7, QStringLiteral("OPD"), day);
        renamed[3].narration = QStringLiteral("130/85");
        EXPECT_EQ(repostDoc(renamed).rows(), 5);
        EXPECT_EQ(env.rows(ledger + " WHERE NAME = 'CASH'", {"DESCRIPTION"}), QList<QStringList>{{"130/85"}});
    }
}

// A year that has ended keeps every row of its days: a change, a narration's change, a
// cancel or a delete made after its end is refused in words naming its end and the year
// to use, and nothing is written; saved again unchanged, the document passes.
TEST_F(LedgerPosting, AYearAlreadyOverRefusesEveryLaterActAndKeepsItsRows)
{
    const QDate start = years::financialYearOf(QDate::currentDate()).start.addYears(-1);
    const QDate end = start.addYears(1).addDays(-1);
    env.exec(QStringLiteral("UPDATE FFYR SET FDATE1 = ?, FDATE2 = ? WHERE YCODE = ?"),
             {start, end, AccountsEnv::Year});
    // "2025-26 ENDED ON 31/03/2026: ... POST THE CHANGE IN 2026-27".
    const auto name = [](const QDate& first) {
        return QStringLiteral("%1-%2").arg(first.year()).arg((first.year() + 1) % 100, 2, 10, QLatin1Char('0'));
    };
    const QString said = name(start) + " ENDED ON " + end.toString(QStringLiteral("dd/MM/yyyy"))
                         + ": ITS BILLS, RECEIPTS AND VOUCHERS CAN NO LONGER BE CHANGED, CANCELLED OR DELETED. POST THE "
                           "CHANGE IN "
                         + name(start.addYears(1));
    // One bill on the year's last day, one on an earlier day.
    ASSERT_TRUE(repostDoc(opdBill(7, QStringLiteral("OPD"), end)));
    ASSERT_TRUE(repostDoc(opdBill(8, QStringLiteral("OPD"), end.addDays(-20))));
    const QString ledger = AccountsEnv::yt("LEDGER");
    const QStringList columns = QStringList{"rowid"} + AccountsEnv::LedgerColumns;
    const QList<QStringList> closed = env.rows(ledger, columns);

    const auto reverse = [](qint64 no, accounts::LaterAct act) {
        return [no, act] {
            db::Tx tx(db::data());
            return accounts::reversePosted(tx, AccountsEnv::Year, {QStringLiteral("BILL_NO"), no, QStringLiteral("OPD")},
                                           accounts::reversalFor(act, "OPD BILL", no));
        };
    };
    QList<Posting> renamed = opdBill(8, QStringLiteral("OPD"), end.addDays(-20));
    renamed[3].narration = QStringLiteral("130/85");
    const struct
    {
        const char* act;
        std::function<Status()> take;
    } acts[] = {
        {"a change on the last day's bill", [&] { return repostDoc(dressingChanged(opdBill(7, "OPD", end), 160, 210)); }},
        {"a change on an earlier day's bill", [&] { return repostDoc(dressingChanged(opdBill(8, "OPD", end.addDays(-20)), 160, 210)); }},
        {"a narration changed", [&] { return repostDoc(renamed); }},
        {"a cancel", reverse(7, accounts::LaterAct::Cancel)},
        {"a delete", reverse(8, accounts::LaterAct::Delete)},
        {"the act's day asked", [&] { return accounts::actDay(db::data(), AccountsEnv::Year, end).status(); }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.act);
        const Status s = a.take();
        EXPECT_TRUE(s.isRefusal());
        EXPECT_EQ(s.error(), said);
        EXPECT_EQ(s.reason(), docguard::RefusedClosedYear);
        EXPECT_EQ(env.rows(ledger, columns), closed);
    }
    EXPECT_EQ(repostDoc(opdBill(7, QStringLiteral("OPD"), end)).rows(), 0);
    EXPECT_EQ(env.rows(ledger, columns), closed);
}

// A year not yet begun takes a later act on its first day, and the words say so.
TEST_F(LedgerPosting, AYearNotBegunTakesALaterActOnItsFirstDay)
{
    const QDate start = years::financialYearOf(QDate::currentDate()).start.addYears(1);
    env.exec(QStringLiteral("UPDATE FFYR SET FDATE1 = ?, FDATE2 = ? WHERE YCODE = ?"),
             {start, start.addYears(1).addDays(-1), AccountsEnv::Year});
    const auto on = accounts::actDay(db::data(), AccountsEnv::Year, QDate());
    ASSERT_TRUE(on) << on.error().toStdString();
    EXPECT_EQ(*on, start);
    EXPECT_EQ(docguard::postsOn(*on), "ON " + start.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(docguard::postsOn(QDate::currentDate()), "TODAY");
}

// The check every test's teardown makes: a document is its number and type word (an
// IPD bill its FEE_BILL under both of its type words); a cancelled document's zeroed
// rows pass, a 0 / 0 row of a standing document and an odd paisa do not.
TEST_F(LedgerPosting, TheTeardownCheckFindsEachDocumentThatDoesNotBalance)
{
    ASSERT_TRUE(postDoc(opdBill(7)));
    ASSERT_TRUE(postDoc(opdBill(8)));
    Posting line = opdBill(9).first();
    line.numberColumn.clear();
    line.feeBill = 9;
    line.typeWord = QStringLiteral("INDOR");
    Posting patient = opdBill(9)[4];
    patient.numberColumn.clear();
    patient.feeBill = 9;
    patient.typeWord = QStringLiteral("IPD");
    ASSERT_TRUE(postDoc({line, patient}));
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(accounts::reversePosted(tx, AccountsEnv::Year, {QStringLiteral("BILL_NO"), 8, QStringLiteral("OPD")},
                                            accounts::reversalFor(accounts::LaterAct::Cancel, "OPD BILL", 8)));
        ASSERT_TRUE(tx.commit());
    }
    const auto faults = [] { return ledgercheck::faults(db::data()).join('\n').toStdString(); };
    EXPECT_EQ(faults(), "");

    const QString ledger = AccountsEnv::yt("LEDGER");
    env.exec("UPDATE " + ledger + " SET DEBIT = 34.99 WHERE BILL_NO = 7 AND NAME = 'CASH'");
    env.exec("INSERT INTO " + ledger + " (BILL_NO, VOUCHER, NAME, DEBIT, CREDIT, etype) VALUES (8, 8, 'X', 0, 0, 'OPD')");
    // A document that balances only over two days: each day's rows must balance.
    env.exec("INSERT INTO " + ledger + " (BILL_NO, VOUCHER, NAME, DEBIT, CREDIT, etype, LRDATE) VALUES "
             "(9, 9, 'CASH', 10, 0, 'RECEIPT', '2025-04-02'), (9, 9, 'RAM', 0, 10, 'RECEIPT', '2025-04-03')");
    EXPECT_EQ(faults(), "4LEDGER, document \"OPD\" BILL_NO 7, VOUCHER 7 on 2025-04-02 (5 rows): debits 149.99, credits "
                        "150, do not balance\n"
                        "4LEDGER, document \"OPD\" BILL_NO 8, VOUCHER 8 on  (1 rows): debits 0, credits 0, 1 row(s) of "
                        "0 / 0 in a document not cancelled\n"
                        "4LEDGER, document \"RECEIPT\" BILL_NO 9, VOUCHER 9 on 2025-04-02 (1 rows): debits 10, credits 0, "
                        "do not balance\n"
                        "4LEDGER, document \"RECEIPT\" BILL_NO 9, VOUCHER 9 on 2025-04-03 (1 rows): debits 0, credits 10, "
                        "do not balance");
    // The rows were broken on purpose.
    env.allowUnbalancedLedger();
}

} // namespace
