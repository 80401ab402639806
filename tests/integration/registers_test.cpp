// The registers by keys: Report > "IPD  REGISTER" or "OPD REGISTER", a period typed in
// the date-range dialog, OK; the register's rows, Enter on a row, PRINT, and the OPD
// register narrowed to one doctor; a bill of an earlier day changed, cancelled or
// deleted later, each day's register telling it on its own day.
#include "app/frmdt.h"
#include "app/frmmm.h"
#include "common/billfoot/billfooter.h"
#include "common/document/billnumber.h"
#include "common/firm/appstate.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/frmnkoto.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_save.h"
#include "hospital/opd/other_charges.h"
#include "hospital/registers/frmslr.h"
#include "hospital/registers/frmslr4.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "moneyshown.h"
#include "program.h"
#include "trading/registers/frm_graph.h"
#include "trading/registers/frmreg.h"
#include "xlsxreader.h"
#include "drawnfonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A document stored through its own store in a unit of work of its own, as an earlier
// screen left it.
void stored(const std::function<Status(db::Tx&)>& store)
{
    db::Tx tx(db::data());
    const Status s = store(tx);
    ASSERT_TRUE(s) << s.error().toStdString();
    ASSERT_TRUE(tx.commit());
}

void putNamed(const char* base, const db::Values& values)
{
    db::Tx tx(db::data());
    const Status s = db::insert(tx, db::TableRef::year(app().YearCode, QLatin1String(base)), values);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

// Types a period into the date-range dialog the menu opened and presses OK by keys.
void typeRegisterPeriod(const QDate& from, const QDate& to)
{
    auto* f = static_cast<FRMDT*>(forms().loaded("FRMDT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    // Opened again, the dialog comes back with the keyboard on OK: the clerk goes back to
    // the first date, to its start.
    if (!f->txtdt1->hasFocus())
        QTest::mouseClick(f->txtdt1, Qt::LeftButton);
    ASSERT_TRUE(f->txtdt1->hasFocus());
    QTest::keyClick(f->txtdt1, Qt::Key_Home);
    QTest::keyClicks(f->txtdt1, from.toString("ddMMyyyy"));
    Program::enter(f->txtdt1);
    QTest::keyClicks(f->TXTDT2, to.toString("ddMMyyyy"));
    Program::enter(f->TXTDT2);
    ASSERT_TRUE(f->Command1->hasFocus());
    Program::enter(f->Command1);
}

// Report > OPD REGISTER for the period, by keys: the register's window, in front.
FRMSLR4* openOpdRegister(Program& p, const QDate& from, const QDate& to)
{
    EXPECT_TRUE(p.choose({"RPT", "RDCR"}));
    typeRegisterPeriod(from, to);
    auto* reg = static_cast<FRMSLR4*>(forms().loaded("FRMSLR4"));
    if (reg)
        Program::activate(reg);
    return reg;
}

QStringList gridRow(const QTableWidget* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return cells;
}

QStringList headings(const QTableWidget* grid)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << grid->horizontalHeaderItem(c)->text();
    return out;
}

void enterOnRow(QTableWidget* grid, int row)
{
    clickCell(grid, row, 1);
    QTest::keyClick(grid, Qt::Key_Return);
}

// A letter of each Indian script a name may be typed in: Devanagari, Bengali, Gurmukhi,
// Gujarati, Odia, Tamil, Telugu, Kannada and Malayalam.
const char32_t IndianLetters[] = {0x0930, 0x09B0, 0x0A30, 0x0AB0, 0x0B30, 0x0BB0, 0x0C30, 0x0CB0, 0x0D30};

// What keeps `font` from drawing every Indian script: the letters no family its family
// falls back to (its substitutes, each as the system resolves it) holds, and the letters
// of `text` laid out in it that are drawn as a box.
QStringList undrawn(const QFont& font, const QString& text)
{
    QStringList out;
    for (const char32_t letter : IndianLetters) {
        const QStringList substitutes = QFont::substitutes(font.family());
        const bool held = std::any_of(substitutes.begin(), substitutes.end(), [&](const QString& family) {
            const QFont f(family);
            return QFontInfo(f).family().compare(family, Qt::CaseInsensitive) == 0
                   && QFontMetrics(f).inFontUcs4(letter);
        });
        if (!held)
            out << QStringLiteral("%1: no substitute holds U+%2").arg(font.family()).arg(quint32(letter), 4, 16, QLatin1Char('0'));
    }
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::count(glyphs.begin(), glyphs.end(), 0u) > 0)
            out << QStringLiteral("%1: \"%2\" drawn with boxes in %3").arg(font.family(), text, drawnfonts::familyOf(run));
    }
    return out;
}

} // namespace

