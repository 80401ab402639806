// The discharge summary: its save replaces the IPD number's rows with the sections that
// hold text and the medicines before the stop row; a refusal keeps the earlier save;
// its print rows come in the order they print; its links reach the browser as one
// argument each, their query values encoded.
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "core/money.h"
#include "hospital/admission/discharge_links.h"
#include "hospital/admission/discharge_load.h"
#include "hospital/admission/discharge_store.h"
#include "staybill.h"
#include "testenv.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

// A bill box's text as the screen hands it down: read by the box's own reader.
cellreader::Taken<money::Paise> amountTyped(const QString& text, const QString& what,
                                            cellreader::Typed how = cellreader::Typed::Unsigned)
{
    // The box name goes in twice because both the reading and the conversion to money can refuse,
    // and either refusal names the box. The result holds an amount or a refusal text, so "12A"
    // typed as dues travels inside the summary until the save reports it.
    return cellreader::takenMoney(cellreader::read(text, what, how), what);
}

// The whole-number counterpart of amountTyped, with two different refusals: "7/A" is not a number,
// while "7.5" is a number but not a whole one.
cellreader::Taken<qint64> billNoTyped(const QString& text)
{
    return cellreader::takenWhole(cellreader::read(text, "BILL NO", cellreader::Typed::Count), "BILL NO");
}

// The valid summary the tests start from, each changing just what it checks. The row counts and
// codes expected below follow from its sections and medicines, so a change here moves them too.
DischargeSummary ramSummary()
{
    DischargeSummary s;
    s.ipdNo = "12";
    s.admitted = QDate(2025, 3, 5);
    s.admitTime = "10:00";
    s.discharged = QDate(2025, 3, 9);
    s.dischargeTime = "";
    s.billNo = billNoTyped("");
    s.billAmount = amountTyped("", "BILL AMOUNT");
    s.dues = amountTyped(" ", "DUES", cellreader::Typed::Signed);
    s.ward = "GENERAL";
    s.bed = "4";
    s.doctor = "DR SEN";
    s.name = "Ram O'Neil";
    s.ageSex = "40/M";
    // Section i is stored as two rows, its heading under code 2i+1 and its text under 2i+2. Index
    // 1 therefore gives codes 3 and 4, and index 3 gives 7 and 8.
    s.sections[1] = {"SECOND DIAGNOSIS", "Fever\nCough"};
    s.sections[3] = {"", "Recovered"};
    // A heading whose text is only spaces counts as no text, so codes 9 and 10 are absent from the
    // stored rows.
    s.sections[4] = {"ADVICE", "   "};
    // The third row is the stop row, recognised despite its spaces and mixed case. Neither it nor
    // LATER is stored, which leaves two medicines. ORS keeps its place although its dose and days
    // are blank.
    s.medicines = {{"PARACETAMOL", "1-0-1", "5"}, {"ORS", "", ""}, {" End ", "x", "y"}, {"LATER", "1", "1"}};
    return s;
}

const SummaryUser Clerk{"CLERK", "USER"};

// Saves summaries into the year's tables and reads the rows back. The IPD number 12 and year code
// 4 are shared by the tests, so a second save in one test meets the rows of the first.
class DischargeSave : public YearTest
{
protected:
    // Runs one save in a transaction of its own and returns the first failure, whether from the
    // save or from the commit.
    Status save(const DischargeSummary& s)
    {
        db::Tx tx(db::data());
        Status st = saveDischargeSummary(tx, 4, s, Clerk);
        // A refused save must not reach the commit: the transaction then ends uncommitted, which
        // is what lets the refusal test find the earlier rows intact.
        if (st)
            st = tx.commit();
        return st;
    }
    QList<QStringList> texts(const QStringList& columns) const
    {
        return env.rows(YearEnv::yt("PERH_DT"), columns);
    }
    QList<QStringList> medicines(const QStringList& columns) const
    {
        return env.rows(YearEnv::yt("PERH_MD"), columns);
    }
};

