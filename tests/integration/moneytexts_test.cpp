// Money is shown in one text on every screen: Indian grouping, two decimals, a sign below
// 0 (numtext::moneyText, through wholefigure::money on a label or a box). A library that
// writes a figure with a fixed number of decimals of its own (QString::number(v, 'f', 2),
// arg(v, 0, 'f', 2), QLocale::toString(v, 'f', 2), a printf's %.2f), or money in the
// plain or the western text of src/core (money::plainText, numtext::hashesText), shows
// money in another text, so none may stand outside the number texts of src/core, but
// where a row below names the line and why it stands. The libraries are read from the build's own lists,
// so a new file is covered when it is added.
#include "screensources.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression& fixedDecimals()
{
    static const QRegularExpression rule(QStringLiteral(
        R"((QString::number\s*\([^;]*,\s*'f'|\.arg\s*\([^;]*,\s*\d+\s*,\s*'f'|toString\s*\([^;]*,\s*'f'|)"
        R"(printf\s*\([^;]*%[-+ 0#]*\d*\.\d*[fF]|\bmoney::plainText\s*\(|\bhashesText\s*\())"));
    return rule;
}

// A line that writes fixed decimals and is no money on a screen: its file, a piece of the
// line that finds it, and the reason.
struct Kept
{
    const char* file;
    const char* line;
    const char* reason;
};
const Kept kept[] = {
    {"platform/report/report.cpp", "withThousands(QString::number(d, 'f', decimals))",
     "a print's field in its layout's own pattern: prints keep their layouts' formats"},
    {"hospital/registers/bill_register.cpp", "QString::number(money::round(amount), 'f', 2)",
     "the register's figure as the workbook and the register's story take it; its grid shows the one money text"},
    {"common/billfoot/billfoot.cpp", "QString::number(value, 'f', 2)",
     "the \"######.00\" pattern of the lab bill's print"},
    {"trading/bill/bill_lines.cpp", "QString::number(value, 'f', 4)", "a quantity or a rate to four places, no money"},
    {"masters/trading/frmsc.cpp", "'f', QLocale::FloatingPointShortest",
     "an item's stored price, tax or stock with every digit it holds, so an UPDATE writes it back"},
    {"trading/registers/register_department.cpp", "toString(double(total), 'f', 2)",
     "the department register's printed totals, in its layout's pattern"},
    {"hospital/receipts/receipt_print.cpp", "numtext::hashesText(total)",
     "the receipt print's \"Rs.1,500.00/=\" line, in its layout's pattern"},
    {"hospital/opd/other_charges.cpp", "numtext::hashesText(p.total.rupees())",
     "the other charges print's total, in its layout's pattern"},
    {"hospital/opd/other_charges.cpp", "numtext::hashesText(*paid)",
     "the other charges print's payment, in its layout's pattern"},
    {"hospital/opd/opd_search.cpp", "numtext::hashesText(qty.toDouble())", "a quantity, no money"},
    {"accounts/lists/bill_list.cpp", "numtext::hashesText(", "a line's quantity, no money"},
    {"masters/trading/item_list.cpp", "numtext::hashesText(", "an item's tax percent, no money"},
    {"trading/vat/vat_bill.cpp", "numtext::hashesText(f.", "the VAT invoice print's footer figures, in its layout's "
                                                            "pattern; the screen shows them in the one money text"},
    {"trading/vat/vat_print.cpp", "numtext::hashesText(t.", "the VAT invoice print's tax and freight, in its "
                                                             "layout's pattern"},
    {"trading/bill/bill_postings.cpp", "Refusal(QStringLiteral(", "a store's refusal, quoting the figure it was handed"},
    {"payroll/employees/emp_master.cpp", "money::plainText(*figure.value)",
     "a store's refusal, quoting the figure it was handed"},
    {"accounts/master/account.cpp", "money::plainText(*balance.value)",
     "a refusal's quote of a balance read from a number, not typed; the master shows a stored balance in the one "
     "money text"},
};

