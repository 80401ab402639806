// The counter sale without a window: the grid's bill lines and totals, the store
// (numbering, save with the table's kitchen orders billed, reload, delete), the words
// and the bill's page on RPTSALES.
#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "db/tx.h"
#include "gridlines.h"
#include "pagecheck.h"
#include "qtprint.h"
#include "yearenv.h"
#include "trading/counter/counter_print.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/kot_print.h"
#include "trading/counter/kot_store.h"
#include "platform/report/fonts.h"
#include "drawnfonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace counter_sale_test {

using namespace trading::counter;

TEST(CounterLines, EveryRowWithAnAmountIsALineAndCountsInTheTotal)
{
    const QList<GridLine> rows{gridLine("TEA", 2, 10, 20, 5),
                              gridLine("BUN", 1, 5, 5),
                              gridLine("", 0, 0, 0),
                              gridLine("", 1, 7, 7, 5),
                              gridLine("CAKE", 1, 30, 0, 5)};
    const QList<SaleLine> lines = trading::counter::linesOf(rows);
    using money::Paise;
    const auto rupees = [](qint64 r) { return Paise::wholeRupees(r); };
    EXPECT_EQ(lines, (QList<SaleLine>{
                         {1, "TEA", 2, money::Paise::fromRupees(10), rupees(20), 5}, {2, "BUN", 1, money::Paise::fromRupees(5), rupees(5), 0}, {4, "", 1, money::Paise::fromRupees(7), rupees(7), 5}}));
    EXPECT_EQ(TOTCAL(lines), (trading::older::LineTotals{rupees(32), rupees(27)}));
    // The taxable total is to the paisa, as the lines are.
    EXPECT_EQ(TOTCAL({{1, "A", 1, money::Paise::fromRupees(10.5), Paise(1050), 5}, {2, "B", 1, money::Paise::fromRupees(0.4), Paise(40), 5}}),
              (trading::older::LineTotals{Paise(1090), Paise(1090)}));
}

TEST(CounterWords, EveryAmountAboveNothingHasWords)
{
    const words::NumberWords w = [](int n) { return n == 7 ? QStringLiteral("Seven") : QStringLiteral("W%1").arg(n); };
    EXPECT_EQ(NTOWORD(0, w), "");
    EXPECT_EQ(NTOWORD(-5, w), "");
    EXPECT_EQ(NTOWORD(7, w), " Seven");
    EXPECT_EQ(NTOWORD(45, w), " W45");
    EXPECT_EQ(NTOWORD(1010, w), "W1 Thousand W10");
    EXPECT_EQ(NTOWORD(100000, w), "W1 lakh");
    EXPECT_FALSE(NTOWORD(10000000, w).isEmpty());
}

class CounterStore : public YearTest
{
protected:
    CounterStore()
    {
        env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 0)");
        env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(4, 'T4', 0)");
        env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAVI')");
    }
    static CounterBill bill(qint64 number, qint64 table, const QList<GridLine>& rows)
    {
        return CounterBill{number, QDate(2024, 5, 6), "11:00:00", table, "RAM", trading::counter::linesOf(rows), {10, 5}};
    }
    Result<qint64> save(const CounterBill& b, qint64 loaded = 0)
    {
        db::Tx tx(env.db());
        const auto n = saveCounterBill(tx, b, billnumber::LoadedFrom(loaded));
        if (n) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return n;
    }
    void openOrder(qint64 kotNo, qint64 table)
    {
        db::Tx tx(env.db());
        trading::kot::KotOrder o{kotNo, QDate(2024, 5, 6), table, "RAVI", "10:00:00", {{1, 11, "TEA", 1, money::Paise::fromRupees(10), money::Paise(1000), 5}}};
        ASSERT_TRUE(trading::kot::saveKot(tx, o, {}));
        ASSERT_TRUE(tx.commit());
    }
    QList<QStringList> lines()
    {
        return env.rows("COUNTER_SALES", {"BILL_NO", "BILL_DT", "TIME", "TBL_NO", "WT_NAME", "SL", "ICODE", "ITEM",
                                          "QTY", "RATE", "AMOUNT", "TAX"});
    }
    QList<QStringList> totals()
    {
        return env.rows("COUNTER_DSALE", {"BILL_NO", "BILL_DT", "TBL_NO", "TIME", "WT_NAME", "gross", "discp",
                                          "discount", "sv_amt", "net_amount"});
    }
};

