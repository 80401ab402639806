// A figure is read only through a reader that refuses what it cannot read. A rule that
// turns an unreadable text into 0 (an optional figure's `value_or(0)`, the leading-digits
// reader `numtext::val`, a cell's `numtext::cellValue`, a QString's `toDouble()` with no
// check or with a check whose failure gives 0) stores or shows 0 for "12x" without a
// word, so none of them may stand in the sources of any library: the screens', and the
// value and store libraries the screens hand their texts to. The libraries are read from
// the build's own lists, so a new file is covered when it is added.
#include "screensources.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Rule
{
    const char* name;
    QRegularExpression pattern;
};

const QList<Rule>& zeroRules()
{
    static const QList<Rule> rules{
        {"an optional figure taken as 0", QRegularExpression(QStringLiteral(R"(value_or\(\s*0(\.0*)?\s*\))"))},
        {"the leading-digits reader", QRegularExpression(QStringLiteral(R"(numtext::val\s*\()"))},
        {"a cell's cut-down value", QRegularExpression(QStringLiteral(R"(numtext::cellValue\s*\()"))},
        {"a failed conversion taken as 0",
         QRegularExpression(QStringLiteral(R"(\b\w*[oO]k\w*\s*\?\s*[^?:;]+:\s*0(\.0*)?\s*[;,)}]|)"
                                           R"(if\s*\(\s*!\s*\w*[oO]k\w*\s*\)\s*return\s+0(\.0*)?\s*;)"))},
        {"a text converted unchecked",
         QRegularExpression(
             QStringLiteral(R"((->|\.)text\([^()]*\)(\.trimmed\(\))?\.to(Double|Float|Int|UInt|LongLong|ULongLong)\(\s*\))"))},
    };
    return rules;
}

// Sources below the screens whose reads a rule finds, each with the reason the read
// takes no screen's text as a figure. A row whose file no longer has such a read fails.
const QHash<QString, QString>& storedReads()
{
    static const QHash<QString, QString> rows{
        {QStringLiteral("hospital/admission/admission_search.cpp"),
         QStringLiteral("orders the stored admissions by their stored numbers and finds a bill by a number its list gave")},
        {QStringLiteral("hospital/opd/other_charges.cpp"), QStringLiteral("the payment a stored bill row holds")},
        {QStringLiteral("hospital/registers/bill_register.cpp"),
         QStringLiteral("sums a register column whose cells have no amount until a bill adds one; no text is read")},
        {QStringLiteral("hospital/registers/bill_register_export.cpp"),
         QStringLiteral("a register column without an amount is left out of the sheet; no text is read")},
        {QStringLiteral("payroll/months.cpp"),
         QStringLiteral("a payroll year's text that is no whole number names no year (0): yearAccepted refuses it at the box")},
        {QStringLiteral("payroll/salary/salary_month.cpp"),
         QStringLiteral("the code and year of a stored salary month, written by the program")},
        {QStringLiteral("payroll/salary/salary_row.cpp"),
         QStringLiteral("a salary row's optional stored figure; no text is read")},
        {QStringLiteral("payroll/returns/esi_return.cpp"),
         QStringLiteral("orders the stored employees by their stored insurance numbers")},
        {QStringLiteral("common/document/billload.cpp"),
         QStringLiteral("a stored document's number as the table keeps it; a text that names none is no document")},
        {QStringLiteral("common/document/billnumber.cpp"),
         QStringLiteral("the highest number among the stored documents' numbers")},
        {QStringLiteral("years/year_record.cpp"), QStringLiteral("a year record's optional stored years; no text is read")},
        {QStringLiteral("trading/bill/bill_store.cpp"),
         QStringLiteral("a stored bill's own payment, in whole rupees the store wrote")},
        {QStringLiteral("trading/registers/register_department.cpp"),
         QStringLiteral("the register's stored report percent; the register's settings refuse a typed one that is none")},
        {QStringLiteral("trading/registers/register_reports.cpp"),
         QStringLiteral("the register's stored report percent; the register's settings refuse a typed one that is none")},
        {QStringLiteral("trading/registers/sale_register.cpp"), QStringLiteral("the stored VAT switch of the register's settings")},
        {QStringLiteral("trading/registers/sales_chart.cpp"),
         QStringLiteral("a month without sales on the chart; no text is read")},
        {QStringLiteral("db/rows.cpp"),
         QStringLiteral("a stored column's number for the report engine; the database library is below the cell reader")},
        {QStringLiteral("accounts/vouchers/voucher_entry.cpp"),
         QStringLiteral("a voucher line's amount the grid's reader took, tested above 0 to move it to its side")},
    };
    return rows;
}

// Every line of `text` that a rule finds, as "file:line: rule: the line".
QStringList zeroReads(const QString& file, const QString& text)
{
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
        for (const Rule& r : zeroRules())
            if (r.pattern.match(code).hasMatch())
                found << QStringLiteral("%1:%2: %3: %4").arg(file).arg(i + 1).arg(QLatin1String(r.name),
                                                                                 lines[i].trimmed());
    }
    return found;
}

TEST(ScreenSources, TheRulesFindEveryZeroingReadAndPassTheStrictOnes)
{
    const struct
    {
        const char* line;
        bool found;
    } cases[] = {
        {"b.extra = money::typedUnsigned(box->text()).value_or(0);", true},
        {"const double q = number(t).value_or( 0.0 );", true},
        {"if (numtext::val(text) > 0)", true},
        {"texts << numtext::cellValue(box->text());", true},
        {"const double d = TXTQTY->text().toDouble();", true},
        {"const qint64 n = MF2->text(row, 1).trimmed().toLongLong();", true},
        {"const qint64 n = MF2->text(row, 1).trimmed().toLongLong(&whole);", false},
        {"return ok ? v : 0.0;", true},
        {"const double price = parsed ? n : 0;", false},
        {"const double v = isOk ? *n : 0, w = 1;", true},
        {"if (!ok) return 0;", true},
        {"return ok ? v : std::nullopt;", false},
        {"const auto q = cellreader::readBox(TXTQTY);", false},
        {"return billCellNumber(text).value_or(-1);", false},
        {"CHKESI->setChecked(text(\"esr\").toDouble() > 0); // a stored field, no box", false},
        {"// a text that is no figure would be value_or(0) here", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!zeroReads(QStringLiteral("f.cpp"), QLatin1String(c.line)).isEmpty(), c.found) << c.line;
}

TEST(ScreenSources, NoLibraryReadsAFigureByARuleThatMakesAnUnreadableTextZero)
{
    const QStringList files = screensources::files();
    // The build's lists name the sources of every folder: an empty or short list means
    // the lists were not read. A screen and a value library below it are both read.
    ASSERT_GT(files.size(), 100);
    ASSERT_TRUE(files.contains(QStringLiteral("hospital/opd/frmnkoto.cpp")));
    ASSERT_TRUE(files.contains(QStringLiteral("hospital/lab/lab_bill.cpp")));
    QStringList found;
    for (const QString& file : files) {
        const QStringList reads = zeroReads(file, screensources::readAll(screensources::root().filePath(file)));
        if (storedReads().contains(file))
            EXPECT_FALSE(reads.isEmpty()) << file.toStdString()
                                          << " reads no figure as 0 any more: take its row out of storedReads";
        else
            found << reads;
    }
    for (auto it = storedReads().begin(); it != storedReads().end(); ++it)
        EXPECT_TRUE(files.contains(it.key())) << it.key().toStdString() << " is no source of a library";
    EXPECT_TRUE(found.isEmpty()) << "a figure is read as 0 where it cannot be read:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