// Each statement of `text`, its comments cut, joined over the lines it takes: the line it
// starts on, and its text. A line whose code ends in no `;`, `{`, `}` or `:` goes on to the
// next (up to a few lines), so that a call split over lines is read whole.
QList<QPair<int, QString>> statements(const QString& text)
{
    QList<QPair<int, QString>> out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    constexpr int LongestStatement = 12;
    for (int i = 0; i < lines.size(); ++i) {
        QString joined;
        int last = i;
        for (; last < lines.size() && last < i + LongestStatement; ++last) {
            const QString code = lines[last].section(QStringLiteral("//"), 0, 0).trimmed();
            if (code.startsWith(QLatin1Char('#')) && last == i)
                break;
            joined += QLatin1Char(' ') + code;
            if (code.isEmpty() || code.endsWith(QLatin1Char(';')) || code.endsWith(QLatin1Char('{'))
                || code.endsWith(QLatin1Char('}')) || code.endsWith(QLatin1Char(':')))
                break;
        }
        out.append({i + 1, joined});
        // The lines the statement took are read in it; the next statement starts after it.
        i = std::max(i, std::min(last, int(lines.size()) - 1));
    }
    return out;
}

QStringList fixedDecimalLines(const QString& file, const QString& text)
{
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const auto& [line, code] : statements(text)) {
        if (!fixedDecimals().match(code).hasMatch())
            continue;
        const bool isKept = std::any_of(std::begin(kept), std::end(kept), [&](const Kept& k) {
            return file == QLatin1String(k.file) && code.contains(QLatin1String(k.line));
        });
        if (!isKept)
            found << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(lines[line - 1].trimmed());
    }
    return found;
}

TEST(MoneyTexts, TheRuleFindsEveryFixedDecimalTextAndPassesTheOneMoneyText)
{
    const struct
    {
        const char* line;
        bool found;
    } cases[] = {
        {"LBLDISAMT->setText(QString::number(discount.rupees(), 'f', 0));", true},
        {"return QString::number( v , 'f' , 2);", true},
        {"msg = QStringLiteral(\"%1 paid\").arg(amount, 0, 'f', 2);", true},
        {"t = QLocale(QLocale::English).toString(total, 'f', 2);", true},
        {"t = QString::asprintf(\"%.2f\", total);", true},
        {"row[6] = money::plainText(l->amounts[at]);", true},
        {"put(\"LBLnet\", numtext::hashesText(f.footer.net.rupees()));", true},
        {"wholefigure::money(TXTPRICE, money::Paise::fromRupees(price));", false},
        {"wholefigure::money(LBLDISAMT, discount);", false},
        {"TXTQTY->setText(QString::number(qty));", false},
        {"row << QString::number(v, 'g', 15);", false},
        {"// QString::number(v, 'f', 2) would drop the grouping", false},
        // A call split over lines is read whole.
        {"lbltot->setText(QStringLiteral(\"%1\").arg(total,\n                                      0,\n                                      'f', 2));", true},
        {"lbltot->setText(QString::number(total.rupees(),\n                                  'f', 2));", true},
        {"const QString t = QString::asprintf(\n    \"%.2f\", v);", true},
        {"TXTQTY->setText(QString::number(qty,\n                                 'g', 15));", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!fixedDecimalLines(QStringLiteral("f.cpp"), QLatin1String(c.line)).isEmpty(), c.found) << c.line;
}

TEST(MoneyTexts, NoLibraryWritesAFigureWithDecimalsOfItsOwn)
{
    const QStringList files = screensources::files();
    ASSERT_GT(files.size(), 100);
    ASSERT_TRUE(files.contains(QStringLiteral("hospital/ipd/frmnkot_bill.cpp")));
    QStringList found;
    for (const QString& file : files)
        if (!file.startsWith(QLatin1String("core/")))
            found << fixedDecimalLines(file, screensources::readAll(screensources::root().filePath(file)));
    // A kept line that is gone takes its row with it.
    for (const Kept& k : kept) {
        const QString text = screensources::readAll(screensources::root().filePath(QLatin1String(k.file)));
        EXPECT_TRUE(text.contains(QLatin1String(k.line))) << k.file << ": no line holds " << k.line
                                                          << " any more: take its row out";
    }
    EXPECT_TRUE(found.isEmpty()) << "money written in a text of its own, not the one money text:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
