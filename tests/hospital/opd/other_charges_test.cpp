// Cancelling and deleting a saved other-charges bill as a whole: the rows each leaves,
// who may, a number without a bill, a failure half-way; and the receipt's rows.
#include "common/grid/cellread.h"
#include "hospital/opd/other_charges.h"
#include "ledgercheck.h"

#include "db/sql.h"
#include "users/rights.h"
#include "../opdbills.h"

namespace {

class OtherChargesStore : public OpdBills
{
protected:
    OtherChargesStore()
    {
        auto first = bill("", QDate(2025, 4, 5), "RAM",
                          {{"ECG", "1", "200", "200.00", ""}, {"X-RAY", "1", "500", "500.00", ""},
                           {"DRESSING", "2", "50", "100.00", ""}});
        first.paid = money::Paise::wholeRupees(300);
        save(first);
        save(bill("", QDate(2025, 4, 5), "SITA", {{"ECG", "1", "200", "200.00", ""}}));
        // Under the same number: a receipt's posting and an IPD bill with its own.
        const db::TableRef ledger = db::TableRef::year(Year, "LEDGER");
        EXPECT_TRUE(putRow(env.db(), ledger,
                           {1, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-06", "CASH", " ", 100, 0, 0, " ", "Cash in Hands",
                            " ", " ", " ", "RECEIPT", 1, "RAM", " ", 0, " "}));
        EXPECT_TRUE(putRow(env.db(), ledger,
                           {1, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-06", "RAM", " ", 0, 100, 0, " ", "Sundry Debtors",
                            " ", " ", " ", "RECEIPT", 1, "CASH", " ", 0, " "}));
        EXPECT_TRUE(putRow(env.db(), ledger,
                           {0, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-07", "ROOM RENT", " ", 0, 900, 0, " ",
                            "Income(Indirect)", " ", " ", " ", "INDOR", 1, "SITA", " ", 1, " "}));
        EXPECT_TRUE(putRow(env.db(), ledger,
                           {0, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-07", "SITA", " ", 900, 0, 0, " ", "Sundry Debtors",
                            " ", " ", " ", "IPD", 1, "IPD BILL ", " ", 1, " "}));
        EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "NFEE"), {1, "2025-04-07", "31"}));
        EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "FEESALE"), {1, "2025-04-07"}));
    }

    Status run(Status (*step)(db::Tx&, int, qint64, QSqlDatabase, const QString&), qint64 no,
               const QString& user = "SUPERVISOR")
    {
        db::Tx tx(db::data());
        Status s = step(tx, Year, no, db::employee(), user);
        if (s)
            if (Status c = tx.commit(); !c)
                return c;
        return s;
    }

    // Every table the two steps could touch, whole.
    QList<QList<QStringList>> everything() const
    {
        return {env.rows(YearEnv::yt("SALES")),   env.rows(YearEnv::yt("DSALE")), env.rows(YearEnv::yt("LEDGER")),
                env.rows(YearEnv::yt("ACCOUNT")), env.rows(YearEnv::yt("NFEE")),  env.rows(YearEnv::yt("FEESALE"))};
    }

    // The column of a year table, by name.
    static int col(const char* base, const char* name)
    {
        const auto& columns = schema::yearTable(QLatin1String(base))->columns;
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
};

TEST_F(OtherChargesStore, CancelMarksTheBillsRowsAndReversesOnlyItsOwnPostings)
{
    const auto before = everything();
    ASSERT_EQ(before[2].size(), 11) << "bill 1's five postings, bill 2's two, the receipt's two and the IPD bill's two";

    const Status s = run(hospital::cancelOtherCharges, 1);
    ASSERT_TRUE(s) << s.error().toStdString();
    auto sales = before[0];
    for (QStringList& r : sales)
        if (r[0] == "1")
            r[col("SALES", "BREMARK")] = hospital::OtherChargesCancelMark;
    auto dsale = before[1];
    dsale[0][col("DSALE", "BREMARK")] = hospital::OtherChargesCancelMark;
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), sales) << "amounts stay, only the mark changes";
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE")), dsale) << "payment and dues stay";
    // Every row of an earlier day stays; the act's day carries bill 1's reversal.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).mid(0, before[2].size()), before[2]);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).size(), before[2].size() + 5);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 1 AND etype = 'OPD'"));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT")), before[3]);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE")), before[4]);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE")), before[5]);
    EXPECT_EQ(s.rows(), 3 + 1 + 5);

    // A bill cancelled already (at another desk that had it open too) is not cancelled
    // or deleted again: the act is refused in words, and nothing changes.
    const auto once = everything();
    const Status again = run(hospital::cancelOtherCharges, 1);
    EXPECT_TRUE(again.isRefusal());
    EXPECT_EQ(again.error(), "OPD BILL NO. 1 IS ALREADY CANCELLED: NOTHING WAS CHANGED");
    const Status deleted = run(hospital::deleteOtherCharges, 1, "ADMIN");
    EXPECT_TRUE(deleted.isRefusal());
    EXPECT_EQ(deleted.error(), "OPD BILL NO. 1 IS CANCELLED: A CANCELLED BILL IS KEPT AS IT STANDS, NOTHING WAS DELETED");
    EXPECT_EQ(everything(), once);
}

