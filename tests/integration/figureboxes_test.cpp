// The figure boxes of the registration screen, the lab bill, the item master (price,
// rates, units factor), the sundry master (its value as a percentage and, the effect set
// by keys, as an amount) and the clear-data form, opened as the menu (or the service
// panel) opens them and typed into by keys: each edge text is refused at Enter in its
// box by a message naming the box and the text, with the keyboard kept there and
// nothing stored, or read exactly.
#include "common/firm/appstate.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/schema.h"
#include "db/installsettings.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "settings/frmsadm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// An edge text and what its box says at Enter: the refusal (made of the box's name and
// the text), or nothing for a text read as it stands.
struct Edge
{
    const char* typed;
    std::function<QString(const QString& what, const QString& typed)> refusal;
};

const auto noAmount = [](const QString& what, const QString& typed) { return money::refusal(what, typed); };
const auto noPercent = [](const QString& what, const QString& typed) {
    return QStringLiteral("%1 \"%2\" IS NOT A PERCENT THIS PROGRAM CAN HOLD").arg(what, typed);
};
const auto belowZero = [](const QString& what, const QString& typed) { return money::belowZeroRefusal(what, typed); };
const auto pastThePaisa = [](const QString& what, const QString& typed) {
    return money::beyondThePaisaRefusal(what, typed);
};

// An amount's box: grouped digits read whole, no sign, no third decimal.
const Edge amountEdges[] = {
    {"12x", noAmount}, {"-5", belowZero}, {"1,250", nullptr}, {"99999999999", nullptr}, {"0.125", pastThePaisa}};
// A whole number's box that holds no money (a bed): no sign, no decimals, and a text
// that is no number refused as no number.
const auto noNumber = [](const QString& what, const QString& typed) {
    return QStringLiteral("%1 \"%2\" IS NOT A NUMBER").arg(what, typed);
};
const auto notWhole = [](const QString& what, const QString& typed) {
    return QStringLiteral("%1 \"%2\" IS NOT A WHOLE NUMBER").arg(what, typed);
};
const Edge wholeNumberEdges[] = {{"12x", noNumber}, {"-5", belowZero}, {"1,250", nullptr}, {"0.125", notWhole}};
// A percent's box: as an amount's, but every decimal typed kept.
const Edge percentEdges[] = {
    {"12x", noPercent}, {"-5", belowZero}, {"1,250", nullptr}, {"99999999999", nullptr}, {"0.125", nullptr}};

qint64 rowsStored(Program& p)
{
    qint64 n = 0;
    for (const QString& table : p.env.db().tables()) {
        QSqlQuery q(p.env.db());
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) && q.next())
            n += q.value(0).toLongLong();
    }
    return n;
}

// Each edge text typed over the box (Tab brings the keyboard to it), then Enter. A box
// the program writes back once it reads (`writtenBack`) shows a figure it took in the
// one money text; any other box keeps the text as typed.
template <size_t N>
void typeEdges(Program& p, QLineEdit* box, const QString& what, const Edge (&edges)[N], bool writtenBack = false)
{
    for (const Edge& e : edges) {
        const QString typed = QLatin1String(e.typed);
        SCOPED_TRACE(box->objectName().toStdString() + " " + e.typed);
        ASSERT_TRUE(tabTo(box));
        const qint64 before = rowsStored(p);
        p.env.msgs.clear();
        typeOver(box, typed);
        pressEnter(box);
        settle();
        if (e.refusal) {
            EXPECT_EQ(p.env.msgs.texts(), QStringList{e.refusal(what, typed)});
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), typed);
        } else {
            EXPECT_EQ(p.env.msgs.texts(), QStringList());
            EXPECT_NE(QApplication::focusWidget(), box) << "Enter goes on from a figure taken";
        }
        const std::optional<double> read = money::typed(typed);
        EXPECT_EQ(box->text(), writtenBack && !e.refusal && read ? numtext::moneyText(*read) : typed);
        EXPECT_EQ(rowsStored(p), before);
    }
    // The box is left empty for the next one's texts.
    ASSERT_TRUE(tabTo(box));
    typeOver(box, QString());
}

template <class F>
F* chosen(Program& p, const QStringList& path, const char* name)
{
    EXPECT_TRUE(p.choose(path));
    settle();
    auto* f = static_cast<F*>(forms().loaded(QLatin1String(name)));
    if (f)
        Program::activate(f);
    settle();
    return f;
}

class FigureBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.start();
        ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
        settle();
    }
    QLineEdit* box(Form* f, const char* name) const
    {
        auto* b = f->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    Program p{{}, Program::FirstStart::Kept};
};

TEST_F(FigureBoxes, TheRegistrationScreensBedAndAdvance)
{
    Form* f = chosen<Form>(p, {"MAST", "AGR", "ACAD"}, "FRMAC");
    ASSERT_NE(f, nullptr);
    typeEdges(p, box(f, "TXTROLL"), "BED", wholeNumberEdges);
    typeEdges(p, box(f, "txthper"), "ADVANCE", amountEdges);
}

