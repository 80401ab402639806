// The lab bill's store, its numbers and its footer arithmetic, on a fresh database.
#include "common/printout/namedreport.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/bill_store.h"
#include "hospital/lab/lab_print.h"
#include "hospital/lab/lab_store.h"
#include "testenv.h"

#include <gtest/gtest.h>

using namespace hospital;

namespace {

// Builds a line through the same cell reader the grid's text goes through, with quantity 1 and the
// rate equal to the amount. The result is dereferenced unchecked, so the texts passed in must be
// ones LabLine::read accepts. Each line carries group BLOOD with code 3, which the end mark test
// later finds in the totals row.
LabLine labLine(const QString& name, const QString& amount, const QString& place = QStringLiteral("INSIDE"))
{
    return *LabLine::read(
        {name, "1", amount, amount, "TS", "GS", "TT", "7", "", "2", "HAEMATOLOGY", "BLOOD", "3", name.left(3), place});
}

money::Paise rupees(double r) { return money::Paise::fromRupees(r); }

// The standard bill that the store tests vary. Its total is 150 + 500 + 0 + 80 = 730, its net 730
// - 50 + 30 = 710, and with 500 paid 210 stays due. A change to a figure here must be followed
// through the literals in the expected rows and refusals.
LabBill labBill(qint64 no = 12)
{
    LabBill b;
    b.billNo = no;
    b.date = QDate(2024, 3, 5);
    b.medDate = QDate(2024, 3, 5);
    b.ref = "57";
    b.mobile = "98300";
    b.patientType = "CGS";
    b.salutation = "Mr. ";
    b.name = "RAM O'NEIL";
    b.age = "40";
    b.ageSex = "Yrs./M";
    b.doctor = "D1 DR SEN";
    b.referrer = " SELF";
    b.descriptions = "CBC,LIP,";
    // The empty third line and SUGAR at amount 0 are here to be skipped: three rows are stored,
    // and URINE, the fifth line, gets serial 3. The blanks around OUTSIDE test that the place is
    // stored as typed and still counted as outside.
    b.lines = {labLine("CBC", "150"), labLine("LIPID", "500", " OUTSIDE "), {}, labLine("SUGAR", "0"),
               labLine("URINE", "80")};
    b.discount = rupees(50);
    b.charge = rupees(30);
    b.paid = rupees(500);
    b.user = "SADM";
    b.userType = "ADM";
    return b;
}

// Saves in a transaction of its own and commits only after a successful save. On a refusal or a
// failed line the transaction ends uncommitted, which is what lets the tests expect the tables to
// be unchanged.
Result<SavedLabBill> store(const LabBill& b, LabNumber how = LabNumber::Proposed)
{
    db::Tx tx(db::data());
    auto saved = saveLabBill(tx, b, how);
    if (saved)
        if (Status s = tx.commit(); !s)
            return s;
    return saved;
}

// The order of these columns must match the order of the values in salesRow, since the rows are
// compared cell by cell.
const QStringList SalesColumns{"BILL_NO", "BILL_DT", "PAT_NAME", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "DR_NAME",
                               "PAID", "DISCP", "DISC_AMT", "PAT_TYPE", "DREF", "AGE_SEX", "BILL_TOTAL", "DUE",
                               "T_G_CODE", "COL_CHARGE", "REFERRER", "TXTMDT", "TEST_PLACE"};

// The patient, the payment and the bill's totals are repeated on every stored line. Just the
// serial, item, amount and place differ, so they are the parameters; the rest are the figures of
// labBill.
QStringList salesRow(const QString& sl, const QString& item, const QString& amount, const QString& place)
{
    return {"12", "2024-03-05", "RAM O'NEIL", sl, item, "1", amount, amount, "D1 DR SEN", "500", "50", "50", "CGS",
            "57", "Yrs./M", "730", "210", "3", "30", " SELF", "2024-03-05", place};
}

} // namespace