TEST_F(DischargeSave, SectionsWithTextAndTheMedicinesBeforeTheStopRowAreStoredOnceWithTheFilledHeader)
{
    // The second, identical save shows that rows are replaced: added to instead, the tables would
    // hold 8 section rows and 4 medicines.
    for (int time = 0; time < 2; ++time)
        ASSERT_TRUE(save(ramSummary()));
    // The father's name, address and mobile are not set in ramSummary and come back as a single
    // space, as does the empty discharge time in the tail.
    const QStringList header{"12", "2025-03-05", "Ram O'Neil", " ", " ", " ", " "};
    // A blank bill number, amount and dues are stored as 0.
    const QStringList tail{"GENERAL", " ", "4", "40/M", "CLERK", "", "USER", "10:00", "2025-03-09", " ", "0", "0",
                           "0", "DR SEN"};
    // Header and tail repeat on every section row, so a row differs from its neighbours only in
    // code and text. The joined order must match the column list queried below.
    auto row = [&](const char* code, const QString& text) { return header + QStringList{code, text} + tail; };
    EXPECT_EQ(texts({"REF_NO", "REC_DT", "P_NAME", "FNAME", "ADD1", "ADD2", "D_MOB", "t_code", "test_v", "WARD",
                     "SECTION", "BED_NO", "age", "USER_NAME", "DBLANK", "USER_TYPE", "TIME_A", "dch_DT",
                     "dch_time", "bill_no", "amount", "due", "D_DR"}),
              (QList<QStringList>{row("3", "SECOND DIAGNOSIS"), row("4", "Fever\nCough"), row("7", ""),
                                  row("8", "Recovered")}));
    // Medicines are numbered from 1 in their own table, apart from the section codes. An empty
    // dose or number of days is stored as one space.
    EXPECT_EQ(medicines({"REF_NO", "t_code", "PRODUCT", "D_DOZE", "D_DAYS", "USER_NAME", "dch_DT"}),
              (QList<QStringList>{{"12", "1", "PARACETAMOL", "1-0-1", "5", "CLERK", "2025-03-09"},
                                  {"12", "2", "ORS", " ", " ", "CLERK", "2025-03-09"}}));

    // A summary without section text leaves nothing of the earlier save's sections; its
    // header stays in the first section's rows.
    DischargeSummary empty = ramSummary();
    empty.sections = {};
    // Here the stop word stands in the very first row. That row is itself stored, unlike the one
    // in third place in ramSummary, and the blank row after it is not.
    empty.medicines = {{"eNd", "", ""}, {"", "", ""}};
    ASSERT_TRUE(save(empty));
    // Codes 1 and 2 are the pair of section 0. Their text is NULL rather than empty, and the rows
    // exist to carry the header when no section has text.
    EXPECT_EQ(texts({"t_code", "test_v", "P_NAME"}), (QList<QStringList>{{"1", "<null>", "Ram O'Neil"}, {"2", "<null>", "Ram O'Neil"}}));
    EXPECT_EQ(medicines({"PRODUCT"}), (QList<QStringList>{{"eNd"}}));
}

TEST_F(DischargeSave, ASummaryOfMedicinesOnlyReopensWithThemAndItsNextSaveKeepsThem)
{
    DischargeSummary s = ramSummary();
    s.sections = {};
    s.medicines = {{"PARACETAMOL", "1-0-1", "5"}, {"ORS", "1-1-1", "3"}};
    ASSERT_TRUE(save(s));
    // The lookup has two layers: the outer result tells whether it ran without an error, the inner
    // optional whether it found anything. Both are checked before the double dereference below.
    const auto reopened = summaryByIpdBox(env.db(), 4, "12");
    ASSERT_TRUE(reopened && reopened->has_value()) << reopened.error().toStdString();
    const SummaryLoad& l = **reopened;
    EXPECT_EQ(l.from, SummaryLoad::From::Saved);
    EXPECT_EQ(l.summary.name, "Ram O'Neil");
    EXPECT_EQ(l.summary.doctor, "DR SEN");
    ASSERT_EQ(l.summary.medicines.size(), 2);
    EXPECT_EQ(l.summary.medicines[1].name, "ORS");

    DischargeSummary again = l.summary;
    // The discharge date is set by hand because a save without one is refused, and this test is
    // about the medicines surviving a load and a save.
    again.discharged = s.discharged;
    ASSERT_TRUE(save(again));
    EXPECT_EQ(medicines({"PRODUCT", "D_DOZE"}), (QList<QStringList>{{"PARACETAMOL", "1-0-1"}, {"ORS", "1-1-1"}}));
}