TEST(Registers, TheIpdRegisterListsEachBillOpensItAndPrintsItsWorkbook)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QDate from = Program::yearStartOf(today);
    for (const char* charge : {"ROOM RENT", "NURSING", "OXYGEN"})
        putNamed("FEEN", {{"FEENAME", QLatin1String(charge)}, {"RPT_V", 0}});
    const struct
    {
        qint64 bill;
        const char* name;
        const char* charge;
        double amount;
    } lines[] = {{40012, "O'BRIEN", "ROOM RENT", 1000}, {40012, "O'BRIEN", "ROOM RENT", 250},
                 {40012, "O'BRIEN", "NURSING", 100},    {5, "RAM", "NURSING", 50}};
    for (const auto& l : lines)
        putNamed("NFEE", {{"BILL_NO", l.bill}, {"BLDate", today}, {"adate", from}, {"ADNO", "7"},
                          {"NAME", QLatin1String(l.name)}, {"FEENAME", QLatin1String(l.charge)}, {"AMOUNT", l.amount}});
    // Bill 40012 took a discount of 10 %.
    putNamed("FEESALE", {{"BILL_NO", 40012}, {"BILL_DT", today}, {"gross", 1350}, {"discp", 10}, {"discount", 135},
                         {"net_amount", 1215}});

    ASSERT_TRUE(p.choose({"RPT", "EMPM"}));
    typeRegisterPeriod(from, today);
    auto* reg = static_cast<FRMSLR*>(forms().loaded("FRMSLR"));
    ASSERT_NE(reg, nullptr);
    ASSERT_TRUE(reg->isVisible());
    Program::activate(reg);
    EXPECT_EQ(reg->LBLHD2->text(),
              "FROM " + from.toString("dd/MM/yyyy") + " TO " + today.toString("dd/MM/yyyy"));
    QTableWidget* g = reg->MF2;
    EXPECT_EQ(headings(g), (QStringList{"SL", "DISCHARGE DATE", "ADMISSION DATE", "IPD NO", "PATIENT NAME", "BILL NO",
                                        "NURSING", "ROOM RENT", "TOTAL", "DISCOUNT", "NET AMOUNT"}));
    // Both patients are still in the ward: no discharge date, whatever the bill's date.
    const QString start = from.toString("dd-MM-yyyy");
    EXPECT_EQ(gridRow(g, 0), (QStringList{"1", "", start, "7", "RAM", "5", "50.00", "", "50.00", "", ""}));
    EXPECT_EQ(gridRow(g, 1),
              (QStringList{"2", "", start, "7", "O'BRIEN", "40012", "100.00", "1,250.00", "1,350.00", "135.00", "1,215.00"}));
    EXPECT_EQ(gridRow(g, 2), (QStringList{"3", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(gridRow(g, 3), (QStringList{"4", "TOTAL", "", "", "", "", "150.00", "1,250.00", "1,400.00", "135.00", "1,215.00"}));
    EXPECT_EQ(gridRow(g, 4), (QStringList{"5", "END", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(g->rowCount(), 5);
    // The heads, TOTAL and the net are money, each figure whole in its column; the
    // workbook below still takes them as numbers.
    EXPECT_EQ(moneyshown::marked(reg).filter("MF2:").size(), 5);
    EXPECT_EQ(moneyshown::faults(reg), QStringList());

    // Rows without a bill open nothing; a bill row opens its bill, whatever its number.
    enterOnRow(g, 3);
    EXPECT_FALSE(forms().isLoaded("FRMNKOTE"));
    enterOnRow(g, 1);
    auto* edit = static_cast<FRMNKOTE*>(forms().loaded("FRMNKOTE"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    // The edit screen takes the handed-over number and loads that bill.
    EXPECT_EQ(edit->TXTKOT->text(), "40012");
    EXPECT_EQ(edit->handOver(), HandOver{.number = 40012});
    EXPECT_EQ(edit->txtname->text(), "O'BRIEN");

    p.env.msgs.clear();
    Program::activate(reg);
    QTest::mouseClick(reg->Command1, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    EXPECT_EQ(cells.value("D3"), "IPD REGISTER FROM " + from.toString("dd/MM/yyyy") + " TO "
                                     + today.toString("dd/MM/yyyy"));
    EXPECT_EQ(cells.value("E8"), "40012");
    EXPECT_EQ(cells.value("H10"), "1400");
    EXPECT_EQ(cells.value("I10"), "135");
    EXPECT_EQ(cells.value("J10"), "1215");
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

TEST(Registers, TheOpdRegisterNarrowsToTheDoctorPickedAndOpensABillInTheOpdScreen)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QDate from = Program::yearStartOf(today);
    {
        db::Tx tx(db::data());
        for (const auto& [name, sn] : {std::pair{"ANAND", "12"}, {"ARORA", "7"}})
            ASSERT_TRUE(db::insert(tx, db::TableRef::fixed("DNMK"),
                                   {{"DR_NAME", QLatin1String(name)}, {"SN", QLatin1String(sn)}})
                            .ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    for (const char* item : {"CONSULTATION", "ECG"})
        putNamed("SCHEEM", {{"SG_NAME", QLatin1String(item)}, {"RPT_V", 0}});
    const struct
    {
        qint64 bill;
        const char* doctor;
        const char* item;
        double amount;
    } lines[] = {{1, "12 ANAND", "CONSULTATION", 300}, {2, "7 ARORA", "ECG", 150}, {2, "7 ARORA", "CONSULTATION", 200}};
    for (const auto& l : lines)
        putNamed("SALES", {{"BILL_NO", l.bill}, {"BILL_DT", today}, {"WT_NAME", QStringLiteral("PATIENT %1").arg(l.bill)},
                           {"DCLASS", QLatin1String(l.doctor)}, {"ITEM", QLatin1String(l.item)}, {"AMOUNT", l.amount}});

    auto* reg = openOpdRegister(p, from, today);
    ASSERT_NE(reg, nullptr);
    QTableWidget* g = reg->MF2;
    EXPECT_EQ(g->rowCount(), 5); // two bills, the blank, TOTAL and END rows
    EXPECT_EQ(gridRow(g, 3), (QStringList{"4", "TOTAL", "", "", "500.00", "150.00", "650.00"}));
    EXPECT_FALSE(reg->LIST2->isVisible());
    // Each head reads whole, in a column as wide as it.
    EXPECT_EQ(headings(g).mid(4), (QStringList{"CONSULTATION", "ECG", "TOTAL"}));
    EXPECT_GE(g->columnWidth(4), g->horizontalHeader()->fontMetrics().horizontalAdvance("CONSULTATION"));

    // "an" finds ANAND; Enter picks him and the register keeps his bills only.
    QTest::mouseClick(reg->txtclp, Qt::LeftButton);
    QTest::keyClicks(reg->txtclp, "an");
    EXPECT_EQ(reg->LIST2->currentItem()->text(), "ANAND");
    Program::enter(reg->txtclp);
    EXPECT_EQ(reg->txtclp->text(), "12 ANAND");
    EXPECT_FALSE(reg->LIST2->isVisible());
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(gridRow(g, 0), (QStringList{"1", today.toString("dd-MM-yyyy"), "PATIENT 1", "1", "300.00", "", "300.00"}));
    EXPECT_EQ(gridRow(g, 2), (QStringList{"3", "TOTAL", "", "", "300.00", "0.00", "300.00"}));
    // The register keeps the load's period, whatever the dialog holds now.
    static_cast<FRMDT*>(forms().loaded("FRMDT"))->txtdt1->setDate(today.addDays(1));
    // Its one button writes the workbook and says so, whole on it.
    EXPECT_EQ(reg->Command1->text(), "EXPORT TO EXCEL");
    EXPECT_GE(reg->Command1->width(), reg->Command1->fontMetrics().horizontalAdvance(reg->Command1->text()));
    QTest::mouseClick(reg->Command1, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    // The workbook is named for its report and its heads read whole.
    EXPECT_TRUE(TestEnv::launches().opened.first().endsWith("/OPD_REGISTER.xlsx"));
    const auto book = readFirstSheet(TestEnv::launches().opened.first());
    EXPECT_EQ(book.value("C3"), "OPD REGISTER FROM " + from.toString("dd/MM/yyyy") + " TO " + today.toString("dd/MM/yyyy")
                                    + " OF DOCTOR : 12 ANAND");
    EXPECT_EQ(book.value("D6"), "CONSULTATION");
    // The dates and their heading as they read, with no blank before them.
    EXPECT_EQ(book.value("A6"), "DATE");
    EXPECT_EQ(book.value("A7"), QString::number(QDate(1899, 12, 30).daysTo(today))); // a date cell
    EXPECT_EQ(readFirstSheetFormats(TestEnv::launches().opened.first()).value("A7"), "dd-mm-yyyy");

    // A second pick shows nothing of the first doctor's register.
    QTest::mouseClick(reg->txtclp, Qt::LeftButton);
    QTest::keyClick(reg->txtclp, Qt::Key_End);
    for (int i = reg->txtclp->text().size(); i > 0; --i)
        QTest::keyClick(reg->txtclp, Qt::Key_Backspace);
    QTest::keyClicks(reg->txtclp, "ar");
    Program::enter(reg->txtclp);
    EXPECT_EQ(reg->txtclp->text(), "7 ARORA");
    EXPECT_EQ(gridRow(g, 0), (QStringList{"1", today.toString("dd-MM-yyyy"), "PATIENT 2", "2", "200.00", "150.00", "350.00"}));
    EXPECT_EQ(g->rowCount(), 4);

    enterOnRow(g, 0);
    auto* bill = static_cast<FRMNKOTO*>(forms().loaded("FRMNKOTO"));
    ASSERT_NE(bill, nullptr);
    EXPECT_TRUE(bill->isVisible());
    EXPECT_EQ(bill->TXTKOT->text(), "2");
    EXPECT_EQ(bill->txtname->text(), "PATIENT 2");
    EXPECT_EQ(bill->handOver(), (HandOver{.number = 2, .fromList = true}));
}

// A bill of yesterday deleted today: yesterday's register counts it as it was made and
// today's shows its delete, a row of its own taken off, as the books post it on each
// day. The dialog's OK for today shows today's register in the window already open.
TEST(Registers, AnOpdBillDeletedLaterCountsOnItsDayAndItsDeleteOnTheDayOfTheAct)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QDate made = today.addDays(-1);
    if (made < Program::yearStartOf(today))
        GTEST_SKIP() << "the working year begins today";
    putNamed("SCHEEM", {{"SG_NAME", QStringLiteral("ECG")}, {"RPT_V", 0}});
    putNamed("SCHEEM", {{"SG_NAME", QStringLiteral("CONSULTATION")}, {"RPT_V", 0}});
    putNamed("SALES", {{"BILL_NO", 1}, {"BILL_DT", made}, {"WT_NAME", QStringLiteral("PATIENT 1")},
                       {"ITEM", QStringLiteral("ECG")}, {"AMOUNT", 150}});
    putNamed("SALES", {{"BILL_NO", 2}, {"BILL_DT", made}, {"WT_NAME", QStringLiteral("PATIENT 2")},
                       {"ITEM", QStringLiteral("CONSULTATION")}, {"AMOUNT", 300.5}});
    stored([](db::Tx& tx) {
        return hospital::deleteOtherCharges(tx, app().YearCode, 2, db::employee(), QStringLiteral("ADMIN"));
    });

    auto* reg = openOpdRegister(p, made, made);
    ASSERT_NE(reg, nullptr);
    QTableWidget* g = reg->MF2;
    EXPECT_EQ(g->rowCount(), 5); // both bills, the blank, TOTAL and END rows
    EXPECT_EQ(gridRow(g, 1), (QStringList{"2", made.toString("dd-MM-yyyy"), "PATIENT 2", "2", "300.50", "", "300.50"}));
    EXPECT_EQ(gridRow(g, 3), (QStringList{"4", "TOTAL", "", "", "300.50", "150.00", "450.50"}));

    EXPECT_EQ(openOpdRegister(p, today, today), reg);
    Program::activate(reg);
    EXPECT_EQ(reg->LBLHD2->text(), "FROM " + today.toString("dd/MM/yyyy") + " TO " + today.toString("dd/MM/yyyy"));
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(gridRow(g, 0), (QStringList{"1", today.toString("dd-MM-yyyy"), "DELETED PATIENT 2", "2", "-300.50", "-300.50"}));
    EXPECT_EQ(gridRow(g, 2), (QStringList{"3", "TOTAL", "", "", "-300.50", "-300.50"}));
    // The deleted bill's row opens nothing.
    enterOnRow(g, 0);
    EXPECT_EQ(forms().loaded("FRMNKOTO"), nullptr);
    // Its workbook keeps the head whose only amount is taken off.
    QTest::mouseClick(reg->Command1, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    const auto book = readFirstSheet(TestEnv::launches().opened.first());
    EXPECT_EQ(book.value("D6"), "CONSULTATION");
}

namespace {

// An OPD bill of `day` paid in cash, saved (or, `loaded`, saved again) through its store.
void saveOpd(qint64 no, const QDate& day, const char* name, const QList<hospital::OpdLine>& lines, bool loaded = false)
{
    hospital::OpdBill b;
    b.billNo = no;
    b.date = day;
    b.name = QLatin1String(name);
    b.lines = lines;
    b.payMode = QStringLiteral("CASH");
    b.paid = hospital::OpdBill::linesTotal(lines);
    stored([&](db::Tx& tx) {
        return hospital::saveOpdBill(tx, app().YearCode, b, billnumber::LoadedFrom(loaded ? no : 0)).status();
    });
}

// The rows of the sale register's work table the last 3-inch report copied: number, day,
// party and gross.
QList<QStringList> workBills()
{
    const auto rows = db::query(db::data(), QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, gross FROM %1 ORDER BY rowid")
                                                .arg(db::TableRef::fixed(QStringLiteral("TDSALE")).sqlName()));
    EXPECT_TRUE(rows.ok()) << rows.error().toStdString();
    QList<QStringList> out;
    for (const QSqlRecord& r : rows.valueOr({}))
        out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                           QString::number(r.value(3).toDouble())};
    return out;
}

// The sale register's period typed by keys over what its boxes hold.
void typeSaleRegisterPeriod(FRMREG* reg, const QDate& from, const QDate& to)
{
    Program::activate(reg);
    for (DateBox* box : {reg->txtdt1, reg->TXTDT2}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, (box == reg->txtdt1 ? from : to).toString("ddMMyyyy"));
        if (box == reg->txtdt1)
            Program::enter(box);
    }
}

} // namespace

// Report > DEPARTMENT SUMERY tells each day as its books hold it: OPD bill 1 of yesterday
// changed today and bill 2 cancelled today leave yesterday's GST report in 3 inch as the
// day closed, today's lists the change ("CHANGED", by how much the gross moved) and the
// cancel (the bill taken off) as rows of their own; the GRAPH counts each act in its
// month, so its months add up to the bills as they stand now.
TEST(Registers, TheSaleRegistersReportsOfEachDayHoldWhatThatDaysBooksHold)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QDate made = today.addDays(-1);
    if (made < Program::yearStartOf(today))
        GTEST_SKIP() << "the working year begins today";
    putNamed("ACCOUNT", {{"NAME", QStringLiteral("CASH")}, {"AC_GROUP", QStringLiteral("Cash in Hands")}});
    saveOpd(1, made, "RAM", {{"ECG", "1", "200", "200", ""}, {"X-RAY", "1", "450", "450", ""}});
    saveOpd(2, made, "SITA", {{"DRESSING", "1", "300", "300", ""}});
    saveOpd(1, made, "RAM", {{"ECG", "2", "200", "400", ""}, {"X-RAY", "1", "450", "450", ""}}, true);
    stored([](db::Tx& tx) {
        return hospital::cancelOpdBill(tx, app().YearCode, 2, db::employee(), QStringLiteral("SUPERVISOR"));
    });

    ASSERT_TRUE(p.choose({"RPT", "rptst"}));
    settle();
    auto* reg = static_cast<FRMREG*>(forms().loaded("frmreg"));
    ASSERT_NE(reg, nullptr);
    const QString madeIso = made.toString(Qt::ISODate), todayIso = today.toString(Qt::ISODate);
    typeSaleRegisterPeriod(reg, made, made);
    QTest::mouseClick(reg->CMD_BL_G_3, Qt::LeftButton);
    EXPECT_EQ(workBills(), (QList<QStringList>{{"1", madeIso, "RAM", "650"}, {"2", madeIso, "SITA", "300"}}));

    typeSaleRegisterPeriod(reg, today, today);
    QTest::mouseClick(reg->CMD_BL_G_3, Qt::LeftButton);
    EXPECT_EQ(workBills(), (QList<QStringList>{{"1", todayIso, "CHANGED RAM", "200"},
                                               {"2", todayIso, "CANCELLED SITA", "-300"}}));

    // Both days at once: each bill's own row, then its act.
    typeSaleRegisterPeriod(reg, made, today);
    QTest::mouseClick(reg->CMD_BL_G_3, Qt::LeftButton);
    EXPECT_EQ(workBills().size(), 4);

    Program::activate(reg);
    QTest::mouseClick(reg->Command6, Qt::LeftButton);
    settle();
    auto* graph = static_cast<FRM_GRAPH*>(forms().loaded("FRM_GRAPH"));
    ASSERT_NE(graph, nullptr);
    double year = 0;
    for (const trading::ChartMonth& m : graph->shown().months)
        year += m.drawn();
    EXPECT_DOUBLE_EQ(year, 850) << "bill 1 as it stands now, bill 2 taken off";
    const int madeAt = (made.month() + 8) % 12, todayAt = (today.month() + 8) % 12;
    if (madeAt != todayAt) {
        EXPECT_DOUBLE_EQ(graph->shown().months[size_t(madeAt)].drawn(), 950);
        EXPECT_DOUBLE_EQ(graph->shown().months[size_t(todayAt)].drawn(), -100);
    }
}

// The sale register's two GST registers (ITEM WISE, BILL WISE TAX) open inside the main
// window, as the sale register they are opened from: a click on the main window leaves
// them in sight there, never behind it.
TEST(Registers, TheGstRegistersOpenInsideTheMainWindowAndAClickOnItLeavesThemInSight)
{
    Program p;
    p.start();
    FRMMM* mm = p.logIn("ADMIN", Program::Password);
    ASSERT_NE(mm, nullptr);
    for (const auto& [button, name] : {std::pair{"Command1", "FRMSLR15"}, {"CMD_BL_TAX", "FRMBLTAX"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(p.choose({"RPT", "rptst"}));
        Form* sale = forms().loaded("frmreg");
        ASSERT_NE(sale, nullptr);
        auto* opens = sale->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(opens, nullptr);
        QTest::mouseClick(opens, Qt::LeftButton);
        Form* shown = forms().loaded(QLatin1String(name));
        ASSERT_TRUE(shown && shown->isVisible());
        ASSERT_NE(shown->subWindow(), nullptr);
        EXPECT_TRUE(mm->mdiArea()->subWindowList().contains(shown->subWindow()));

        Program::activate(mm);
        QTest::mouseClick(sale, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(QApplication::activeWindow(), mm);
        EXPECT_EQ(shown->window(), mm);
        EXPECT_TRUE(shown->isVisible());
        forms().unload(QLatin1String(name));
    }
}


// Yesterday's OPD bill 1 reloaded and changed today by keys on the OPD screen (X-RAY
// from 450 to 400, EEG 1,880 added): today's register, open since before the change and
// asked for again, shows the change as a row of its own with each moved head;
// yesterday's stays as yesterday closed; and the period's register lists yesterday's
// bills, then today's rows, the change among them by number.
TEST(Registers, AChangeMadeByKeysIsARowOfItsOwnDayWithEveryHeadItMoved)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QDate made = today.addDays(-1);
    if (made < Program::yearStartOf(today))
        GTEST_SKIP() << "the working year begins today";
    const int year = app().YearCode;
    ASSERT_TRUE(putRow(db::data(), db::TableRef::fixed("DNMK"), {"DR SEN", "D1", "", "", "", "", 300.0, 2, "MEDICINE"}));
    for (const auto& [name, price] : {std::pair{"ECG", 200.0}, {"X-RAY", 450.0}, {"EEG", 1880.0}})
        ASSERT_TRUE(putRow(db::data(), db::TableRef::year(year, "FEEN"), {QLatin1String(name), "Y", " ", 0, 1, 0, price, 0}));
    putNamed("ACCOUNT", {{"NAME", QStringLiteral("CASH")}, {"AC_GROUP", QStringLiteral("Cash in Hands")}});
    ASSERT_NO_FATAL_FAILURE(saveOpd(1, made, "RAM", {{"ECG", "1", "200", "200", "0"}, {"X-RAY", "1", "450", "450", "0"}}));
    ASSERT_NO_FATAL_FAILURE(saveOpd(2, made, "SITA", {{"ECG", "1", "200", "200", "0"}}));
    ASSERT_NO_FATAL_FAILURE(saveOpd(3, today, "GITA", {{"X-RAY", "1", "450", "450", "0"}}));

    // Today's register before the change, left open.
    FRMSLR4* reg = openOpdRegister(p, today, today);
    ASSERT_NE(reg, nullptr);
    ASSERT_EQ(reg->MF2->rowCount(), 4);
    EXPECT_EQ(gridRow(reg->MF2, 0).mid(2, 2), (QStringList{"GITA", "3"}));

    // Bill 1 by its number: F2 in the date box, the number, Enter.
    ASSERT_TRUE(p.choose({"SAL", "Bill", "BLAD"}));
    auto* bill = static_cast<FRMNKOTO*>(forms().loaded("FRMNKOTO"));
    ASSERT_NE(bill, nullptr);
    Program::activate(bill);
    QTest::mouseClick(bill->txtdt, Qt::LeftButton);
    QTest::keyClick(bill->txtdt, Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), bill->TXTKOT);
    QTest::keyClicks(bill->TXTKOT, "1");
    Program::enter(bill->TXTKOT);
    ASSERT_EQ(bill->MF2->text(1, FRMNKOTO::DESCRIPTION), "X-RAY");
    // The X-RAY's rate typed over; EEG picked into the next line.
    clickCell(bill->MF2, 1, FRMNKOTO::RATE);
    QTest::keyClicks(bill->MF2, "4");
    QTest::keyClicks(QApplication::focusWidget(), "00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    clickCell(bill->MF2, 2, FRMNKOTO::DESCRIPTION);
    QTest::keyClicks(bill->MF2, "e");
    QTest::keyClicks(QApplication::focusWidget(), "eg");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(bill->MF2->text(2, FRMNKOTO::DESCRIPTION), "EEG");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), bill->footer->TXTPAYMOD);
    Program::enter(bill->footer->TXTPAYMOD);
    ASSERT_EQ(QApplication::focusWidget(), bill->footer->TXTPAYMENT);
    Program::typeOver(bill->footer->TXTPAYMENT, "2480");
    p.env.msgs.clear();
    p.env.answer(MessageBox::Yes); // SAVE INVOICE; every later question No
    Program::enter(bill->footer->TXTPAYMENT);
    ASSERT_EQ(p.env.msgs.texts().value(0), "SAVE INVOICE");
    forms().unload("FRMNKOTO");

    const QString madeText = made.toString("dd-MM-yyyy"), todayText = today.toString("dd-MM-yyyy");
    // The same day's register asked for again shows the books as they are now, in the
    // window it was shown in.
    ASSERT_EQ(openOpdRegister(p, today, today), reg);
    QTableWidget* g = reg->MF2;
    EXPECT_EQ(headings(g).mid(4), (QStringList{"EEG", "X-RAY", "TOTAL"}));
    EXPECT_EQ(gridRow(g, 0), (QStringList{"1", todayText, "CHANGED RAM", "1", "1,880.00", "-50.00", "1,830.00"}));
    EXPECT_EQ(gridRow(g, 1), (QStringList{"2", todayText, "GITA", "3", "", "450.00", "450.00"}));
    EXPECT_EQ(gridRow(g, 3), (QStringList{"4", "TOTAL", "", "", "1,880.00", "400.00", "2,280.00"}));

    ASSERT_EQ(openOpdRegister(p, made, made), reg);
    EXPECT_EQ(headings(g).mid(4), (QStringList{"ECG", "X-RAY", "TOTAL"}));
    EXPECT_EQ(gridRow(g, 0), (QStringList{"1", madeText, "RAM", "1", "200.00", "450.00", "650.00"}));
    EXPECT_EQ(gridRow(g, 3), (QStringList{"4", "TOTAL", "", "", "400.00", "450.00", "850.00"}));

    ASSERT_EQ(openOpdRegister(p, made, today), reg);
    QStringList order;
    for (int r = 0; r < 4; ++r)
        order << gridRow(g, r).mid(1, 3).join('/');
    EXPECT_EQ(order, (QStringList{madeText + "/RAM/1", madeText + "/SITA/2", todayText + "/CHANGED RAM/1",
                                  todayText + "/GITA/3"}));
}

namespace {

// IPD bill `no` of admission `no` made on `made`, discharged on `discharged` (none: a
// patient still in the ward), stored through the bill's own store; `loaded` re-saves it.
void storeIpdBill(const char* no, const char* name, const QDate& made, const QDate& discharged,
                  const QList<hospital::IpdLine>& lines, bool loaded)
{
    hospital::IpdBill b;
    b.billNo = QLatin1String(no);
    b.date = made;
    b.admissionDate = made.addDays(-2);
    b.dischargeDate = discharged;
    b.ipdNo = QLatin1String(no);
    b.name = QLatin1String(name);
    b.lines = lines;
    b.payMode = "CASH";
    const billnumber::LoadedFrom from(loaded ? QString::fromLatin1(no).toLongLong() : 0);
    stored([&](db::Tx& tx) { return hospital::saveIpdBill(tx, app().YearCode, b, from).status(); });
}

} // namespace

// Two IPD bills of yesterday changed today: today's register shows each change on its
// own row, under DISCHARGE DATE the bill's own discharge (none for a patient still in
// the ward), never the day of the change; the period's register lists the changes
// after yesterday's bills.
TEST(Registers, AnIpdBillsChangeShowsTheBillsDischargeNotTheChangesDay)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QDate made = today.addDays(-1);
    if (made.addDays(-2) < Program::yearStartOf(today))
        GTEST_SKIP() << "the working year began too lately";
    putNamed("ACCOUNT", {{"NAME", QStringLiteral("CASH")}, {"AC_GROUP", QStringLiteral("Cash in Hands")}});
    const hospital::IpdLine rent{made, "09:00", "ROOM RENT", 2, money::Paise::wholeRupees(500),
                                 money::Paise::wholeRupees(1000), "", ""};
    const hospital::IpdLine ecg{made, "10:00", "ECG", 1, money::Paise::wholeRupees(250),
                                money::Paise::wholeRupees(250), "", ""};
    ASSERT_NO_FATAL_FAILURE(storeIpdBill("1", "SUNITA", made, made, {rent}, false));
    ASSERT_NO_FATAL_FAILURE(storeIpdBill("2", "MOHAN", made, {}, {rent}, false));
    ASSERT_NO_FATAL_FAILURE(storeIpdBill("1", "SUNITA", made, made, {rent, ecg}, true));
    ASSERT_NO_FATAL_FAILURE(storeIpdBill("2", "MOHAN", made, {}, {rent, ecg}, true));
    // RAVI's bill "so far", changed today when he left.
    ASSERT_NO_FATAL_FAILURE(storeIpdBill("3", "RAVI", made, {}, {rent}, false));
    ASSERT_NO_FATAL_FAILURE(storeIpdBill("3", "RAVI", made, today, {rent, ecg}, true));

    const QString madeText = made.toString("dd-MM-yyyy");
    const QString admitted = made.addDays(-2).toString("dd-MM-yyyy");
    ASSERT_TRUE(p.choose({"RPT", "EMPM"}));
    typeRegisterPeriod(made, today);
    auto* reg = static_cast<FRMSLR*>(forms().loaded("FRMSLR"));
    ASSERT_NE(reg, nullptr);
    QStringList rows;
    for (int r = 0; r < 6; ++r)
        rows << gridRow(reg->MF2, r).mid(1, 7).join('|');
    // A bill's own row shows its discharge as it stood that day, as its changes' rows do:
    // SUNITA's, none for MOHAN, still in the ward, and none for RAVI on the day he was
    // still there, his discharge on today's change.
    const QString todayText = today.toString("dd-MM-yyyy");
    EXPECT_EQ(rows, (QStringList{madeText + "|" + admitted + "|1|SUNITA|1||1,000.00",
                                 "|" + admitted + "|2|MOHAN|2||1,000.00",
                                 "|" + admitted + "|3|RAVI|3||1,000.00",
                                 madeText + "|" + admitted + "|1|CHANGED SUNITA|1|250.00|",
                                 "|" + admitted + "|2|CHANGED MOHAN|2|250.00|",
                                 todayText + "|" + admitted + "|3|CHANGED RAVI|3|250.00|"}))
        << "heads: " << headings(reg->MF2).join('|').toStdString();
}

// A patient's name typed in Hindi reads in the OPD register's grid; and every grid and list
// of the screens a clerk opens (the entry grid of a bill, its small grids and pick lists, a
// report's grid, the payroll's data grid) draws the Indian scripts.
TEST(Registers, ANameInAnIndianScriptIsDrawnInEveryGridAndList)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    const QString hindi = QString::fromUtf8("\u0930\u093e\u092e \u0915\u0941\u092e\u093e\u0930");
    putNamed("SCHEEM", {{"SG_NAME", QStringLiteral("ECG")}, {"RPT_V", 0}});
    putNamed("SALES", {{"BILL_NO", 9}, {"BILL_DT", today}, {"WT_NAME", hindi}, {"ITEM", QStringLiteral("ECG")},
                       {"AMOUNT", 150}});

    auto* reg = openOpdRegister(p, today, today);
    ASSERT_NE(reg, nullptr);
    ASSERT_EQ(gridRow(reg->MF2, 0).value(2), hindi);
    EXPECT_EQ(undrawn(reg->MF2->font(), hindi), QStringList());

    for (const QStringList& path : {QStringList{"SAL", "Bill", "BLAD"}, {"MAST", "ACCA", "ACLISTA"}, {"PAYR", "SSHEET"}})
        EXPECT_TRUE(p.choose(path)) << path.join(" > ").toStdString();
    QStringList kinds, faults;
    for (const char* name : {"FRMSLR4", "FRMNKOTO", "FRMACLISTN", "ssheet"}) {
        const Form* f = forms().loaded(QLatin1String(name));
        ASSERT_NE(f, nullptr) << name;
        for (const QAbstractItemView* view : f->findChildren<QAbstractItemView*>()) {
            kinds << QLatin1String(view->metaObject()->className());
            for (const QString& fault : undrawn(view->font(), hindi))
                faults << QStringLiteral("%1 %2: %3").arg(QLatin1String(name), view->objectName(), fault);
        }
    }
    for (const char* kind : {"EntryGrid", "ReportGrid", "DataGrid", "QTableWidget", "QListWidget"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind << " is not among the grids looked at";
    EXPECT_EQ(faults, QStringList());
}

// The sale register's BILL WISE DETAILS opens the OPD register of the period typed on
// the sale register, whatever the date dialog held.
TEST(Registers, BillWiseDetailsOpensTheOpdRegisterOfThePeriodTyped)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    if (today == Program::yearStartOf(today))
        GTEST_SKIP() << "the working year begins today";
    ASSERT_TRUE(p.choose({"RPT", "rptst"}));
    auto* sale = static_cast<FRMREG*>(forms().loaded("frmreg"));
    ASSERT_NE(sale, nullptr);
    Program::activate(sale);
    for (DateBox* box : {sale->txtdt1, sale->TXTDT2}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, today.toString("ddMMyyyy"));
    }
    QTest::mouseClick(sale->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    auto* reg = static_cast<FRMSLR4*>(forms().loaded("FRMSLR4"));
    ASSERT_NE(reg, nullptr);
    const QString day = today.toString("dd/MM/yyyy");
    EXPECT_EQ(reg->LBLHD2->text(), "FROM " + day + " TO " + day);
}