TEST(LabStore, ABillIsStoredWholeWithSerialsWithoutGapsAndItsTotalsRow)
{
    TestEnv env;
    const auto saved = store(labBill());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 12);
    EXPECT_EQ(tableRows(env.db(), "SALES", SalesColumns),
              (QList<QStringList>{salesRow("1", "CBC", "150", "INSIDE"), salesRow("2", "LIPID", "500", " OUTSIDE "),
                                  salesRow("3", "URINE", "80", "INSIDE")}));
    // The due is 710 less 500 paid, and the outside total of 500 is LIPID's amount alone. The
    // group is a blank and its code 0 because this bill has no END line to supply them.
    EXPECT_EQ(tableRows(env.db(), "DSALE",
                        {"BILL_NO", "BILL_DT", "PAT_NAME", "TOTAL", "DISCP", "NET_AMOUNT", "PAID", "DUE", "REFUND",
                         "DREF", "TEST_GROUP", "T_G_CODE", "REFERRER", "TXTMDT", "OUTSIDE_TOTAL"}),
              (QList<QStringList>{{"12", "2024-03-05", "RAM O'NEIL", "730", "50", "710", "500", "210", "0", "57", " ",
                                   "0", " SELF", "2024-03-05", "500"}}));
}

// The bill to the paisa: CBC 350 and HB 100 less 45.50 is 404.50, 404 paid. The discount,
// the net and the payment are stored as the footer works them out, the payment as a
// number; a figure beyond the one limit is refused and nothing is written.
TEST(LabStore, TheDiscountNetAndPaymentAreStoredToThePaisaAndAFigureBeyondTheLimitIsRefused)
{
    TestEnv env;
    LabBill b = labBill();
    b.lines = {labLine("CBC", "350"), labLine("HB", "100")};
    // The texts pass through the footer reader rather than being set as money, so the test covers
    // the whole way from typed box to stored column.
    const LabFooterEntry typed = readLabFooter("45.50", "", "404");
    b.discount = typed.discount;
    b.charge = typed.charge;
    b.paid = typed.paid;
    ASSERT_TRUE(store(b));
    // PAID compared as text could not tell the number 404 from the string "404", so the column's
    // SQLite storage type is asked for as well.
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"TOTAL", "DISCP", "NET_AMOUNT", "PAID", "typeof(PAID)"}),
              (QList<QStringList>{{"450", "45.5", "404.5", "404", "real"}}));
    EXPECT_EQ(tableRows(env.db(), "SALES", {"PAID", "DISCP", "DISC_AMT"}),
              (QList<QStringList>{{"404", "45.5", "45.5"}, {"404", "45.5", "45.5"}}));

    // It has a number and a reference of its own, so that neither a stored bill nor a taken
    // reference can be the reason for the refusal.
    LabBill huge = labBill(13);
    huge.ref = "58";
    // A figure no cell reader takes: the store's own limit refuses it.
    LabLine hugeLine = labLine("CBC", "1");
    hugeLine.rate = hugeLine.amount = rupees(1e15);
    huge.lines = {hugeLine};
    huge.paid = rupees(1e15);
    const auto refused = store(huge);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.isRefusal());
    // The figure is grouped the Indian way: the last three digits, then pairs. 1e15 is 1, six
    // pairs of zeros and a final 000, and the text compared here stops two digits into that final
    // group.
    EXPECT_TRUE(refused.error().startsWith("THE LAB BILL HOLDS 1,00,00,00,00,00,00,00"))
        << refused.error().toStdString();
    EXPECT_EQ(env.count("DSALE"), 1);
}

// CBC is stored, END closes the bill and gives its group and code to the totals row, and URINE
// below it is dropped although it has an amount.
TEST(LabStore, LinesEndAtTheEndMarkAndTheTotalsRowTakesThatLine)
{
    TestEnv env;
    LabBill b = labBill();
    b.lines = {labLine("CBC", "150"), labLine("END", "1"), labLine("URINE", "80")};
    ASSERT_TRUE(store(b));
    EXPECT_EQ(env.count("SALES"), 1);
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"TEST_GROUP", "T_G_CODE"}), (QList<QStringList>{{"BLOOD", "3"}}));
    // "End" is no mark: it is a test like any other.
    b.lines = {labLine("CBC", "150"), labLine("End", "1"), labLine("URINE", "80")};
    // Bill 12 is already stored with reference 57 on this date. Replacing it passes, so a bill's
    // own reference does not count as taken by another.
    ASSERT_TRUE(store(b, LabNumber::TypedReplace));
    EXPECT_EQ(env.count("SALES"), 3);
}