TEST_F(DischargeSave, ARefusalKeepsTheEarlierSave)
{
    // The baseline that each refusal must leave alone: 4 section rows and 2 medicines.
    ASSERT_TRUE(save(ramSummary()));
    struct Case
    {
        const char* why;
        // Applied to a fresh copy of the valid summary, so each case breaks one thing and its
        // message can come from nothing else.
        std::function<void(DischargeSummary&)> change;
        QString message;
    };
    // Amounts handed in directly are in paise, while the messages show rupees: -50000 reads as
    // -500.00, and 2e14 paise reads as 20,00,00,00,00,000.00.
    const Case cases[] = {
        {"blank IPD number", [](DischargeSummary& s) { s.ipdNo = "  "; }, SummaryIpdOrDateMissing},
        {"IPD number not a number", [](DischargeSummary& s) { s.ipdNo = "12A"; }, SummaryIpdOrDateMissing},
        {"IPD number 0", [](DischargeSummary& s) { s.ipdNo = "0"; }, SummaryIpdOrDateMissing},
        {"IPD number below 0", [](DischargeSummary& s) { s.ipdNo = "-5"; }, SummaryIpdOrDateMissing},
        {"IPD number with a fraction", [](DischargeSummary& s) { s.ipdNo = "12.5"; }, SummaryIpdOrDateMissing},
        {"IPD number with an exponent", [](DischargeSummary& s) { s.ipdNo = "1e3"; }, SummaryIpdOrDateMissing},
        {"no discharge date", [](DischargeSummary& s) { s.discharged = {}; }, SummaryIpdOrDateMissing},
        {"blank name", [](DischargeSummary& s) { s.name = " "; }, SummaryNameMissing},
        // What the boxes refuse at Enter, the save refuses in the same words, never
        // storing it as 0 or as another figure.
        {"dues not a number", [](DischargeSummary& s) { s.dues = amountTyped("12A", "DUES", cellreader::Typed::Signed); },
         money::refusal("DUES", "12A")},
        {"bill amount not a number", [](DischargeSummary& s) { s.billAmount = amountTyped("1,2O0", "BILL AMOUNT"); },
         money::refusal("BILL AMOUNT", "1,2O0")},
        {"bill number not a number", [](DischargeSummary& s) { s.billNo = billNoTyped("7/A"); },
         "BILL NO \"7/A\" IS NOT A NUMBER"},
        {"bill number with a fraction", [](DischargeSummary& s) { s.billNo = billNoTyped("7.5"); },
         "BILL NO \"7.5\" IS NOT A WHOLE NUMBER"},
        {"bill amount below 0", [](DischargeSummary& s) { s.billAmount = amountTyped("-50", "BILL AMOUNT"); },
         money::belowZeroRefusal("BILL AMOUNT", "-50")},
        {"bill amount past the paisa", [](DischargeSummary& s) { s.billAmount = amountTyped("0.125", "BILL AMOUNT"); },
         money::beyondThePaisaRefusal("BILL AMOUNT", "0.125")},
        {"dues past what a bill holds",
         [](DischargeSummary& s) { s.dues = amountTyped("99999999999999", "DUES", cellreader::Typed::Signed); },
         money::refusal("DUES", "99999999999999")},
        // The store judges the figures it is handed, whoever hands them: a figure no box
        // would have let through is refused too.
        {"a bill number below 0 handed in", [](DischargeSummary& s) { s.billNo = cellreader::Taken<qint64>::of(-7); },
         money::belowZeroRefusal("BILL NO", "-7")},
        {"a bill amount below 0 handed in",
         [](DischargeSummary& s) { s.billAmount = cellreader::Taken<money::Paise>::of(money::Paise(-50000)); },
         money::belowZeroRefusal("BILL AMOUNT", "-500.00")},
        {"dues past the largest amount handed in",
         [](DischargeSummary& s) { s.dues = cellreader::Taken<money::Paise>::of(money::Paise(qint64(2e14))); },
         money::refusal("DUES", "20,00,00,00,00,000.00")},
        {"a refused figure handed in",
         [](DischargeSummary& s) { s.billAmount = cellreader::Taken<money::Paise>::refused("REFUSED AT THE BOX"); },
         "REFUSED AT THE BOX"},
    };
    for (const Case& c : cases) {
        DischargeSummary s = ramSummary();
        // Sections and medicines are emptied so that a save which cleared or replaced rows before
        // refusing would show: the counts would no longer be 4 and 2.
        s.sections = {};
        s.medicines = {};
        c.change(s);
        EXPECT_EQ(save(s).error(), c.message) << c.why;
        EXPECT_EQ(texts({"t_code"}).size(), 4) << c.why;
        EXPECT_EQ(medicines({"t_code"}).size(), 2) << c.why;
    }
}

