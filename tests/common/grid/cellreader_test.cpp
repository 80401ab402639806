// The one reader of a typed number: what each kind of cell or box takes and the
// message that refuses the rest.
#include "common/grid/cellreader.h"
#include "db/filemodes.h"
#include "platform/forms/form.h"

#include "platform/forms/datebox.h"
#include "platform/forms/simplecombo.h"
#include "qtprint.h"
#include "testenv.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using cellreader::Typed;

TEST(CellReader, ReadsExactlyOrRefusesNamingTheTextAndTheBox)
{
    struct Case
    {
        const char* text;
        Typed how;
        double value;
        QString refusal;
    };
    const QString NotAnAmount = QStringLiteral("RATE \"%1\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD");
    const QList<Case> cases{
        {"", Typed::Unsigned, 0, ""},
        {" 1,250 ", Typed::Unsigned, 1250, ""},
        {"99,99,99,999.00", Typed::Unsigned, 999999999, ""},
        {"99999999999", Typed::Unsigned, 99999999999.0, ""},
        {"1000000000001", Typed::Unsigned, 0, NotAnAmount.arg("1000000000001")},
        {"12x", Typed::Unsigned, 0, NotAnAmount.arg("12x")},
        {"5%", Typed::Unsigned, 0, NotAnAmount.arg("5%")},
        {"5%", Typed::Percent, 5, ""},
        {"2.5 %", Typed::Percent, 2.5, ""},
        {"12x", Typed::Percent, 0, "RATE \"12x\" IS NOT A PERCENT THIS PROGRAM CAN HOLD"},
        {"-500", Typed::Unsigned, 0, "RATE CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN"},
        {"-5%", Typed::Percent, 0, "RATE CANNOT BE BELOW 0: \"-5%\" WAS NOT TAKEN"},
        {"-500", Typed::Signed, -500, ""},
        {"0", Typed::Quantity, 0, "RATE CANNOT BE 0: \"0\" WAS NOT TAKEN"},
        {"0.5", Typed::Quantity, 0.5, ""},
        // Grouped digits are read whole in a quantity as in an amount.
        {"1,250", Typed::Quantity, 1250, ""},
        {"1,23,456.50", Typed::Quantity, 123456.5, ""},
        {"1,2,50", Typed::Quantity, 0, "RATE \"1,2,50\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"},
        // A quantity that is no number is named a quantity, not an amount.
        {"abc", Typed::Quantity, 0, "RATE \"abc\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"},
        // A figure is held to two decimals: a third is refused, never rounded away; a
        // percent keeps every digit typed.
        {"0.125", Typed::Unsigned, 0, "RATE \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS"},
        {"-1,000.005", Typed::Signed, 0, "RATE \"-1,000.005\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS"},
        {"0.125", Typed::Quantity, 0, "RATE \"0.125\" HAS MORE THAN TWO DECIMALS: TYPE AT MOST TWO DECIMALS"},
        {"0.125", Typed::Percent, 0.125, ""},
        {"-0.125", Typed::Figure, -0.125, ""},
        {"0.125", Typed::Factor, 0.125, ""},
        {"-8", Typed::Factor, 0, "RATE CANNOT BE BELOW 0: \"-8\" WAS NOT TAKEN"},
        {"1.15", Typed::Unsigned, 1.15, ""},
        {"1,250.50", Typed::Unsigned, 1250.5, ""},
        {"99999999999.99", Typed::Unsigned, 99999999999.99, ""},
        // A bill's own payment is whole rupees: paise are refused with the reason, a
        // third decimal too, never rounded to the rupee.
        {"1,00,000", Typed::Payment, 100000, ""},
        {"1,200.00", Typed::Payment, 1200, ""},
        {"1,251.50", Typed::Payment, 0, "RATE \"1,251.50\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES"},
        {"0.01", Typed::Payment, 0, "RATE \"0.01\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES"},
        {"100.005", Typed::Payment, 0, "RATE \"100.005\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES"},
        {"-5", Typed::Payment, 0, "RATE CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
        {"99999999999", Typed::Payment, 99999999999.0, ""},
        {"12,000", Typed::Rupees, 12000, ""},
        {"12,000.50", Typed::Rupees, 0, "RATE \"12,000.50\" HAS PAISE: IT IS HELD IN WHOLE RUPEES"},
        // A figure that is no money: a number beyond what the program holds is named too
        // large, not said to be no number.
        {"9999999999999.99", Typed::Figure, 0, "RATE \"9999999999999.99\" IS TOO LARGE A NUMBER FOR THIS PROGRAM"},
        {"-1,00,00,00,00,00,000", Typed::Figure, 0, "RATE \"-1,00,00,00,00,00,000\" IS TOO LARGE A NUMBER FOR THIS PROGRAM"},
        {"1,2,50", Typed::Figure, 0, "RATE \"1,2,50\" IS NOT A NUMBER"},
        {"12x", Typed::Count, 0, "RATE \"12x\" IS NOT A NUMBER"},
        {"99999999999999", Typed::Count, 0, "RATE \"99999999999999\" IS TOO LARGE A NUMBER FOR THIS PROGRAM"},
        // Digits, grouping and one point: an exponent is no figure in any kind of box.
        {"1e3", Typed::Unsigned, 0, NotAnAmount.arg("1e3")},
        {"1e3", Typed::Percent, 0, "RATE \"1e3\" IS NOT A PERCENT THIS PROGRAM CAN HOLD"},
        {"1E3", Typed::Figure, 0, "RATE \"1E3\" IS NOT A NUMBER"},
        {"1e20", Typed::Figure, 0, "RATE \"1e20\" IS NOT A NUMBER"},
        {"2d2", Typed::Count, 0, "RATE \"2d2\" IS NOT A NUMBER"},
        // A count of days is no amount: a half day is one, a text that reads none is no
        // number of days.
        {"12.5", Typed::Days, 12.5, ""},
        {"x", Typed::Days, 0, "RATE \"x\" IS NOT A NUMBER OF DAYS"},
        {"1.125", Typed::Days, 0, "RATE \"1.125\" HAS MORE THAN TWO DECIMALS: TYPE AT MOST TWO DECIMALS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const cellreader::Reading r = cellreader::read(QString::fromLatin1(c.text), QStringLiteral("RATE"), c.how);
        EXPECT_EQ(r.refusal, c.refusal);
        // A refused text has no figure: its refusal comes in its place.
        const Result<double> f = r.figure();
        EXPECT_EQ(f.ok(), c.refusal.isEmpty());
        if (f.ok()) {
            EXPECT_DOUBLE_EQ(*f, c.value);
        } else {
            EXPECT_EQ(f.error(), c.refusal);
        }
    }
}

// A document value's figure keeps its sign and every digit, a "%" after a rate read;
// what is no number is refused naming the text as it stands.
TEST(CellReader, AValuesFigureKeepsItsSignAndIsRefusedAsTyped)
{
    const struct
    {
        const char* text;
        bool percentSign;
        double value;
        const char* refusal;
    } cases[] = {
        {"-250.005", false, -250.005, ""},
        {"-5%", true, -5, ""},
        {" 18 % ", true, 18, ""},
        {"5%", false, 0, "CGST \"5%\" IS NOT A NUMBER"},
        {"12x%", true, 0, "CGST \"12x%\" IS NOT A NUMBER"},
        {"", true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const cellreader::Reading r = cellreader::readFigure(QString::fromLatin1(c.text), QStringLiteral("CGST"), c.percentSign);
        EXPECT_EQ(r.refusal, QLatin1String(c.refusal));
        if (r.ok()) {
            EXPECT_DOUBLE_EQ(*r.figure(), c.value);
        } else {
            EXPECT_FALSE(r.figure().ok());
        }
    }
}

// Every box says the kind it was declared with, which is how a walk of a screen tells
// what each box must take: a number box its reader's, a date box and a combo's box by
// their class, any other box its mark; a box declared nothing says nothing.
TEST(CellReader, EveryBoxSaysTheKindItWasDeclaredWith)
{
    QWidget screen;
    auto* undeclared = new QLineEdit(&screen);
    auto* amount = new QLineEdit(&screen);
    cellreader::readsNumber(amount, QStringLiteral("AMOUNT"));
    auto* year = new QLineEdit(&screen);
    cellreader::marksNumber(year, QStringLiteral("year"), QStringLiteral("YEAR"));
    auto* name = new QLineEdit(&screen);
    cellreader::marksText(name, cellreader::Plain::Text);
    auto* number = new QLineEdit(&screen);
    cellreader::marksText(number, cellreader::Plain::Code);
    auto* party = new QLineEdit(&screen);
    cellreader::marksText(party, cellreader::Plain::Choice);
    auto* typedDate = new QLineEdit(&screen);
    cellreader::marksText(typedDate, cellreader::Plain::Date);
    auto* date = new DateBox(&screen);
    auto* combo = new SimpleCombo(&screen);

    const std::pair<QLineEdit*, const char*> cases[] = {
        {undeclared, ""},    {amount, "amount"},   {year, "year"},       {name, "text"},
        {number, "code"},    {party, "choice"},    {typedDate, "date"},  {date, "date"},
        {combo->findChild<QLineEdit*>(), "choice"},
    };
    for (const auto& [box, kind] : cases)
        EXPECT_EQ(cellreader::declaredKind(box), QLatin1String(kind)) << kind;
}

// A gathering takes a box's text only through the reader of the kind the box declares:
// a text, code, choice or date box by readText, a number box by boxReading. Any other
// pairing is the program's own fault, whatever the box holds: it is said naming the form
// and the box, kept in the log, and nothing of the box is taken.
TEST(CellReader, ABoxReadByTheReaderOfAnotherKindIsSaidAndTakesNothing)
{
    TestEnv env;
    // The harness fails a test in which such a fault is shown or logged; here it is the
    // subject.
    env.msgs.whileShown = nullptr;
    env.allowProgramFaults();
    Form form(QStringLiteral("FRMTEST"), Form::Kind::TopLevel);
    auto box = [&form](const char* name, const std::function<void(QLineEdit*)>& declare) {
        auto* b = new QLineEdit(&form);
        b->setObjectName(QLatin1String(name));
        if (declare)
            declare(b);
        b->setText(QStringLiteral("12x"));
        return b;
    };
    QLineEdit* name = box("TXTNAME", [](QLineEdit* b) { cellreader::marksText(b, cellreader::Plain::Text); });
    QLineEdit* code = box("TXTCODE", [](QLineEdit* b) { cellreader::marksText(b, cellreader::Plain::Code); });
    QLineEdit* amount = box("TXTAMT", [](QLineEdit* b) { cellreader::readsNumber(b, QStringLiteral("AMOUNT")); });
    QLineEdit* year = box("TXTYR", [](QLineEdit* b) { cellreader::marksNumber(b, "year", QStringLiteral("YEAR")); });
    QLineEdit* bare = box("TXTBARE", nullptr);
    auto* date = new DateBox(&form);
    date->setObjectName(QStringLiteral("TXTDT"));

    const struct
    {
        QLineEdit* box;
        bool asText; // read by readText, else by boxReading
        const char* fault; // empty: the text is taken
    } cases[] = {
        {name, true, ""},
        {code, true, ""},
        {date, true, ""},
        {amount, false, ""},
        {year, false, ""},
        {amount, true, "PROGRAM FAULT: FRMTEST READS TXTAMT AS TEXT, BUT IT IS DECLARED AMOUNT"},
        {year, true, "PROGRAM FAULT: FRMTEST READS TXTYR AS TEXT, BUT IT IS DECLARED YEAR"},
        {bare, true, "PROGRAM FAULT: FRMTEST READS TXTBARE AS TEXT, BUT IT IS DECLARED NOTHING"},
        {name, false, "PROGRAM FAULT: FRMTEST READS TXTNAME AS A FIGURE, BUT IT IS DECLARED TEXT"},
        {bare, false, "PROGRAM FAULT: FRMTEST READS TXTBARE AS A FIGURE, BUT IT IS DECLARED NOTHING"},
    };
    for (const auto& c : cases) {
        env.msgs.clear();
        const QString fault = QLatin1String(c.fault);
        if (c.asText) {
            EXPECT_EQ(cellreader::readText(c.box), fault.isEmpty() ? c.box->text() : QString()) << c.fault;
        } else {
            // "12x" is no figure by any box's reader: refused, quoted as typed, never 12.
            const cellreader::Reading r = cellreader::boxReading(c.box);
            EXPECT_FALSE(r.ok()) << c.fault;
            EXPECT_FALSE(r.figure().ok()) << c.fault;
            EXPECT_EQ(r.typed, c.box->text()) << c.fault;
        }
        EXPECT_EQ(env.msgs.texts(), fault.isEmpty() ? QStringList() : QStringList{fault});
    }
    // A number box reads by its own rule, the words naming it: "1,250" is 1250; a sign
    // is refused where the box takes none; a year box keeps its figure.
    env.msgs.clear();
    amount->setText(QStringLiteral("1,250"));
    EXPECT_EQ(*cellreader::boxReading(amount).figure(), 1250);
    amount->setText(QStringLiteral("-5"));
    EXPECT_EQ(cellreader::boxReading(amount).refusal, cellreader::read("-5", "AMOUNT").refusal);
    EXPECT_NE(cellreader::boxReading(amount).refusal, QString());
    year->setText(QStringLiteral("2025"));
    EXPECT_EQ(*cellreader::boxReading(year).figure(), 2025);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    QFile log(filemodes::logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    for (const auto& c : cases)
        EXPECT_TRUE(!*c.fault || logged.contains(QLatin1String(c.fault))) << c.fault;
}

} // namespace