TEST_F(CounterStore, RowsBelowAGapAreStoredAndSummedAndTheTablesOrdersBilled)
{
    openOrder(1, 3);
    openOrder(2, 4);
    const QList<GridLine> rows{gridLine("TEA", 2, 10, 20, 5), gridLine("BUN", 1, 5, 5), {}, gridLine("CAKE", 1, 30, 30, 5)};
    ASSERT_EQ(save(bill(0, 3, rows)).valueOr(0), 1);
    EXPECT_EQ(lines(), (QList<QStringList>{
                           {"1", "2024-05-06", "11:00:00", "3", "RAM", "1", "0", "TEA", "2", "10", "20", "5"},
                           {"1", "2024-05-06", "11:00:00", "3", "RAM", "2", "0", "BUN", "1", "5", "5", "0"},
                           {"1", "2024-05-06", "11:00:00", "3", "RAM", "4", "0", "CAKE", "1", "30", "30", "5"}}));
    // 55 less 10 % is 49.50; VAT 5 % on the taxable 50 is 2.50; the net 52.00 is 52,
    // rounded once (rounding 49.50 to 50 first charged 53).
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "2024-05-06", "3", "11:00:00", "RAM", "55", "10", "5.5", "2.5", "52"}}));
    EXPECT_EQ(env.rows("KOT", {"KOT_NO", "BILL_NO", "BLR"}), (QList<QStringList>{{"1", "1", "1"}, {"2", "0", "0"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 0);
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 4").toInt(), 1);
}

TEST_F(CounterStore, ABillWithoutALineChangesNothingAndBillsNoOrder)
{
    openOrder(1, 3);
    ASSERT_TRUE(save(bill(0, 0, {gridLine("TEA", 1, 10, 10)})));
    const auto refused = save(bill(1, 3, {gridLine("TEA", 1, 10, 0)}), 1);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.status().error(), NoLineToSave);
    EXPECT_TRUE(refused.status().isRefusal());
    // A discount above the whole total is refused by the store in the box's words.
    CounterBill tooMuch = bill(1, 3, {gridLine("TEA", 1, 10, 10)});
    tooMuch.percents.discount = 150;
    const auto above = save(tooMuch, 1);
    ASSERT_FALSE(above);
    EXPECT_EQ(above.status().error(), "DISC % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL");
    EXPECT_EQ(env.count("COUNTER_SALES"), 1);
    EXPECT_EQ(env.count("COUNTER_DSALE"), 1);
    EXPECT_EQ(env.scalar("SELECT BLR FROM KOT").toInt(), 0);
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 1);
}

TEST_F(CounterStore, AReloadedBillSavedAgainReplacesItsRowsAndANewOneNeverDoes)
{
    ASSERT_EQ(save(bill(0, 0, {gridLine("TEA", 2, 10, 20, 5), gridLine("BUN", 1, 5, 5)})).valueOr(0), 1);
    const auto loaded = loadCounterBill(env.db(), 1);
    ASSERT_TRUE(loaded && loaded->has_value());
    const CounterBill& b = **loaded;
    EXPECT_EQ(b.date, QDate(2024, 5, 6));
    EXPECT_EQ(b.party, "RAM");
    EXPECT_EQ(b.table, 0);
    EXPECT_EQ(b.percents, (trading::older::Percents{10, 5}));
    EXPECT_EQ(b.lines, bill(0, 0, {gridLine("TEA", 2, 10, 20, 5), gridLine("BUN", 1, 5, 5)}).lines);
    // A bill stored before its VAT percent was kept: worked back from its VAT (1 on the
    // taxable 20).
    env.exec("UPDATE COUNTER_DSALE SET vatp = NULL");
    EXPECT_EQ((*loadCounterBill(env.db(), 1))->percents.vat, 5);
    ASSERT_EQ(save(bill(1, 0, {gridLine("TEA", 3, 10, 30, 5)}), 1).valueOr(0), 1);
    EXPECT_EQ(env.count("COUNTER_SALES"), 1);
    EXPECT_EQ(env.count("COUNTER_DSALE"), 1);
    EXPECT_EQ(save(bill(1, 0, {gridLine("OIL", 1, 9, 9)})).valueOr(0), 2);
    EXPECT_EQ(nextNumber(env.db()).valueOr(0), 3);
    EXPECT_FALSE(loadCounterBill(env.db(), 9)->has_value());
}