TEST_F(OtherChargesStore, DeleteRemovesTheBillsRowsReversesOnlyItsOwnPostingsAndRetiresItsNumber)
{
    const auto before = everything();
    const Status s = run(hospital::deleteOtherCharges, 1, "ADMIN");
    ASSERT_TRUE(s) << s.error().toStdString();
    QList<QStringList> sales;
    for (const QStringList& r : before[0])
        if (r[0] != "1")
            sales << r;
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), sales);
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE")), QList<QStringList>{before[1][1]});
    // Every row of an earlier day stays; the act's day carries bill 1's reversal.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).mid(0, before[2].size()), before[2]);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).size(), before[2].size() + 5);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 1 AND etype = 'OPD'"));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT")), before[3]) << "the patient's account stays";
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE")), before[4]);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE")), before[5]);

    // Deleted, the number has no bill any more, and no new bill takes it.
    EXPECT_EQ(run(hospital::deleteOtherCharges, 1, "ADMIN").error(), hospital::OtherChargesNoBill);
    db::Tx tx(db::data());
    EXPECT_EQ(billnumber::numberAtSave(tx, billnumber::yearSeries(Year, "SALES"), 1, {}).valueOr(0), 3);
}

// These are the OPD bills: a cancel here takes the OPD bill's cancel right, so ADMIN,
// who may delete one, may not cancel it.
TEST_F(OtherChargesStore, CancelTakesTheOpdCancelRightAndDeleteTheSadmOrSuadmType)
{
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('small', 'x', 'sadm'), ('blank', 'x', '    ')");
    const auto before = everything();
    using rights::Step;
    const struct
    {
        Status (*step)(db::Tx&, int, qint64, QSqlDatabase, const QString&);
        Step right;
        const char* user;
        QString type; // as the refusal names it; empty: no such user
    } refused[] = {
        {hospital::cancelOtherCharges, Step::CancelOpdBill, "ADMIN", "SUADM"},
        {hospital::cancelOtherCharges, Step::CancelOpdBill, "MANAGER", "ADM"},
        {hospital::cancelOtherCharges, Step::CancelOpdBill, "small", "sadm"},
        {hospital::cancelOtherCharges, Step::CancelOpdBill, "blank", "    "},
        {hospital::cancelOtherCharges, Step::CancelOpdBill, "NOBODY", {}},
        {hospital::deleteOtherCharges, Step::DeleteOpdBill, "MANAGER", "ADM"},
        {hospital::deleteOtherCharges, Step::DeleteOpdBill, "blank", "    "},
        {hospital::deleteOtherCharges, Step::DeleteOpdBill, "NOBODY", {}},
    };
    for (const auto& c : refused) {
        const Status s = run(c.step, 1, c.user);
        EXPECT_TRUE(s.isRefusal()) << c.user;
        EXPECT_EQ(s.error(), c.type.isNull() ? rights::nobodyText(c.right) : rights::refusalText(c.right, c.type))
            << c.user;
        EXPECT_EQ(everything(), before) << c.user;
    }
    // The type stored now decides.
    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'MANAGER'");
    EXPECT_TRUE(run(hospital::cancelOtherCharges, 2, "MANAGER"));
    EXPECT_TRUE(run(hospital::deleteOtherCharges, 1, "ADMIN"));
}