// The bill's figures a summary stores are its stay's IPD bill's and the stay's receipts',
// whatever the caller handed in; a bill number that is no bill of the stay is refused.
TEST_F(DischargeSave, TheBillFiguresAreTheStaysBillWhateverIsHandedIn)
{
    // IPD number 12 has bill 1 with a net of 4680 and receipts of 5000.5, so its dues are 4680 -
    // 5000.5 = -320.5, a negative figure because more was received than billed.
    billedStay(env, "12", 1, 4680, {5000.5});
    // Bill 2 exists but belongs to IPD number 13. It separates a number that is no bill at all,
    // such as 1130, from a real bill of the wrong stay.
    billedStay(env, "13", 2, 99, {});
    struct Case
    {
        const char* why;
        std::function<void(DischargeSummary&)> change;
        QString refusal; // empty: stored as bill 1 with its net and the receipts past it
    };
    const Case cases[] = {
        {"a typed number no bill holds", [](DischargeSummary& s) { s.billNo = billNoTyped("1130"); },
         "BILL NO 1130 IS NO IPD BILL OF IPD NO 12: THE STAY'S BILL IS NO 1"},
        {"another stay's bill", [](DischargeSummary& s) { s.billNo = billNoTyped("2"); },
         "BILL NO 2 IS NO IPD BILL OF IPD NO 12: THE STAY'S BILL IS NO 1"},
        {"typed amount and dues",
         [](DischargeSummary& s) {
             // Both texts are valid amounts and pass the boxes, so the stored 4680 and -320.5 show
             // that they were overridden rather than refused. The bill number stays blank in this
             // case and is filled in as 1.
             s.billAmount = amountTyped("99", "BILL AMOUNT");
             s.dues = amountTyped("12345", "DUES", cellreader::Typed::Signed);
         },
         ""},
        {"the stay's own bill", [](DischargeSummary& s) { s.billNo = billNoTyped("1"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears the section rows left by the case before, so that a refused case can expect an
        // empty table and an accepted one reads only its own rows.
        env.exec("DELETE FROM " + YearEnv::yt("PERH_DT"));
        DischargeSummary s = ramSummary();
        c.change(s);
        const Status st = save(s);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(st.error(), c.refusal);
            EXPECT_TRUE(texts({"t_code"}).isEmpty());
            continue;
        }
        ASSERT_TRUE(st) << st.error().toStdString();
        // The bill figures are part of the repeated header, so they are checked on each section
        // row and not just the first.
        for (const QStringList& row : texts({"bill_no", "amount", "due"}))
            EXPECT_EQ(row, QStringList({"1", "4680", "-320.5"}));
    }
}

TEST(DischargePrint, RowsComeInPrintOrderAndARefusedPrintLeavesTheTableEmpty)
{
    TestEnv env;
    DischargeSummary s = ramSummary();
    // A lone line break counts as text here, unlike the spaces under ADVICE, so REMARKS is staged
    // with codes 11 and 12.
    s.sections[5] = {"REMARKS", "\n"};
    const SummaryStageTexts firm{"CITY HOSPITAL", "Station Road", "", "", " /qr/ "};
    // A refusal arrives as a successful result with its refusal text filled in, so the transaction
    // is committed in that case too. That commit is what makes the emptied table visible at the
    // end of the test.
    auto stage = [&](const DischargeSummary& summary) {
        db::Tx tx(db::print());
        auto staged = stageDischargeSummary(tx, summary, Clerk, firm);
        if (staged)
            if (Status st = tx.commit(); !st)
                return Result<StagedSummary>(st);
        return staged;
    };
    const auto staged = stage(s);
    ASSERT_TRUE(staged) << staged.error().toStdString();
    // Three sections of two rows each, the MEDICINE heading and two medicines make 9.
    EXPECT_EQ(staged->rows, 9);
    EXPECT_TRUE(staged->refusal.isEmpty());
    const auto rows =
        tableRows(db::print(), "TEMPH_DT", {"t_code", "test_v", "ROW_KIND", "MED_NAME", "MED_DOSE", "MED_DAYS"});
    // ROW_KIND is 1 for a heading and 0 for a text or medicine. The MEDICINE heading carries code
    // 12, the same as the REMARKS text, so the code alone does not tell the rows apart; the
    // medicines go on from 13. An empty dose stays empty here, where the saved table holds a
    // space.
    EXPECT_EQ(rows, (QList<QStringList>{{"3", "SECOND DIAGNOSIS", "1", "<null>", "<null>", "<null>"},
                                        {"4", "Fever\nCough", "0", "<null>", "<null>", "<null>"},
                                        {"7", "", "1", "<null>", "<null>", "<null>"},
                                        {"8", "Recovered", "0", "<null>", "<null>", "<null>"},
                                        {"11", "REMARKS", "1", "<null>", "<null>", "<null>"},
                                        {"12", "\n", "0", "<null>", "<null>", "<null>"},
                                        {"12", "MEDICINE", "1", "<null>", "<null>", "<null>"},
                                        {"13", "", "0", "PARACETAMOL", "1-0-1", "5"},
                                        {"14", "", "0", "ORS", "", ""}}));
    // The print table holds dates as day/month/year and the blank amount as 0.00. The picture path
    // is the trimmed folder text followed by the IPD number and .jpg.
    EXPECT_EQ(tableRows(db::print(), "TEMPH_DT", {"REF_NO", "REC_DT", "dch_DT", "amount", "COMP_N", "QR_PIC"}).first(),
              (QStringList{"12", "05/03/2025", "09/03/2025", "0.00", "CITY HOSPITAL", "/qr/12.jpg"}));

    // Types from 1 upwards choose REPORTD; 0 and below choose REPORTD6.
    for (const char* type : {"0", "-1", "1", "2"})
        EXPECT_EQ(summaryReport(QString(type).toInt(), 480).name, QString(type).toInt() >= 1 ? "REPORTD" : "REPORTD6");
    RptSettings settings;
    const auto pages = stagedPages(summaryReport(1, 480), db::print(), settings, {});
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    QStringList printed;
    for (const report::Page& p : pages->pages)
        printed << p.textsOf("RowText");
    // Counted over all pages, one text per staged row, medicine rows included.
    EXPECT_EQ(printed.size(), 9);
    EXPECT_EQ(pages->pages.first().textsOf("Patient"), QStringList{"Ram O'Neil"});
    // The medicines print in columns on both papers: each line's dose and days start
    // where the line above's do, clear of the longest name.
    for (const int type : {1, 0}) {
        const auto paper = stagedPages(summaryReport(type, 480), db::print(), settings, {});
        ASSERT_TRUE(paper.ok()) << paper.error().toStdString();
        const report::Page& last = paper->pages.last();
        // The medicine rows' items: the rows whose medicine column holds a name.
        const auto medicineRows = [&](const char* control) {
            // Names and the other column's items are paired by position, which relies on both
            // lists holding their items in the same row order. Rows with an empty name, such as
            // headings and section texts, drop out.
            const auto names = last.itemsOf("MedName");
            const auto items = last.itemsOf(QLatin1String(control));
            QList<report::PageItem> out;
            for (int i = 0; i < names.size() && i < items.size(); ++i)
                if (!names[i].text.isEmpty())
                    out << items[i];
            return out;
        };
        const auto names = medicineRows("MedName"), doses = medicineRows("MedDose"), days = medicineRows("MedDays");
        // The sizes are asserted before the items are indexed, since indexing a shorter list would
        // end the run instead of failing the test.
        ASSERT_EQ(names.size(), 2) << type;
        ASSERT_EQ(days.size(), 2) << type;
        EXPECT_EQ((QStringList{names[0].text, names[1].text, doses[0].text, days[0].text}),
                  (QStringList{"PARACETAMOL", "ORS", "1-0-1", "5"}))
            << type;
        EXPECT_EQ(doses[0].rect.left(), doses[1].rect.left()) << type;
        EXPECT_EQ(days[0].rect.left(), days[1].rect.left()) << type;
        EXPECT_LT(names[0].rect.top(), names[1].rect.top()) << type;
        // Compared with the first name because PARACETAMOL is the longer of the two.
        EXPECT_GT(doses[0].rect.left(), names[0].rect.right()) << type;
    }

    // The table still holds the 9 rows staged above, so finding it empty afterwards shows that a
    // refused print also removes the previous one.
    s.name = "";
    const auto refused = stage(s);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->refusal, SummaryNameMissing);
    EXPECT_TRUE(tableRows(db::print(), "TEMPH_DT", {"t_code"}).isEmpty());
}

TEST(DischargeLinks, EachLinkReachesTheBrowserAsOneArgumentWithItsQueryValuesEncoded)
{
    TestEnv env;
    // The browser command has a quoted path containing a space and an option after it. The second
    // address has spaces around it, and the last lacks a closing slash, so the links also show the
    // trimming and joining.
    const LinkSettings s{"\"/opt/web browser/run\" --new-tab", " https://h.example/web/ ", "https://chat.example/",
                         "https://rep.example"};
    struct Case
    {
        QString link;
        const char* want;
    };
    // Encoding keeps a value from spilling into the query: " 1&x=2" becomes %201%26x%3D2 and stays
    // one id, where a bare & would begin a second parameter. The upload link keeps the leading
    // space of its id, while the chat link trims both its values and puts 91 before the mobile
    // number.
    const Case cases[] = {
        {summaryPageLink(s, "12 & 13"),
         "https://rep.example/ZEQ/chop.php?id=12%20%26%2013&fol=https%3A%2F%2Fh.example%2Fweb%2F"},
        {chatLink(s, " 98300 ", " 12 "), "https://chat.example/9198300?text=https%3A%2F%2Fh.example%2Fweb%2F12.pdf"},
        {uploadLink(s, " 1&x=2"),
         "https://h.example/web/rpt_upload.php?id=%201%26x%3D2&fol=https%3A%2F%2Fh.example%2Fweb%2F"},
        {uploadLink(s, ""), "https://h.example/web/rpt_upload.php?id=&fol=https%3A%2F%2Fh.example%2Fweb%2F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.link.toStdString(), c.want);
        // The list of launches is shared through TestEnv, so it is cleared for each case;
        // otherwise the count of 1 would fail from the second case on.
        TestEnv::launches().started.clear();
        ASSERT_TRUE(openLink(s, c.link));
        ASSERT_EQ(TestEnv::launches().started.size(), 1);
        // The quotes are gone and the path is still whole, so the command was split with regard to
        // quoting and not at every space.
        EXPECT_EQ(TestEnv::launches().started[0].program, "/opt/web browser/run");
        EXPECT_EQ(TestEnv::launches().started[0].arguments, (QStringList{"--new-tab", c.link}));
    }

    TestEnv::launches().started.clear();
    // A mobile number of spaces counts as missing and is refused before any program is started, as
    // the empty launch list shows.
    EXPECT_EQ(openChatLink(s, "   ", "12").error(), MobileMissing);
    EXPECT_TRUE(TestEnv::launches().started.isEmpty());
    TestEnv::launches().succeed = false;
    EXPECT_FALSE(openChatLink(s, "98300", "12"));
}

} // namespace