TEST_F(CounterStore, DeleteCountsTheRowsItRemoved)
{
    ASSERT_TRUE(save(bill(0, 0, {gridLine("TEA", 2, 10, 20, 5)})));
    db::Tx tx(env.db());
    EXPECT_EQ(deleteCounterBill(tx, 1, 4).rows(), 2);
    EXPECT_EQ(deleteCounterBill(tx, 1, 4).rows(), 0);
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(env.count("COUNTER_SALES"), 0);
}

// The page is the bill's: its header, every line, and the footer worked out from the
// lines and percents, the words those of the net it prints.
TEST(CounterPrint, TheBillPagePrintsTheBillsFiguresAndEveryLine)
{
    TestEnv env;
    using money::Paise;
    const CounterBill bill{7, QDate(2024, 5, 6), "11:00:00", 3, "RAM",
                           {{1, "TEA", 2, money::Paise::fromRupees(10), Paise(2000), 5}, {2, "BUN", 1, money::Paise::fromRupees(5), Paise(500), 0},
                            {4, "CAKE", 1, money::Paise::fromRupees(30.25), Paise(3025), 5}},
                           {10, 5}};
    const words::NumberWords w = [](int n) { return QStringLiteral("W%1").arg(n); };
    const auto d = counterBill(bill, w, shopHead(app(), app()));
    ASSERT_TRUE(d);
    const report::PageModel m = d->pages();
    ASSERT_EQ(m.pages.size(), 1);
    // A counter bill is laid out on the receipt printer's 3-inch roll.
    EXPECT_EQ(m.paper.width(), report::Designer::ThreeInchRoll);
    const report::Page& p = m.pages[0];
    // 55.25 less 10 % (5.53) is 49.72; 5 % of the taxable 50.25 is 2.51; 52.23 is 52 net.
    const std::pair<const char*, const char*> captions[] = {
        {"lblkot", "7"},          {"lbldt", "06-05-2024"},    {"LBLtbl", "3"},        {"LBLtm", "11:00:00"},
        {"LBLWT", "RAM"},         {"lbltot", "55.25"},        {"LBLdisp", "Disc.  10 %"}, {"LBLdisam", "5.53"},
        {"LBLTxp", " Vat 5 %"},   {"LBLsvm", "2.51"},         {"LBLnet", "52.00"},
        {"lblnump", "Rupees  W52 only."}};
    for (const auto& [control, text] : captions)
        EXPECT_EQ(p.textsOf(control), QStringList{text}) << control;
    EXPECT_EQ(p.textsOf("Text2"), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(p.textsOf("Text3"), (QStringList{"TEA", "BUN", "CAKE"}));
    EXPECT_EQ(p.textsOf("Text7"), (QStringList{"2", "1", "1"}));
    EXPECT_EQ(p.textsOf("Label7"), QStringList{"Qty."});
    // A table the tables name prints by its name, as the counter shows it.
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'GARDEN', 0)");
    const auto named = counterBill(bill, w, shopHead(app(), app()));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->pages().pages.value(0).textsOf("LBLtbl"), QStringList{"GARDEN"});
}

// The counter's prints carry the firm's lines and phone as the settings give them, and
// the logo only when the settings print one and name its file; the bill draws it.
TEST(CounterPrint, TheShopHeadTakesTheLogoOnlyWhenTheSettingsPrintOne)
{
    TestEnv env;
    FirmTexts firm;
    firm.CompName = QStringLiteral("SUN HOTEL");
    firm.CompAdd2 = QStringLiteral("MAIN ROAD");
    firm.CompAdd5 = QStringLiteral("  12345 ");
    const struct
    {
        int printsLogo;
        const char* file;
        bool logo;
    } cases[] = {{1, "logo.jpg", true}, {0, "logo.jpg", false}, {1, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SettingsState settings;
        settings.Rpt.D_LOGO_P = int16_t(c.printsLogo);
        settings.LogoFile = QLatin1String(c.file);
        const ShopHead shop = shopHead(firm, settings);
        EXPECT_EQ((QStringList{shop.name, shop.address2, shop.phone}), (QStringList{"SUN HOTEL", "MAIN ROAD", "12345"}));
        EXPECT_EQ(shop.logoPath.isEmpty(), !c.logo) << shop.logoPath.toStdString();
        if (c.logo) {
            EXPECT_TRUE(shop.logoPath.endsWith(QStringLiteral("/logo.jpg")));
        }
        const auto d = counterBill({1, QDate(2024, 5, 6), "11:00:00", 0, "RAM", {}, {}}, [](int) { return QString(); }, shop);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->pages().pages.value(0).textsOf("LBLBLHD4"), QStringList{"PHONE : 12345"});
    }
}

