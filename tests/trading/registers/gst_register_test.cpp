// The GST register as one value: the rate columns in use (IGST pairs first, then the
// CGST and SGST groups), each line's taxes under its class and rate (an IGST line's tax
// worked out from its rate, an SGST line's CGST tax its own amount), the bill's header
// on its first line only, the TOTAL and END rows, the bill each row opens, and the
// workbook's cells.
#include "db/schema.h"
#include "db/tx.h"
#include "trading/bill/bill_store.h"
#include "tradingscreen.h"
#include "typedgstbill.h"
#include "typedvatbill.h"
#include "yearenv.h"
#include "trading/registers/gst_register.h"
#include "trading/registers/gst_register_bills.h"
#include "xlsxreader.h"

#include <functional>
#include <gtest/gtest.h>

namespace gst_register_test {

using namespace trading;

constexpr int Year = 4;

// The register's rows as the grid shows them: each row's texts under its kind.
reporttable::Table shownTable(const GstRegister& r)
{
    reporttable::Table t{r.headings, {}};
    const auto rows = r.gridRows();
    for (int i = 0; i < r.rowCount(); ++i)
        t.rows.append(reporttable::Row{r.rowTexts(i), rows ? rows->kind(i) : reporttable::RowKind::Line});
    return t;
}

class GstRegisterTest : public YearTest
{
protected:
    void rate(const char* item, double tax, double sgst)
    {
        env.exec(QStringLiteral("INSERT INTO \"4SCHEEM_F\"(SG_NAME, TAX, DCGSTP, DSGSTP) VALUES(?,?,?,?)"),
                 {item, tax, sgst, sgst});
    }
    // A trading line: bill, date, party, class, item, total and state rate, taxable
    // amount, SGST and CGST amounts; with a freight sign, a VAT bill's line.
    void line(const char* table, int bill, const char* date, const char* party, const char* cls, const char* item,
              double tax, double sgstP, double taxable, double sgst, double cgst, const char* partyBill = "",
              const char* freightSign = nullptr)
    {
        QString sql = QStringLiteral("INSERT INTO \"4%1\"(BILL_NO, BILL_DT, WT_NAME, LST, DCLASS, ITEM, TAX, D_SGST_P, "
                                     "DPR_EX_TX_AMT, D_SGST_AMT, D_CGST_AMT, D_HSN_CODE%2) "
                                     "VALUES(?,?,?,'19AAA',?,?,?,?,?,?,?,'4820'%3)")
                          .arg(QLatin1String(table));
        QVariantList v{bill, date, party, cls, item, tax, sgstP, taxable, sgst, cgst};
        if (QLatin1String(table) == QLatin1String("PUR")) {
            sql = sql.arg(QStringLiteral(", d_pty_bill"), QStringLiteral(",?"));
            v << partyBill;
        } else
            sql = sql.arg(QString(), QString());
        env.exec(sql, v);
        if (freightSign)
            env.exec(QStringLiteral("UPDATE \"4%1\" SET frpm = ? WHERE rowid = last_insert_rowid()")
                         .arg(QLatin1String(table)),
                     {freightSign});
    }
    // A VAT bill's rows carry the VAT forms' mark, whatever their class.
    void markVat(const char* table, int bill)
    {
        env.exec(QStringLiteral("UPDATE \"4%1\" SET frpm = '-' WHERE BILL_NO = ?").arg(QLatin1String(table)), {bill});
    }
    GstRegister build(RegisterKind kind, const QString& party = {})
    {
        RegisterFilter f;
        f.from = QDate(2025, 4, 1);
        f.to = QDate(2025, 4, 30);
        f.kind = kind;
        f.party = party;
        auto r = gstRegister(env.db(), Year, f);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.valueOr({});
    }
};

TEST_F(GstRegisterTest, RatesInUseGiveIgstPairsFirstThenTheCgstAndSgstGroups)
{
    rate("A", 18, 9);
    rate("B", 18, 9);
    rate("C", 18, 9);
    rate("D", 5, 2.5);
    rate("E", 12, 6);
    rate("F", 28, 14); // in the price list, but no line at 28: no columns
    line("PUR", 1, "2025-04-01", "X", "IGST 12%", "E", 12, 6, 100, 0, 0);
    line("PUR", 2, "2025-04-30", "X", "IGST 18%", "A", 18, 9, 100, 0, 0);
    line("PUR", 3, "2025-04-10", "Y", "SGST 12%", "E", 12, 6, 100, 6, 6);
    line("PUR", 4, "2025-04-10", "Y", "SGST 18%", "A", 18, 9, 100, 9, 9);
    line("PUR", 5, "2025-05-01", "Y", "SGST 5%", "D", 5, 2.5, 100, 2.5, 2.5); // the next day: not listed
    const GstRegister r = build(RegisterKind::Purchase);
    const QStringList expected{"DATE",
                               "BILL_NO ",
                               "PARTY NAMEE",
                               "GSTIN",
                               "ITEM",
                               "HSN CODE",
                               "IGST Txbl Amt @ 12%",
                               "IGST Tax Amt @ 12%",
                               "IGST Txbl Amt @ 18%",
                               "IGST Tax Amt @ 18%",
                               "CGST Txbl Amt @ 6%",
                               "CGST Tax Amt @ 6%",
                               "SGST Txbl Amt @ 6%",
                               "SGST Tax Amt @ 6%",
                               "CGST Txbl Amt @ 9%",
                               "CGST Tax Amt @ 9%",
                               "SGST Txbl Amt @ 9%",
                               "SGST Tax Amt @ 9%",
                               "PAY MODE"};
    EXPECT_EQ(r.headings, expected);
    // Grid columns count from SL: the rate columns are 7 to 18, PAY MODE 19.
    EXPECT_EQ(r.headings.indexOf("PAY MODE") + 1, 19);
    EXPECT_EQ(shownTable(r).rows.size(), 1 + 4 + 3);
}

TEST_F(GstRegisterTest, LinesStandUnderTheirClassAndRateWithTheirTaxes)
{
    rate("PEN", 18, 9);
    rate("INK", 5, 2.5);
    // An IGST line holds no IGST amount: its tax is 18 % of 1,000.50.
    line("PUR", 7, "2025-04-05", "O'HARA", "IGST", "PEN", 18, 9, 1000.5, 0, 0, "P-77");
    // A three-line SGST bill whose CGST amount differs from its SGST amount.
    line("PUR", 8, "2025-04-06", "ZED", "SGST", "PEN", 18, 9, 200, 18, 17.5, "Z-1");
    env.exec("UPDATE \"4PUR\" SET D_CGST_P = 8.75 WHERE rowid = last_insert_rowid()");
    line("PUR", 8, "2025-04-06", "ZED", "SGST", "INK", 5, 2.5, 100, 2.5, 2.5, "Z-1");
    line("PUR", 8, "2025-04-06", "ZED", "VAT", "INK", 5, 2.5, 50, 0, 0, "Z-1");
    const GstRegister r = build(RegisterKind::Purchase);
    ASSERT_EQ(r.headings.size(), 6 + 2 + 4 + 4 + 1);
    auto row = [&](int i) { return r.rowTexts(i); };
    EXPECT_EQ(row(0), QStringList(17)); // the row under the headings
    // Every line shows its HSN code beside its item.
    EXPECT_EQ(row(1), (QStringList{"05/04/2025", "P-77", "O'HARA", "19AAA", "PEN", "4820", "1,000.50", "180.09", "", "",
                                   "", "", "", "", "", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"06/04/2025", "Z-1", "ZED", "19AAA", "PEN", "4820", "", "", "", "", "", "", "200.00",
                                   "17.50", "200.00", "18.00", ""}));
    EXPECT_EQ(row(3),
              (QStringList{"", "", "", "", "INK", "4820", "", "", "100.00", "2.50", "100.00", "2.50", "", "", "", "", ""}));
    EXPECT_EQ(row(4), (QStringList{"", "", "", "", "INK", "4820", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(row(5), QStringList(17));
    EXPECT_EQ(row(6), (QStringList{"TOTAL", "", "", "", "", "", "1,000.50", "180.09", "100.00", "2.50", "100.00", "2.50", "200.00",
                                   "17.50", "200.00", "18.00", ""}));
    EXPECT_EQ(shownTable(r).rows[6].kind, reporttable::RowKind::Total);
    EXPECT_EQ(row(7).first(), "END");
    // Each bill's first row opens the bill by its own number, in the purchase form;
    // the further lines and the closing rows open nothing.
    EXPECT_EQ(r.link(1), (BillLink{"FRMPUR2", true, 7}));
    EXPECT_EQ(r.link(2), (BillLink{"FRMPUR2", true, 8}));
    for (int i : {0, 3, 4, 5, 6, 7})
        EXPECT_TRUE(r.link(i).form.isEmpty()) << i;
}

TEST_F(GstRegisterTest, TheColumnsComeFromTheRatesTheLinesCarryNotFromTheItemMaster)
{
    // The price list has PEN at 18 % only, and a second row of state rate 9 without a
    // total rate; BOOK left the list after its bills.
    rate("PEN", 18, 9);
    env.exec(QStringLiteral("INSERT INTO \"4SCHEEM_F\"(SG_NAME, TAX, DSGSTP) VALUES('NOTAX', NULL, 9)"));
    line("PUR", 1, "2025-04-02", "X", "IGST", "PEN", 18, 9, 1000, 0, 0, "A");
    line("PUR", 2, "2025-04-03", "X", "IGST", "BOOK", 12, 6, 500, 0, 0, "B");
    line("PUR", 3, "2025-04-04", "Y", "SGST", "BOOK", 12, 6, 500, 30, 30, "C");
    line("PUR", 4, "2025-04-05", "Y", "SGST", "PEN", 18, 9, 100, 9, 9, "D");
    const GstRegister r = build(RegisterKind::Purchase);
    EXPECT_EQ(r.headings.mid(6), (QStringList{"IGST Txbl Amt @ 12%", "IGST Tax Amt @ 12%", "IGST Txbl Amt @ 18%",
                                              "IGST Tax Amt @ 18%", "CGST Txbl Amt @ 6%", "CGST Tax Amt @ 6%",
                                              "SGST Txbl Amt @ 6%", "SGST Tax Amt @ 6%", "CGST Txbl Amt @ 9%",
                                              "CGST Tax Amt @ 9%", "SGST Txbl Amt @ 9%", "SGST Tax Amt @ 9%",
                                              "PAY MODE"}));
    EXPECT_EQ(r.rowTexts(2).mid(6, 2), (QStringList{"500.00", "60.00"}));
    EXPECT_EQ(r.rowTexts(3).mid(10, 4), (QStringList{"500.00", "30.00", "500.00", "30.00"}));
    EXPECT_EQ(r.rowTexts(6), (QStringList{"TOTAL", "", "", "", "", "", "500.00", "60.00", "1,000.00", "180.00", "500.00", "30.00", "500.00",
                                          "30.00", "100.00", "9.00", "100.00", "9.00", ""}));
}

TEST_F(GstRegisterTest, AVatAndAGstBillOpenTheirOwnForms)
{
    // The freight sign every VAT bill's line carries tells the forms apart, whatever the
    // class reads: a VAT bill of class IGST is still a VAT bill, and a GST bill whose
    // class is empty is still a GST bill.
    rate("PEN", 18, 9);
    // The form is told by the VAT mark, not the class: a GST bill of a class that begins
    // neither "IGST" nor "SGST" is still the GST form's.
    line("PUR", 1, "2025-04-02", "A", "VAT 5%", "PEN", 5, 0, 100, 0, 0);
    markVat("PUR", 1);
    line("PUR", 2, "2025-04-02", "B", "SGST", "PEN", 18, 9, 100, 9, 9);
    line("PUR", 5, "2025-04-03", "E", "CGST PURCHASE", "PEN", 18, 9, 100, 9, 9);
    line("SRR", 3, "2025-04-02", "C", "CST", "PEN", 2, 0, 100, 0, 0);
    markVat("SRR", 3);
    line("PRR", 4, "2025-04-02", "D", "IGST", "PEN", 18, 9, 100, 0, 0);
    line("PRR", 6, "2025-04-03", "F", "A-EXEMPT", "PEN", 0, 0, 100, 0, 0);
    const GstRegister p = build(RegisterKind::Purchase);
    EXPECT_EQ(p.link(1), (BillLink{"FRMPURN", true, 1}));
    EXPECT_EQ(p.link(2), (BillLink{"FRMPUR2", true, 2}));
    EXPECT_EQ(p.link(3), (BillLink{"FRMPUR2", true, 5}));
    EXPECT_EQ(build(RegisterKind::SaleReturn).link(1), (BillLink{"FRMSRRN", true, 3}));
    const GstRegister r = build(RegisterKind::PurchaseReturn);
    EXPECT_EQ(r.link(1), (BillLink{"FRMPRR2", true, 4}));
    EXPECT_EQ(r.link(2), (BillLink{"FRMPRR2", true, 6}));
}

// A VAT bill's lines stand under their VAT rate with their amounts, each with its own
// share of the bill's tax at the rate (its amount at the rate, the last line what is
// left of the bill's tax, its lines' amounts at the rate to the paisa, as the bill
// holds it), so the register's totals are the bills'.
TEST_F(GstRegisterTest, AVatBillsLinesStandUnderTheirRateWithTheBillsTax)
{
    // A "CGST" class stands under its central and state pair as an "SGST" one does.
    line("PUR", 1, "2025-04-02", "B", "CGST PURCHASE", "PEN", 18, 9, 100, 9, 9);
    for (const auto& [item, amount, tax] : {std::tuple{"PAINT", 95.20, 5.0}, std::tuple{"PUTTY", 10.10, 5.0},
                                            std::tuple{"BRUSH", 100.0, 12.5}, std::tuple{"RAG", 20.0, 0.0}})
        env.exec("INSERT INTO \"4PUR\"(BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT, TAX, frpm) "
                 "VALUES(2, '2025-04-03', 'PAINT HOUSE', ?, ?, ?, '+')",
                 {item, amount, tax});
    const GstRegister r = build(RegisterKind::Purchase);
    EXPECT_EQ(r.headings.mid(6), (QStringList{"CGST Txbl Amt @ 9%", "CGST Tax Amt @ 9%", "SGST Txbl Amt @ 9%",
                                              "SGST Tax Amt @ 9%", "VAT Txbl Amt @ 0%", "VAT Tax Amt @ 0%",
                                              "VAT Txbl Amt @ 5%", "VAT Tax Amt @ 5%", "VAT Txbl Amt @ 12.5%",
                                              "VAT Tax Amt @ 12.5%", "PAY MODE"}));
    // 105.30 at 5 % is 5.265, the bill's 5.27: PAINT's 95.20 at 5 % is 4.76 and PUTTY
    // has the 0.51 left; 100 at 12.5 % is 12.50; a line of no VAT counts under 0 %.
    EXPECT_EQ(r.rowTexts(2).mid(4, 12), (QStringList{"PAINT", "", "", "", "", "", "", "", "95.20", "4.76", "", ""}));
    EXPECT_EQ(r.rowTexts(3).mid(4, 12), (QStringList{"PUTTY", "", "", "", "", "", "", "", "10.10", "0.51", "", ""}));
    EXPECT_EQ(r.rowTexts(4).mid(4, 12), (QStringList{"BRUSH", "", "", "", "", "", "", "", "", "", "100.00", "12.50"}));
    EXPECT_EQ(r.rowTexts(5).mid(4, 12), (QStringList{"RAG", "", "", "", "", "", "20.00", "", "", "", "", ""}));
    EXPECT_EQ(r.rowTexts(7), (QStringList{"TOTAL", "", "", "", "", "", "100.00", "9.00", "100.00", "9.00", "20.00", "", "105.30",
                                          "5.27", "100.00", "12.50", ""}));
    EXPECT_EQ(r.link(2), (BillLink{"FRMPURN", true, 2}));
}

// Every class but IGST is taxed CGST and SGST, so a line of another class, or of none,
// that carries those taxes stands under its state rate with them; one that carries
// none stays under no rate.
TEST_F(GstRegisterTest, ALineOfAnotherClassStandsUnderItsStateRateByTheTaxesItCarries)
{
    line("PUR", 1, "2025-04-02", "A", "A-EXEMPT", "PEN", 18, 9, 100, 9, 9);
    line("PUR", 2, "2025-04-02", "B", "", "PEN", 18, 9, 200, 18, 18);
    line("PUR", 3, "2025-04-02", "C", "STOCK TRANSFER", "INK", 12, 6, 50, 3, 3);
    line("PUR", 4, "2025-04-02", "D", "A-EXEMPT", "RAG", 0, 0, 40, 0, 0);
    const GstRegister r = build(RegisterKind::Purchase);
    EXPECT_EQ(r.headings.mid(6), (QStringList{"CGST Txbl Amt @ 6%", "CGST Tax Amt @ 6%", "SGST Txbl Amt @ 6%",
                                              "SGST Tax Amt @ 6%", "CGST Txbl Amt @ 9%", "CGST Tax Amt @ 9%",
                                              "SGST Txbl Amt @ 9%", "SGST Tax Amt @ 9%", "PAY MODE"}));
    EXPECT_EQ(r.rowTexts(4).mid(6, 8), QStringList(8)); // RAG: no tax, no rate
    EXPECT_EQ(r.rowTexts(6), (QStringList{"TOTAL", "", "", "", "", "", "50.00", "3.00", "50.00", "3.00", "300.00", "27.00", "300.00",
                                          "27.00", ""}));
}

TEST_F(GstRegisterTest, OpdLinesOpenTheOpdBillAndAddUpTheirPayMode)
{
    rate("PEN", 18, 9);
    env.exec("INSERT INTO \"4SALES\"(BILL_NO, BILL_DT, WT_NAME, ITEM, DCLASS, TAX, D_NAME) VALUES"
             "(15, '2025-04-03', 'RAM', 'PEN', 'DR X', 0, '250'), (15, '2025-04-03', 'RAM', 'PEN', 'DR X', 0, '')");
    const GstRegister r = build(RegisterKind::Sale);
    EXPECT_EQ(r.title, "HSN CODE WISE SALE DETAILS FROM ");
    EXPECT_EQ(r.headings.size(), 7); // no rate in use
    EXPECT_EQ(shownTable(r).rows.value(1).cells, (QStringList{"03/04/2025", "15", "RAM", "", "PEN", "", "250"}));
    EXPECT_EQ(shownTable(r).rows.value(2).cells.last(), "250"); // the bill's first line repeats
    EXPECT_EQ(shownTable(r).rows.value(4).cells.last(), "500");
    EXPECT_EQ(r.link(1), (BillLink{"FRMNKOTO", true, 15}));
}

TEST_F(GstRegisterTest, AnEmptyPeriodAndAKindOfNoDocumentsKeepTheirClosingRows)
{
    rate("PEN", 18, 9);
    line("SRR", 1, "2025-03-31", "A", "IGST", "PEN", 18, 9, 100, 0, 0); // the day before
    const GstRegister empty = build(RegisterKind::SaleReturn);
    ASSERT_EQ(shownTable(empty).rows.size(), 4);
    // Grid rows from 1: the row under the headings, a blank row, TOTAL in 3, END in 4.
    EXPECT_EQ(shownTable(empty).rows[2].cells.first(), "TOTAL");
    EXPECT_EQ(shownTable(empty).rows[3].cells.first(), "END");
    EXPECT_EQ(empty.headings.size(), 7);

    const GstRegister none = build(RegisterKind::PartyWiseSale);
    ASSERT_EQ(shownTable(none).rows.size(), 3);
    EXPECT_EQ(shownTable(none).rows[1].cells.first(), "TOTAL");
    EXPECT_TRUE(none.title.isEmpty());
}

TEST_F(GstRegisterTest, APartyWithAnApostropheSelectsItsOwnLines)
{
    rate("PEN", 18, 9);
    line("PUR", 1, "2025-04-02", "O'HARA", "IGST", "PEN", 18, 9, 100, 0, 0);
    line("PUR", 2, "2025-04-02", "OHARA", "IGST", "PEN", 18, 9, 300, 0, 0);
    const GstRegister r = build(RegisterKind::Purchase, "o'hara");
    ASSERT_EQ(shownTable(r).rows.size(), 5);
    EXPECT_EQ(shownTable(r).rows[1].cells[2], "O'HARA");
}

TEST_F(GstRegisterTest, TheWorkbookHoldsTheFirmTitleAndRowsDownToTotal)
{
    rate("PEN", 18, 9);
    line("PUR", 1, "2025-04-02", "A", "IGST", "PEN", 18, 9, 100, 0, 0, "A-9");
    const GstRegister r = build(RegisterKind::Purchase);
    const sheetexport::Sheet s = gstRegisterSheet(r, "ACME CLINIC");
    EXPECT_EQ(s.templateName, "AS21.xls");
    EXPECT_EQ(s.headings, (QList<sheetexport::HeadingText>{
                              {2, 3, "ACME CLINIC"}, {3, 3, "HSN CODE WISE PURCHASE DETAILS FROM  01/04/2025 TO 30/04/2025"}}));
    auto written = sheetexport::exportSheet(s);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    const QHash<QString, QString> book = readFirstSheet(*written);
    EXPECT_EQ(book.value("A6"), " DATE");
    EXPECT_EQ(book.value("A7"), " ");
    EXPECT_EQ(book.value("A8"), " 02/04/2025");
    EXPECT_EQ(book.value("B8"), "A-9");
    EXPECT_EQ(book.value("A10"), " TOTAL");
    EXPECT_EQ(book.value("A11"), "");
    // A second export is a new file; the first stays as it was.
    auto again = sheetexport::exportSheet(s);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(*again, *written);
}

TEST_F(GstRegisterTest, TheBillWiseRegisterPlacesEachSlotByTheFourRates)
{
    // Rates 5, 12, 18, 28 (the seeded tax_mast row).
    const auto rates = taxMastRates(env.db());
    ASSERT_TRUE(rates.ok() && rates->has_value());
    EXPECT_EQ(**rates, (std::array<double, 4>{5, 12, 18, 28}));
    // Each of a bill's four slots stands under the rate it matches and adds to that
    // rate's total: bill 1's 28 % under TAX4, its 12 % under TAX2; bill 2's 18 % under
    // TAX3, its 28 % of 0 under TAX4, its 7 % and 3 % match no rate. Bill 2 is read once.
    env.exec("INSERT INTO \"4DPRR\"(BILL_NO, BILL_DT, WT_NAME, GROSS, NET_AMOUNT, DTX1_PER, DTX1_AMT, DTX2_PER, "
             "DTX2_AMT, DTX3_PER, DTX3_AMT, DTX4_PER, DTX4_AMT) VALUES"
             "(1, '2025-04-02', 'A', 1000, 1400.5, 28, 280, 12, 120.25, NULL, NULL, NULL, NULL),"
             "(2, '2025-04-03', 'B', 100, 118, 18, 18, 7, 1, 28, 0, 3, 0.75),"
             "(2, '2025-04-03', 'B', 999, 999, 5, 5, NULL, NULL, NULL, NULL, NULL, NULL),"
             "(3, '2025-04-04', 'C', 400, 440, 5, 5, 12, 12, 18, 18, 28, 5)");
    RegisterFilter f;
    f.from = QDate(2025, 4, 1);
    f.to = QDate(2025, 4, 30);
    f.kind = RegisterKind::PurchaseReturn;
    const auto r = billTaxRegister(env.db(), Year, f, **rates);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->title, "BILL WISE PURCHASE RETURN  DETAILS FROM ");
    EXPECT_EQ(r->table.headings.mid(13), (QStringList{"TAX4 %", "TAX4 AMT"}));
    const auto& rows = r->table.rows;
    ASSERT_EQ(rows.size(), 9); // blank, three bills, blank, TOTAL, two blanks, END
    EXPECT_EQ(rows[1].cells, (QStringList{"02/04/2025", "A", "1", "1,000.00", "", "", "12", "120.25", "", "", "1,400.50",
                                          "", "", "28", "280.00"}));
    EXPECT_EQ(rows[2].cells, (QStringList{"03/04/2025", "B", "2", "100.00", "", "", "", "", "18", "18.00", "118.00", "", "",
                                          "28", "0.00"}));
    // A bill of all four rates shows them all.
    EXPECT_EQ(rows[3].cells, (QStringList{"04/04/2025", "C", "3", "400.00", "5", "5.00", "12", "12.00", "18", "18.00", "440.00",
                                          "", "", "28", "5.00"}));
    EXPECT_EQ(rows[5].cells, (QStringList{"TOTAL", "", "", "1,500.00", "", "5.00", "", "132.25", "", "36.00", "1,958.50", "",
                                          "", "", "285.00"}));
    EXPECT_EQ(rows[8].cells.first(), "END");
}

// A VAT purchase (PARACETAMOL 12 x 212.35 at 5 %, VAT 127.41) and a GST purchase (three
// lines of 10.30 at CGST and SGST 2.5 %, each line 0.26 but the slot 0.77 a half),
// stored on their own days and changed by a later day (PARACETAMOL 10, VAT 106.18 where
// 5 % of the 424.70 taken off would be 21.24; the GST bill's third line 12.70).
class RegisterOfChangedBills : public ::testing::Test
{
protected:
    RegisterOfChangedBills() { tradingscreen::seedYear(env); }
    void save(const BillDocument& b, qint64 loaded)
    {
        db::Tx tx(env.db());
        const auto saved = saveTradingBill(tx, Year, b, billnumber::LoadedFrom(loaded));
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    void saveVat(const char* qty, const char* amount, qint64 loaded)
    {
        BillDocument b = testbills::vatBill();
        b.proposedNo = 1;
        b.date = QDate(2025, 5, 2);
        b.party().name = QStringLiteral("ACME TRADERS");
        testbills::setItems(b, vatItems({{"PARACETAMOL", qty, "212.35", amount, "5", ""}}));
        testbills::setEntry(b, testbills::VatTexts{"", "", "-", "", 0, 0});
        save(b, loaded);
    }
    void saveGst(const char* third, qint64 loaded)
    {
        testbills::TypedGstBill b;
        b.proposedNo = 2;
        b.date = QDate(2025, 5, 3);
        b.bill.taxClass = QStringLiteral("CGST PURCHASE");
        b.bill.party.name = QStringLiteral("ACME TRADERS");
        tradingscreen::storedLine(b.bill.items[0], "PEN", "10.30", 2.5);
        tradingscreen::storedLine(b.bill.items[1], "INK", "10.30", 2.5);
        tradingscreen::storedLine(b.bill.items[2], "NIB", third, 2.5);
        save(testbills::read(b, GstPurchase), loaded);
    }
    // The tax the purchase bills hold now, by number.
    QMap<qint64, qint64> storedTax() const
    {
        QMap<qint64, qint64> tax;
        for (const QStringList& r :
             env.rows(YearEnv::yt("DPUR"),
                      {"BILL_NO", "IFNULL(DTX1_AMT,0)+IFNULL(DTX2_AMT,0)+IFNULL(DTX3_AMT,0)+IFNULL(DTX4_AMT,0)+"
                                  "IFNULL(DTX1_AMT2,0)+IFNULL(DTX2_AMT2,0)+IFNULL(DTX3_AMT2,0)+IFNULL(DTX4_AMT2,0)"}))
            tax[r[0].toLongLong()] = money::paise(r[1].toDouble());
        return tax;
    }
    YearEnv env;
};

// The tax a register's TOTAL row carries, in paise: the item wise register's tax
// columns, the bill wise one's four.
qint64 itemWiseTax(const GstRegister& r)
{
    const QStringList total = r.rowTexts(r.rowCount() - 2);
    EXPECT_EQ(total.value(0), "TOTAL");
    qint64 tax = 0;
    for (int c = 0; c < r.headings.size(); ++c)
        if (r.headings[c].contains(QLatin1String("Tax Amt")))
            tax += money::paise(total.value(c).toDouble());
    return tax;
}

qint64 billWiseTax(const BillTaxRegister& r)
{
    qint64 tax = 0;
    for (const reporttable::Row& row : r.table.rows)
        if (row.cells.value(0) == QLatin1String("TOTAL"))
            for (int c = 0; c < r.table.headings.size(); ++c)
                if (r.table.headings[c].endsWith(QLatin1String(" AMT")))
                    tax += money::paise(row.cells.value(c).toDouble());
    return tax;
}

// Every GST register of a period tells the tax the bills hold: over the bills' days
// what they held then, over the day of the change the difference of the taxes stored
// before and after it, over the whole period what they hold now.
TEST_F(RegisterOfChangedBills, EveryRegisterOfAPeriodTellsTheTaxTheBillsHold)
{
    saveVat("12", "2,548.20", 0);
    saveGst("10.30", 0);
    const QMap<qint64, qint64> before = storedTax();
    ASSERT_EQ(before, (QMap<qint64, qint64>{{1, 12741}, {2, 154}}));
    saveVat("10", "2,123.50", 1);
    saveGst("12.70", 2);
    const QMap<qint64, qint64> after = storedTax();
    ASSERT_EQ(after, (QMap<qint64, qint64>{{1, 10618}, {2, 166}}));

    const QDate today = QDate::currentDate();
    const struct
    {
        const char* period;
        QDate from, to;
        qint64 tax;
    } periods[] = {
        {"the bills' days", QDate(2025, 5, 1), QDate(2025, 5, 31), before[1] + before[2]},
        {"the day of the change", today, today, (after[1] - before[1]) + (after[2] - before[2])},
        {"the whole period", QDate(2025, 5, 1), today, after[1] + after[2]},
    };
    const struct
    {
        const char* name;
        std::function<qint64(const RegisterFilter&)> tax;
    } registers[] = {
        {"item wise",
         [this](const RegisterFilter& f) {
             const auto r = gstRegister(env.db(), Year, f);
             EXPECT_TRUE(r.ok()) << r.error().toStdString();
             return r.ok() ? itemWiseTax(*r) : -1;
         }},
        {"bill wise",
         [this](const RegisterFilter& f) {
             const auto r = billTaxRegister(env.db(), Year, f, {5, 12, 18, 28});
             EXPECT_TRUE(r.ok()) << r.error().toStdString();
             return r.ok() ? billWiseTax(*r) : -1;
         }},
    };
    for (const auto& reg : registers)
        for (const auto& p : periods) {
            SCOPED_TRACE(std::string(reg.name) + ", " + p.period);
            RegisterFilter f;
            f.kind = RegisterKind::Purchase;
            f.from = p.from;
            f.to = p.to;
            EXPECT_EQ(reg.tax(f), p.tax);
        }
    // The VAT bill's change on its own, as the clerk reads it: 5 % down by 21.23.
    RegisterFilter onlyVat;
    onlyVat.kind = RegisterKind::Purchase;
    onlyVat.from = onlyVat.to = today;
    const auto r = gstRegister(env.db(), Year, onlyVat);
    ASSERT_TRUE(r.ok());
    const int vatTax = int(r->headings.indexOf("VAT Tax Amt @ 5%"));
    ASSERT_GE(vatTax, 0) << r->headings.join('|').toStdString();
    EXPECT_EQ(r->rowTexts(r->rowCount() - 2).value(vatTax), "-21.23");
}

} // namespace gst_register_test