TEST(LabStore, AnIncompleteBillOrAUsedReferenceIsRefusedAndNothingIsWritten)
{
    TestEnv env;
    // Bill 3 takes reference 57 on 5 March and leaves three SALES rows and one DSALE row, the
    // counts each refused case must still find.
    ASSERT_TRUE(store(labBill(3)));
    struct Case
    {
        const char* what;
        std::function<void(LabBill&)> change;
        QString refusal;
    };
    // Each case changes one thing in a bill whose reference bill 3 already holds. The expected
    // texts therefore also fix the order of the checks: an incomplete bill, a bad age, an
    // excessive discount or a missing quantity is reported before the taken reference, which shows
    // when nothing is changed.
    const QList<Case> cases{
        {"no bill number", [](LabBill& b) { b.billNo = 0; }, LabIncomplete},
        {"no name", [](LabBill& b) { b.name = "  "; }, LabIncomplete},
        {"no test with an amount", [](LabBill& b) { b.lines = {labLine("CBC", "0"), labLine("END", "5")}; },
         LabIncomplete},
        {"no reference", [](LabBill& b) { b.ref.clear(); }, LabRefEmpty},
        {"an age that is no whole number", [](LabBill& b) { b.age = "4x"; }, labAgeRefusal("4x")},
        // Total 730, charge 30: a discount past the total is refused even where the charge
        // would keep the net above 0.
        {"a discount a paisa past the total", [](LabBill& b) { b.discount = money::Paise(73001); },
         "THE DISCOUNT 730.01 IS MORE THAN THE TOTAL 730.00 OF THE TESTS: TYPE A DISCOUNT UP TO 730.00"},
        {"a discount past the total and charge", [](LabBill& b) { b.discount = rupees(800); },
         labDiscountRefusal(labFigures({labLine("CBC", "730")}, rupees(800), {}, {}))},
        {"reference of bill 3 on its date", [](LabBill&) {}, LabRefTaken},
        // The amount is the clerk's, but a test with an amount holds a quantity.
        {"a test's amount at QTY 0", [](LabBill& b) { b.lines[1].qty = 0; },
         "LINE 2 HAS AN AMOUNT BUT NO QUANTITY"},
        {"a test's amount at an empty QTY",
         [](LabBill& b) {
             QStringList cells = labLineCells(b.lines[4]);
             cells[QTY].clear();
             b.lines[4] = *LabLine::read(cells);
         },
         "LINE 5 HAS AN AMOUNT BUT NO QUANTITY"},
    };
    for (const Case& c : cases) {
        LabBill b = labBill(12);
        c.change(b);
        // With TypedReplace the bill number itself cannot cause a refusal, so the reason returned
        // is the one the case is about.
        const auto saved = store(b, LabNumber::TypedReplace);
        ASSERT_FALSE(saved) << c.what;
        EXPECT_EQ(saved.error(), c.refusal) << c.what;
        EXPECT_EQ(env.count("SALES"), 3) << c.what;
        EXPECT_EQ(env.count("DSALE"), 1) << c.what;
    }
    // The same reference on another date is free.
    LabBill other = labBill(12);
    // A reference has to be unique within one date, so moving the bill by a day is enough to free
    // 57.
    other.date = QDate(2024, 3, 6);
    EXPECT_TRUE(store(other, LabNumber::TypedReplace));
}