// The longest texts a shop gives its counter bill on the 3-inch roll: the firm's full
// name and address, a long item, a party and figures of ten digits; every character
// inside its box and the roll.
TEST(CounterPrint, TheLongestTextsOfAShopStayInTheirBoxesOnTheRoll)
{
    TestEnv env;
    const ShopHead firm{QStringLiteral("SHREE GANESH GENERAL STORES AND SUPPLIERS"),
                        QStringLiteral("SHOP NO. 12, NEW CLOTH MARKET, STATION ROAD"),
                        QStringLiteral("NEAR CLOCK TOWER, MAIN ROAD, NAGPUR 440001"),
                        QStringLiteral("0712-2345678, 9876543210"), QString()};
    // A line of ten digits: 99,99,99,999.99 taxed at 12 %, 10 % off and 5 % VAT.
    const CounterBill bill{1234567,
                           QDate(2026, 12, 18),
                           "11:00:00",
                           12,
                           "RAMESHWAR PRASAD CHATURVEDI",
                           {{1, "COLD DRINK 600ML PET BOTTLE ASSORTED", 12, money::Paise::fromRupees(83333333.33), money::Paise(999999999999), 12}},
                           {10, 5}};
    const auto d = counterBill(bill, [](int) { return QStringLiteral("Seventy Seven"); }, firm);
    ASSERT_TRUE(d);
    EXPECT_EQ(pagecheck::cutOnPages(d->pages()), QStringList());
}

// The font families that draw a text of a page in its control's font, as the engine
// draws it; "[missing]" for a character no font has a glyph for.
QStringList drawingFamilies(const report::Font& font, const QString& text)
{
    QTextLayout layout(text, QFont(report::drawnFamily(font.family)));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    const QStringList installed = QFontDatabase::families();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // A family as the system spells it: a fallback is named as the screens ask for it.
        const QString asked = drawnfonts::familyOf(run);
        const auto spelt = std::find_if(installed.begin(), installed.end(), [&](const QString& f) {
            return f.compare(asked, Qt::CaseInsensitive) == 0;
        });
        const QString family = spelt == installed.end() ? asked : *spelt;
        if (!families.contains(family))
            families << family;
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                families << QStringLiteral("[missing]");
    }
    return families;
}

// An item named in Devanagari prints on the roll and on the kitchen ticket as it is
// stored, drawn by the families the program installs (Liberation for the layouts'
// Arial, Lohit for the script), no character left without a glyph.
TEST(CounterPrint, AnItemNamedInHindiPrintsAsStoredInTheInstalledFonts)
{
    TestEnv env;
    const QString name = QStringLiteral("चाय स्पेशल");
    const auto roll = counterBill(
        {1, QDate(2024, 5, 6), "11:00:00", 0, "RAM", {{1, name, 2, money::Paise::fromRupees(15), money::Paise(3000), 0}}, {}},
        [](int n) { return QString::number(n); }, shopHead(app(), app()));
    const kot::KotOrder order{1, QDate(2024, 5, 6), 3, "RAVI", "10:30:00", {{1, 11, name, 2, money::Paise::fromRupees(15), money::Paise(3000), 0}}};
    const auto ticket = kot::ticket(order, shopHead(app(), app()));
    ASSERT_TRUE(roll);
    ASSERT_TRUE(ticket);
    const QStringList installed = QFontDatabase::families();
    for (const auto& [page, control] : {std::pair{roll->pages(), "Text3"}, {ticket->pages(), "Text2"}}) {
        SCOPED_TRACE(control);
        const QList<report::PageItem> items = page.pages.value(0).itemsOf(QLatin1String(control));
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].text, name);
        EXPECT_TRUE(installed.contains(report::drawnFamily(items[0].font.family)));
        EXPECT_EQ(drawingFamilies(items[0].font, name), QStringList{"Lohit Devanagari"});
    }
}

} // namespace counter_sale_test