TEST_F(OtherChargesStore, ANumberWithoutABillOrAFailureHalfWayChangesNothing)
{
    // Postings left under a number whose bill is gone are not a bill to cancel.
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "LEDGER"),
                       {3, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-06", "ECG", " ", 0, 200, 0, " ", "Income(Indirect)", " ",
                        " ", " ", "OPD", 3, "RAM", " ", 0, " "}));
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "LEDGER"),
                       {3, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-06", "RAM", " ", 200, 0, 0, " ", "Sundry Debtors", " ",
                        " ", " ", "OPD", 3, "RAM", " ", 0, " "}));
    const auto before = everything();
    for (auto step : {hospital::cancelOtherCharges, hospital::deleteOtherCharges})
        for (qint64 no : {0, 3, 99}) {
            EXPECT_EQ(run(step, no).error(), hospital::OtherChargesNoBill) << no;
            EXPECT_EQ(everything(), before) << no;
        }

    // The totals table cannot be written after the postings and lines went: all stay.
    env.exec(QStringLiteral("ALTER TABLE %1 RENAME TO gone").arg(YearEnv::yt("DSALE")));
    for (auto step : {hospital::cancelOtherCharges, hospital::deleteOtherCharges}) {
        const Status s = run(step, 1);
        EXPECT_FALSE(s);
        EXPECT_TRUE(s.error().startsWith("THE BILL WAS NOT CHANGED: ")) << s.error().toStdString();
        EXPECT_EQ(env.rows(YearEnv::yt("SALES")), before[0]);
        EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")), before[2]);
    }
}

TEST(OtherChargesPrint, TheReceiptHasOneNumberedRowPerLineAndTheScreensTexts)
{
    hospital::OtherChargesPrint p;
    p.billNo = "7";
    p.date = "05/04/2025";
    p.name = "RAM O'NEIL";
    p.payment = "1,500.00";
    p.lines = {{"ECG", "1", "200", "200", "0", money::Paise::wholeRupees(200)}, {"DRESSING", "2", "12.5", "25", "0", money::Paise::wholeRupees(25)}};
    p.total = money::Paise::wholeRupees(225);
    p.netWords = " Two Hundred Twenty Five";
    FirmTexts firm;
    firm.CompName = "CITY CLINIC";
    const namedreport::Request r = hospital::otherChargesRequest(p, firm).value();
    EXPECT_EQ(r.name, "RPTTRTP");
    ASSERT_EQ(r.rows.rowCount(), 2) << "no blank rows padded after the lines";
    QList<QVariantList> rows;
    for (int i = 0; i < r.rows.rowCount(); ++i) {
        QVariantList row;
        for (const char* f : {"SL", "ITEM", "QTY", "RATE", "AMOUNT"})
            row << r.rows.value(i, QLatin1String(f));
        rows << row;
        EXPECT_TRUE(r.rows.value(i, "ICODE").isNull());
    }
    EXPECT_EQ(rows, (QList<QVariantList>{{1, "ECG", 1.0, 200.0, 200.0}, {2, "DRESSING", 2.0, 12.5, 25.0}}));
    EXPECT_EQ(r.captions.value("lblnump"), "Rupees Two Hundred Twenty Five only.");
    EXPECT_EQ(r.captions.value("lbltot"), "225.00");
    EXPECT_EQ(r.captions.value("lblpayment"), "1,500.00");
    EXPECT_EQ(r.captions.value("lbLN"), "RAM O'NEIL");
    EXPECT_EQ(r.captions.value("CompName"), "CITY CLINIC");

    // Nothing paid: the amount beside "Paid" stays empty.
    for (const char* paid : {"", "0"}) {
        p.payment = paid;
        EXPECT_EQ(hospital::otherChargesRequest(p, firm)->captions.value("lblpayment"), "") << paid;
    }
    // A payment or a line's figure that reads none refuses the print in words, never
    // printed as nothing or as 0.
    p.payment = "abc";
    EXPECT_EQ(hospital::otherChargesRequest(p, firm).error(), cellreader::read("abc", "PAYMENT").refusal);
    p.payment = "1,500.00";
    hospital::OtherChargesPrint badLine = p;
    badLine.lines[1].qty = "2x";
    EXPECT_EQ(hospital::otherChargesRequest(badLine, firm).error(), "PROGRAM FAULT: QTY \"2x\" IS NOT A NUMBER");

    const auto pages = namedreport::pages(r, RptSettings());
    ASSERT_TRUE(pages) << pages.error().toStdString();
    ASSERT_EQ(pages->pages.size(), 1);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(page.textsOf("Text2"), (QStringList{"1", "2"}));
    EXPECT_EQ(page.textsOf("Text3"), (QStringList{"ECG", "DRESSING"}));
    EXPECT_EQ(page.textsOf("lblkot"), QStringList{"7"});
    EXPECT_EQ(page.textsOf("LBLBLHD1"), QStringList{"CITY CLINIC"});
}

} // namespace