TEST(LabStore, AStoredBillIsReplacedOnlyUnderATypedNumberTheUserAgreedTo)
{
    TestEnv env;
    ASSERT_TRUE(store(labBill(12)));
    LabBill second = labBill(12);
    second.ref = "58";
    second.lines = {labLine("ECG", "200")};
    // A proposal that another bill took meanwhile goes to the next free number.
    const auto proposed = store(second, LabNumber::Proposed);
    ASSERT_TRUE(proposed);
    EXPECT_EQ(proposed->billNo, 13);
    // Reference 58 now belongs to bill 13 on the same date. Without a new one the next save could
    // be refused for its reference instead of its number.
    second.ref = "59";
    const auto typed = store(second, LabNumber::Typed);
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error(), LabBillStored.arg(12));
    // The three rows of the first bill show that the refused save removed nothing before it
    // failed.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM SALES WHERE BILL_NO = 12").toInt(), 3);
    ASSERT_TRUE(store(second, LabNumber::TypedReplace));
    EXPECT_EQ(tableRows(env.db(), "SALES", {"BILL_NO", "ITEM"}, "WHERE BILL_NO = 12"),
              (QList<QStringList>{{"12", "ECG"}}));
}

// A bill reopened and saved again unchanged writes the very rows it was read from, its
// time among them; an end line's group comes back with it. A change is stored over it
// under its own number, with the new time; a bill changed or deleted at another desk
// since it was loaded is not written over.
TEST(LabStore, AReopenedBillSavedUnchangedWritesTheRowsItWasReadFrom)
{
    TestEnv env;
    LabBill b = labBill(12);
    // The end line goes in ahead of URINE, which therefore falls outside the bill. The total
    // becomes 150 + 500 = 650 and the net 650 - 50 + 30 = 630.
    b.lines.insert(4, labLine("END", "0"));
    b.lines[4].group = "URINE GROUP";
    b.lines[4].groupCode = 9;
    b.time = "09:15:00";
    ASSERT_TRUE(store(b));
    LabBill next = labBill(13);
    next.ref = "58";
    ASSERT_TRUE(store(next));
    // Takes both tables whole, in order of bill and serial, so that rows deleted and written anew
    // compare equal to the old ones wherever the database puts them.
    const auto rows = [&env] {
        return QList<QList<QStringList>>{tableRows(env.db(), "SALES", {}, {}, "BILL_NO, SL"),
                                         tableRows(env.db(), "DSALE", {}, {}, "BILL_NO")};
    };
    const auto before = rows();
    // The outer result tells whether the read worked, the inner one whether a bill is stored. The
    // lambda returns a value, so an ASSERT cannot be used in it; after a failed EXPECT it hands
    // back an empty bill instead of dereferencing nothing.
    const auto reopen = [&](qint64 no) {
        const auto loaded = loadLabBill(env.db(), no);
        EXPECT_TRUE(loaded && loaded->has_value());
        return loaded && loaded->has_value() ? **loaded : LabBill();
    };
    LabBill again = reopen(12);
    EXPECT_EQ(again.lines.size(), 3) << "the two tests above the end line, and the end line";
    EXPECT_EQ(again.figures(), b.figures());
    // The mark stands for the stored rows as they were at loading. The save is given it back and
    // compares it with what is stored by then.
    const auto mark = labStoredMark(env.db(), 12);
    ASSERT_TRUE(mark && !mark->isEmpty());
    // A new time alone is no change: the save below must still leave 09:15:00 in the rows. It is
    // written once the payment differs.
    again.time = "17:40:00";
    // Saves as the screen does for a reopened bill. Though the number is passed as Proposed,
    // LoadedFrom(12) keeps the bill on 12 rather than moving it to the next free number.
    const auto over = [&](const LabBill& bill, const QByteArray& m) {
        db::Tx tx(db::data());
        auto saved = saveLabBill(tx, bill, LabNumber::Proposed, billnumber::LoadedFrom(12, m));
        if (saved)
            if (Status s = tx.commit(); !s)
                return Result<SavedLabBill>(s);
        return saved;
    };
    const auto saved = over(again, *mark);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 12);
    EXPECT_EQ(rows(), before);

    // Changed: stored over bill 12, with the time of the change.
    again.paid = rupees(700);
    ASSERT_TRUE(over(again, *labStoredMark(env.db(), 12)));
    // 700 paid against a net of 630 gives the refund of 70.
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"BILL_NO", "PAID", "REFUND", "TIME"}, "WHERE BILL_NO = 12"),
              (QList<QStringList>{{"12", "700", "70", "17:40:00"}}));
    EXPECT_EQ(env.count("DSALE"), 2);

    // Another desk changed it since the mark was taken, or deleted it: nothing is written.
    const QByteArray taken = *labStoredMark(env.db(), 12);
    // The row is changed behind the bill's back, after the mark was taken. The same old mark then
    // serves for the deleted bill, where a different refusal is expected.
    env.exec("UPDATE DSALE SET PAID = 650 WHERE BILL_NO = 12");
    const auto changed = over(again, taken);
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error(), docguard::changedRefusal("LAB BILL", 12));
    env.exec("DELETE FROM SALES WHERE BILL_NO = 12");
    env.exec("DELETE FROM DSALE WHERE BILL_NO = 12");
    const auto gone = over(again, taken);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), docguard::goneRefusal("LAB BILL", 12));
    EXPECT_EQ(env.count("DSALE"), 1);
    EXPECT_FALSE(*loadLabBill(env.db(), 12)) << "none stored";
}