TEST_F(FigureBoxes, TheLabBillsDiscountChargeAndPayment)
{
    Form* f = chosen<Form>(p, {"SAL", "LABBILL"}, "FRMBILL");
    ASSERT_NE(f, nullptr);
    // Each amount taken is written back in the one money text, as the bills' payments are.
    // The discount of a bill with no test yet takes none above its total of 0.
    const auto aboveTotal = [](const QString&, const QString& typed) {
        return QStringLiteral("THE DISCOUNT %1 IS MORE THAN THE TOTAL 0.00 OF THE TESTS: TYPE A DISCOUNT UP TO 0.00")
            .arg(numtext::moneyText(*money::typed(typed)));
    };
    const Edge discountEdges[] = {
        {"12x", noAmount}, {"-5", belowZero}, {"1,250", aboveTotal}, {"99999999999", aboveTotal}, {"0.125", pastThePaisa}};
    typeEdges(p, box(f, "txtdisp"), "DISCOUNT", discountEdges, true);
    typeEdges(p, box(f, "TXTCOL_CH"), "COLLECTION CHARGE", amountEdges, true);
    typeEdges(p, box(f, "txtpay"), "AMOUNT PAID", amountEdges, true);
}

TEST_F(FigureBoxes, TheItemMastersPriceAndRatesAndAnItemSavedAtThePriceTyped)
{
    Form* f = chosen<Form>(p, {"MAST", "CS", "CSAD"}, "FRMSC");
    ASSERT_NE(f, nullptr);
    typeEdges(p, box(f, "txtpr"), "PRICE", amountEdges);
    // A rate is a percent from 0 to 100: past it the box refuses it too.
    const Edge rateEdges[] = {{"12x", noPercent},
                              {"-5", belowZero},
                              {"0.125", nullptr},
                              {"1,250",
                               [](const QString& what, const QString& typed) {
                                   return QStringLiteral("%1 \"%2\" IS NOT A PERCENT FROM 0 TO 100: IT WAS NOT TAKEN")
                                       .arg(what, typed);
                               }}};
    typeEdges(p, box(f, "txttx"), "TAX", rateEdges);
    typeEdges(p, box(f, "TXTCGST"), "CGST %", rateEdges);
    // The factor between the units is no money: every decimal typed kept, and a text
    // that is no number refused as no number.
    const Edge factorEdges[] = {
        {"12x", noNumber}, {"-5", belowZero}, {"1,250", nullptr}, {"99999999999", nullptr}, {"0.125", nullptr}};
    typeEdges(p, box(f, "TXTDCNVF"), "ALT. UNITS PER UNIT", factorEdges);
    // TAX's Enter proposed its halves; with TAX left empty the split goes too.
    ASSERT_TRUE(tabTo(box(f, "TXTSGST")));
    typeOver(box(f, "TXTSGST"), QString());

    // A grouped price is stored whole.
    ASSERT_TRUE(tabTo(box(f, "TXTNAME")));
    typeOver(box(f, "TXTNAME"), "X-RAY");
    typeOver(box(f, "txtpr"), "1,250");
    p.env.msgs.clear();
    QTest::mouseClick(f->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.scalar("SELECT PRICE FROM " + schema::quoted(schema::yearName(app().YearCode, QStringLiteral("SCHEEM"))) + " WHERE SG_NAME = 'X-RAY'").toDouble(), 1250.0)
        << p.env.msgs.texts().join(" | ").toStdString();
}

TEST_F(FigureBoxes, TheSundryMastersDefaultValue)
{
    Form* f = chosen<Form>(p, {"MAST", "SNDM", "SDMAD"}, "FRMSUBA");
    ASSERT_NE(f, nullptr);
    // A new sundry is a percentage: its value keeps every decimal.
    typeEdges(p, box(f, "TXTSNDAMT"), "SUNDRY DEFAULT VALUE", percentEdges);
    // An absolute one is an amount, to the paisa: Enter from the type reaches the
    // effect, Space there chooses Absolute, and Enter goes on to the value.
    ASSERT_TRUE(tabTo(box(f, "txtsnd_ty")));
    ASSERT_TRUE(typeIntoFocus("a\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>("Option2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>("Option1"));
    pressEnter(QApplication::focusWidget());
    ASSERT_EQ(QApplication::focusWidget(), box(f, "TXTSNDAMT"));
    typeEdges(p, box(f, "TXTSNDAMT"), "SUNDRY DEFAULT VALUE", amountEdges);
}

TEST_F(FigureBoxes, TheClearDataFormsYearCode)
{
    // Only a supervisor may clear data.
    p.restart();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    settle();
    ASSERT_TRUE(installsettings::setServiceCode("DESK-CODE-0042").ok());
    FRMSADM* panel = p.openServicePanel("DESK-CODE-0042");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Frame1->isVisibleTo(panel)) << p.env.msgs.texts().join(" | ").toStdString();
    QTest::mouseClick(panel->Command2, Qt::LeftButton);
    settle();
    Form* f = forms().loaded(QStringLiteral("FRMCLEAR"));
    ASSERT_NE(f, nullptr) << p.env.msgs.texts().join(" | ").toStdString();
    Program::activate(f);
    // A year code is a whole number: one past any code is refused as no year's code.
    const Edge yearEdges[] = {{"12x", noNumber},
                              {"-5", belowZero},
                              {"0.125", notWhole},
                              {"99999999999",
                               [](const QString& what, const QString& typed) {
                                   return QStringLiteral(
                                              "%1 \"%2\" IS NO YEAR'S CODE: TYPE THE CODE, A WHOLE NUMBER. DATA NOT CLEARED")
                                       .arg(what, typed);
                               }}};
    typeEdges(p, box(f, "TEXTB"), "YEAR CODE", yearEdges);
}

} // namespace