TEST(LabStore, AFailingLineKeepsTheStoredBill)
{
    TestEnv env;
    ASSERT_TRUE(store(labBill(12)));
    // ABORT undoes just the failing insert and leaves the transaction open. ECG has gone in by the
    // time BAD fails, so the old bill survives only if the whole transaction is dropped.
    env.exec("CREATE TRIGGER refuse BEFORE INSERT ON SALES WHEN NEW.ITEM = 'BAD' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    LabBill again = labBill(12);
    again.lines = {labLine("ECG", "200"), labLine("BAD", "10")};
    const auto saved = store(again, LabNumber::TypedReplace);
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith(NotSavedPrefix));
    EXPECT_EQ(tableRows(env.db(), "SALES", {"ITEM"}), (QList<QStringList>{{"CBC"}, {"LIPID"}, {"URINE"}}));
    EXPECT_EQ(env.count("DSALE"), 1);
}

TEST(LabStore, TheNextNumbersRunOnOverEveryDate)
{
    TestEnv env;
    auto numbers = labNumbers(env.db());
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->billNo, 1);
    EXPECT_EQ(numbers->ref, 1);
    // The later bill has the lower reference. Expecting 58 next shows that the highest reference
    // counts, not the latest, and that it is compared as a number: as text, "7" would come after
    // "57".
    for (const auto& [no, ref, day] : {std::tuple{qint64(9), "57", 4}, {qint64(10), "7", 5}}) {
        LabBill b = labBill(no);
        b.ref = ref;
        b.date = QDate(2024, 3, day);
        ASSERT_TRUE(store(b, LabNumber::TypedReplace));
    }
    numbers = labNumbers(env.db());
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->billNo, 11);
    EXPECT_EQ(numbers->ref, 58);
}

TEST(LabFooter, TheNetAmountIsToThePaisaAndTheDueOrRefundFollowsThePayment)
{
    struct Case
    {
        const char *total, *discount, *charge, *paid;
        const char *disamt, *colch, *net, *due, *refund;
        // Whether a box counts as zero depends on its text, not on the value read. Empty and "0"
        // do, while "12a" is worth 0 but does not, so its discount is shown as 0.00 instead of
        // blank.
        bool discZero, paidZero;
    };
    // In the first row 1000 - 100 + 50 = 950, and 1000 paid gives 50 back. Due and refund are
    // never both filled, and both stay blank when the payment is exact. A discount above the total
    // gives a negative net here, although the store refuses to save such a bill.
    const Case cases[] = {
        {"1000", "100", "50", "1000", "100.00", "50.00", "950.00", "", "50.00", false, false},
        {"1000", "100", "50", "900", "100.00", "50.00", "950.00", "50.00", "", false, false},
        {"1000", "100", "50", "950", "100.00", "50.00", "950.00", "", "", false, false},
        {"1000", "100", "50", "", "100.00", "50.00", "950.00", "950.00", "", false, true},
        // The amount paid is read whole, to the paisa: "1,000" pays 1000, not 1.
        {"1000", "0", "0", "1,000", "", "", "1,000.00", "", "", true, false},
        {"100.50", "0", "0", "100.5", "", "", "100.50", "", "", true, false},
        // The net is money to the paisa: nothing is rounded away.
        {"100.50", "", "", "0", "", "", "100.50", "100.50", "", true, true},
        {"101.50", "0", "0", "0", "", "", "101.50", "101.50", "", true, true},
        {"100", "0.5", "0", "0", "0.50", "", "99.50", "99.50", "", false, true},
        {"450", "45.50", "0", "404", "45.50", "", "404.50", "0.50", "", false, false},
        {"1000", "12a", "0", "0", "0.00", "", "1,000.00", "1,000.00", "", false, true},
        {"1000", "1200", "0", "0", "1,200.00", "", "-200.00", "-200.00", "", false, true},
        // A discount keeps every paisa typed, also past seven digits.
        {"5000000", "1234567.89", "0", "0", "12,34,567.89", "", "37,65,432.11", "37,65,432.11", "", false, true},
    };
    for (const Case& c : cases) {
        // The steps run as on the screen: texts to money, money to figures, figures back to texts.
        // The last argument tells the texts whether to show a discount of zero.
        const LabFooterEntry e = readLabFooter(c.discount, c.charge, c.paid);
        const LabFooterTexts s =
            labFooterTexts(labFigures({labLine("CBC", c.total)}, e.discount, e.charge, e.paid), !e.discountBoxZero);
        const std::string at = std::string(c.total) + " less " + c.discount + " paid " + c.paid;
        EXPECT_EQ(s.discount, QLatin1String(c.disamt)) << at;
        EXPECT_EQ(s.charge, QLatin1String(c.colch)) << at;
        EXPECT_EQ(s.net, QLatin1String(c.net)) << at;
        EXPECT_EQ(s.due, QLatin1String(c.due)) << at;
        EXPECT_EQ(s.refund, QLatin1String(c.refund)) << at;
        EXPECT_EQ(e.discountBoxZero, c.discZero) << at;
        EXPECT_EQ(e.paidBoxZero, c.paidZero) << at;
    }
}

// The logo stands on the bill only when the settings print one and name its file, at
// the settings' place and size.
TEST(LabPrint, TheLogoIsPrintedWhereTheSettingsPutIt)
{
    struct Case
    {
        const char* name;
        int16_t printLogo;
        const char* file;
        bool shown;
    };
    // The logo needs both the switch and a file name; a name of just a blank counts as none.
    for (const Case& c : {Case{"printed", 1, "logo.png", true}, Case{"switched off", 0, "logo.png", false},
                          Case{"no file", 1, " ", false}}) {
        SCOPED_TRACE(c.name);
        SettingsState s;
        s.Rpt.D_LOGO_P = c.printLogo;
        s.Rpt.D_LOGO_LEFT = 200;
        s.Rpt.D_LOGO_TOP = 100;
        s.Rpt.D_LOGO_WD = 1500;
        s.Rpt.D_LOGO_HT = 900;
        s.setLogoFile(QLatin1String(c.file));
        // The record set is empty, yet a first page is still laid out, so the logo can be tested
        // without a bill.
        namedreport::Request r{QStringLiteral("LABBILL"), RecordSet{}, {}, 400, labLogo(s, "/home/lab")};
        const auto laidOut = namedreport::pages(r, s.Rpt);
        ASSERT_TRUE(laidOut.ok());
        ASSERT_FALSE(laidOut->pages.isEmpty());
        const QList<report::PageItem> logo = laidOut->pages.front().itemsOf("IMG1");
        // This has to be an ASSERT, because the checks below index the first item.
        ASSERT_EQ(logo.size(), c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(logo[0].kind, report::PageItem::Image);
            // The folder given to labLogo and the file name from the settings are joined into one
            // path.
            EXPECT_EQ(logo[0].text, "/home/lab/logo.png");
            EXPECT_EQ(logo[0].rect.size(), QSize(1500, 900));
        }
    }
}
