// A figure is read only through a reader that refuses what it cannot read. A rule that
// turns an unreadable text into 0 (an optional figure's `value_or(0)`, the leading-digits
// reader `numtext::val`, a cell's `numtext::cellValue`, a QString's `toDouble()` with no
// check) stores or shows 0 for "12x" without a word, and so does any fallback after a
// conversion that failed, whatever its flag is called: a ternary (`good ? v : 0`), a value
// assigned or returned when the flag says no (`if (!parsed) v = 0;`), an optional
// reading's `value_or`. None of them may stand in the sources of any library: the
// screens', and the value and store libraries the screens hand their texts to. The
// libraries are read from the build's own lists, so a new file is covered when it is
// added. A read that takes no clerk's text is excused by its own line, with its reason.
#include "screensources.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Rule
{
    const char* name;
    QRegularExpression pattern;
};

// Rules a statement shows, over as many lines as it takes.
const QList<Rule>& statementRules()
{
    // A figure handed as the default: a number (0, -1, 1.5), a money amount
    // (`money::Paise()`, `Paise{}`, `Paise(0)`), or none at all.
    static const QString figure = QStringLiteral(
        R"(\s*(?:[-+]?\s*\d[\w.]*|(?:money::)?Paise(?:\s*::\s*\w+)?\s*(?:\(\s*[^()]*\)|\{\s*[^{}]*\})(?:\s*\.\s*\w+\s*\(\s*\))?)\s*\))");
    static const QList<Rule> rules{
        {"an optional figure taken as a figure of its own",
         QRegularExpression(QStringLiteral(R"(\b(?:value_or|valueOr)\s*\()") + figure)},
        {"the leading-digits reader", QRegularExpression(QStringLiteral(R"(numtext::val\s*\()"))},
        {"a cell's cut-down value", QRegularExpression(QStringLiteral(R"(numtext::cellValue\s*\()"))},
        // A figure taken only where the reading declared in the `if` read: a text that
        // does not read leaves what was there.
        {"a figure taken only where it read",
         QRegularExpression(QStringLiteral(
             R"(\bif\s*\(\s*(?:const\s+)?(?:auto|std::optional\s*<[^<>;]*>)\s*&{0,2}\s*(\w+)\s*=\s*(?:numtext::\w+|money::typed\w*|(?<![\w:.>])number)\s*\([^;]*?\)\s*\{?\s*[\w.\->\[\]*]+\s*(?:\+|-|\*)?=\s*\*\s*\1\b)"))},
        {"a text cut down to its digits", QRegularExpression(QStringLiteral(R"(numtext::NUMC\s*\()"))},
        // The C library's and the standard library's readers take the digits a text
        // begins with ("12x" is 12, "x" is 0) and say nothing of the rest.
        {"a reader that takes the leading digits",
         QRegularExpression(QStringLiteral(
             R"((?<![\w.>])(?:std::)?(?:strto(?:d|f|ld|l|ll|ul|ull|imax|umax)|ato(?:f|i|l|ll))\s*\(|\bstd::sto(?:d|f|ld|i|l|ll|ul|ull)\s*\()"))},
        // A result of std::from_chars dropped: the figure it leaves is taken unchecked.
        {"a conversion whose result is dropped",
         QRegularExpression(QStringLiteral(R"((?:^|[;{}])\s*(?:\(\s*void\s*\)\s*)?std::from_chars\s*\()"))},
        {"a text converted unchecked",
         QRegularExpression(
             QStringLiteral(R"((->|\.)text\([^()]*\)(\s*\.\s*trimmed\(\))?\s*\.\s*to(Double|Float|Int|UInt|LongLong|ULongLong)\(\s*\))"))},
        {"a fallback for a number reader that read none",
         QRegularExpression(QStringLiteral(
             R"((numtext::number|money::typed\w*|numtext::to\w+|(?<![\w:.>])number)\s*\([^;]*?\)\s*\.\s*(?:value_or|valueOr)\s*\()"))},
    };
    return rules;
}

// The names a source gives a conversion's outcome, whatever they are called: a flag
// handed by its address at any place in a QString's, QLocale's or QVariant's conversion
// (`toDouble(&good)`, `QLocale().toDouble(text, &good)`), the result of a
// `std::from_chars` (or its error in a structured binding), or an optional reading a
// number reader returned (`const auto n = numtext::number(t)`).
QSet<QString> conversionFlags(const QString& code)
{
    static const QRegularExpression call(QStringLiteral(
        R"(\bto(?:Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)\s*\(((?:[^();]|\((?:[^();]|\([^();]*\))*\))*)\))"));
    static const QRegularExpression address(
        QStringLiteral(R"((?<![&\w)\]])&\s*(\w+(?:\s*(?:\.|->)\s*\w+)*)\s*(?=,|$))"));
    static const QRegularExpression fromChars(QStringLiteral(
        R"(\b(?:auto|std::from_chars_result)\s*&{0,2}\s*(?:(\w+)|\[\s*\w+\s*,\s*(\w+)\s*\])\s*=\s*std::from_chars\s*\()"));
    static const QRegularExpression optional(QStringLiteral(
        R"(\b(?:auto|std::optional\s*<\s*[\w:]+\s*>)\s+(\w+)\s*=\s*(?:numtext::number|money::typed\w*|(?<![\w:])number)\s*\()"));
    QSet<QString> out;
    for (const auto& m : call.globalMatch(code))
        for (const auto& a : address.globalMatch(m.captured(1).trimmed()))
            out.insert(a.captured(1).remove(QRegularExpression(QStringLiteral(R"(\s+)"))));
    for (const QRegularExpression* r : {&fromChars, &optional})
        for (const auto& m : r->globalMatch(code))
            out.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    return out;
}

// The streams a source reads from: a QTextStream or a standard string stream a source
// declares, and the reads from one made in place. A stream's `>>` into a number leaves
// the number as it was (or 0) where the text holds none, and takes "12x" as 12; its
// state is a flag no rule could follow.
QStringList streamReads(const QString& code)
{
    static const QRegularExpression declared(QStringLiteral(
        R"(\b(?:std::)?(?:QTextStream|istringstream|stringstream|wistringstream|istream)\s*&{0,2}\s*(\w+)\s*[({;=])"));
    static const QRegularExpression inPlace(QStringLiteral(
        R"(\b(?:std::)?(?:QTextStream|istringstream|stringstream)\s*(?:\((?:[^()]|\([^()]*\))*\)|\{[^{}]*\})\s*>>)"));
    QStringList out;
    for (const auto& m : inPlace.globalMatch(code))
        out << QString::number(m.capturedStart());
    QSet<QString> names;
    for (const auto& m : declared.globalMatch(code))
        names.insert(m.captured(1));
    for (const QString& n : names) {
        const QRegularExpression read(QStringLiteral(R"((?<![\w.>])%1\s*>>)").arg(QRegularExpression::escape(n)));
        for (const auto& m : read.globalMatch(code))
            out << QString::number(m.capturedStart());
    }
    return out;
}

// The shapes of a fallback after the conversion `flag` names failed, over code that may
// run across lines: a ternary that gives a figure or a name when it failed, an
// assignment or a return of one in the branch that it failed, its `value_or`.
QList<Rule> fallbackRules(const QString& flag)
{
    const QString f = QRegularExpression::escape(flag);
    const QString fallback = QStringLiteral(R"((?:-?\d[\w.]*|[A-Za-z_]\w*))");
    const QString failed = QStringLiteral(
        R"(if\s*\(\s*(?:!\s*%1(?:\.has_value\(\))?|%1(?:\.ec)?\s*!=\s*std::errc\s*(?:\(\s*\)|\{\s*\}))\s*\)\s*\{?\s*)").arg(f);
    return {
        {"a fallback after a failed conversion",
         QRegularExpression(QStringLiteral(R"((?<![\w.>])%1(?:\.has_value\(\))?\s*\?\s*[^?:;]+?:\s*%2\s*[;,)}])")
                                .arg(f, fallback))},
        {"a fallback after a failed conversion",
         QRegularExpression(QStringLiteral(R"(!\s*%1(?:\.has_value\(\))?\s*\?\s*%2\s*:(?!:))").arg(f, fallback))},
        {"a fallback assigned after a failed conversion",
         QRegularExpression(QStringLiteral(R"(%1[\w.\->\[\]*]+\s*=\s*%2\s*;)").arg(failed, fallback))},
        {"a fallback returned after a failed conversion",
         QRegularExpression(
             QStringLiteral(R"(%1return\s+(?!(?:false|true|nullptr)\b)%2\s*;)").arg(failed, fallback))},
        {"a fallback after a failed conversion",
         QRegularExpression(QStringLiteral(R"((?<![\w.>])%1\s*\.\s*value_or\s*\()").arg(f))},
        // Leaving without a word where the conversion failed: what was there, or nothing,
        // stands for the figure that could not be read.
        {"a failed conversion passed over in silence",
         QRegularExpression(QStringLiteral(R"(%1(?:return\s*;|continue\s*;|break\s*;))").arg(failed))},
        // Taking the figure only where it read: a text that does not read adds nothing.
        {"a figure taken only where it read",
         QRegularExpression(
             QStringLiteral(R"(if\s*\(\s*%1(?:\.has_value\(\))?\s*\)\s*\{?\s*[\w.\->\[\]*]+\s*(?:\+|-|\*)?=\s*[^;=]+;)").arg(f))},
    };
}

// Reads below the screens that a rule finds but that take no clerk's text as a figure.
const QList<screensources::ExcusedRead>& storedReads()
{
    static const QList<screensources::ExcusedRead> rows{
        {"hospital/admission/admission_search.cpp", "numtext::val(x.value(QStringLiteral(\"ADNO\"))",
         "orders the stored admissions by their stored numbers"},
        {"hospital/admission/admission_search.cpp", "> numtext::val(y.value(QStringLiteral(\"ADNO\"))",
         "orders the stored admissions by their stored numbers"},
        {"hospital/admission/admission_search.cpp", "numtext::val(opdNo)", "finds a bill by a number its list gave"},
        {"hospital/registers/bill_register.cpp", "cell.value_or(0)",
         "sums a register column whose cells have no amount until a bill adds one; no text is read"},
        {"hospital/registers/bill_register_export.cpp", "b.amounts.value(h).value_or(0)",
         "a register column without an amount is left out of the sheet; no text is read"},
        {"payroll/months.cpp", "const double v = numtext::number(yearText).value_or(0);",
         "a payroll year's text that is no whole number names no year (0): yearAccepted refuses it at the box"},
        {"payroll/months.cpp", "if (!(numtext::number(yearText).value_or(0) > LargestYear))",
         "a payroll year's text that is no whole number names no year (0): yearAccepted refuses it at the box"},
        {"payroll/salary/salary_month.cpp", "numtext::val(codeText)", "the code of a stored salary month, written by the program"},
        {"payroll/salary/salary_month.cpp", "numtext::val(yearText)", "the year of a stored salary month, written by the program"},
        {"payroll/salary/salary_row.cpp", "return c.value_or(0);", "a salary row's optional stored figure; no text is read"},
        {"payroll/returns/esi_return.cpp", "numtext::val(a.insurance) < numtext::val(b.insurance)",
         "orders the stored employees by their stored insurance numbers"},
        {"common/document/billnumber.cpp", "numtext::val(text)", "the highest number among the stored documents' numbers"},
        {"years/year_record.cpp", "y.YEAR1.value_or(0)", "a year record's optional stored first year; no text is read"},
        {"years/year_record.cpp", "y.YEAR2.value_or(0)", "a year record's optional stored second year; no text is read"},
        {"trading/bill/bill_store.cpp", "numtext::toInt32(own.rupees()).value_or(0)",
         "a stored bill's own payment, in whole rupees the store wrote"},
        {"trading/registers/register_department.cpp", "reportPercent(run.percentText).value_or(0)",
         "the register's stored report percent; the register's settings refuse a typed one that is none"},
        {"trading/registers/register_reports.cpp", "reportPercent(run.percentText).value_or(0)",
         "the register's stored report percent; the register's settings refuse a typed one that is none"},
        {"trading/registers/sale_register.cpp", "numtext::toInt16(vat).value_or(0)",
         "the stored VAT switch of the register's settings"},
        {"trading/registers/sales_chart.cpp", "m.amount.value_or(0)", "a month without sales on the chart; no text is read"},
        {"db/rows.cpp", "numtext::number(text).value_or(0.0)",
         "a stored column's number for the report engine; the database library is below the cell reader"},
        {"accounts/vouchers/voucher_entry.cpp", "money::typed(moved).value_or(0)",
         "a voucher line's amount the grid's reader took, tested above 0 to move it to its side"},
        {"trading/registers/gst_register.cpp", "if (const auto n = numtext::number(b.payMode)) {",
         "a stored bill's payment mode code, written by the program; a text names an account"},
        {"settings/settings_store.cpp", "if (auto n = numtext::toInt16(v.toDouble()))",
         "a stored setting's number; a setting that holds none keeps its default, as the settings screens store it"},
        {"db/rows.cpp", "if (const auto v = numtext::toInt16(d))",
         "the narrowest whole-number type a stored double fits; no text is read"},
        {"db/rows.cpp", "} else if (const auto v = numtext::toInt32(d)) {",
         "the narrowest whole-number type a stored double fits; no text is read"},
        {"hospital/receipts/frmnkotr.cpp", "billCellNumber(MF2->text(row, BILL_NO)).value_or(-1)",
         "finds the line whose bill a store's refusal named: a cell that names no bill is no such line"},
        {"trading/counter/fmsale.cpp", "nextNumber(db::data()).valueOr(1)",
         "a proposed number when the stored numbers cannot be read; the save takes the next free number"},
        {"trading/counter/frmprrad.cpp", "m_screen->showNew(n.valueOr(1));",
         "a proposed number when the stored numbers cannot be read; the save takes the next free number"},
        {"schedule/frmremi.cpp", "QString::number(next.valueOr(1))",
         "a proposed number when the stored numbers cannot be read; the save takes the next free number"},
        {"masters/masterform.cpp", "GC = m_bound.nextCode(database()).valueOr(1);",
         "a proposed code when the stored codes cannot be read; the save takes the next free code"},
        {"payroll/salary/salary_row.cpp", "return a.value_or(Paise());",
         "a salary row's optional stored amount; no text is read"},
        {"payroll/salary/salary_row.h", "totalBasic.value_or(money::Paise())",
         "the basic a month pays, of a row whose basic was worked out, or none (0); no text is read"},
        {"accounts/master/account.cpp", "a.OP_BAL.value.value_or(money::Paise())",
         "an account with no opening balance is stored at 0; a typed text that is no amount is refused by the "
         "master's reader before the row is written"},
    };
    return rows;
}

// Every read of `text` that a rule finds, as "file:line: rule: the line".
QStringList zeroReads(const QString& file, const QString& text)
{
    const QString code = screensources::codeOnly(text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QMap<int, QStringList> found;
    const auto lineOf = [&](qsizetype at) { return int(code.left(at).count(QLatin1Char('\n'))) + 1; };
    for (const Rule& r : statementRules())
        for (const auto& m : r.pattern.globalMatch(code))
            found[lineOf(m.capturedStart())] << QLatin1String(r.name);
    for (const QString& at : streamReads(code))
        found[lineOf(at.toLongLong())] << QStringLiteral("a stream read into a figure");
    for (const QString& flag : conversionFlags(code))
        for (const Rule& r : fallbackRules(flag))
            for (const auto& m : r.pattern.globalMatch(code))
                found[lineOf(m.capturedStart())] << QLatin1String(r.name);
    QStringList out;
    for (auto it = found.begin(); it != found.end(); ++it) {
        it.value().removeDuplicates();
        out << QStringLiteral("%1:%2: %3: %4").arg(file).arg(it.key()).arg(it.value().join(QStringLiteral(", ")),
                                                                          lines.value(it.key() - 1).trimmed());
    }
    return out;
}

TEST(ScreenSources, TheRulesFindEveryZeroingReadAndPassTheStrictOnes)
{
    const struct
    {
        const char* code;
        bool found;
    } cases[] = {
        {"b.extra = money::typedUnsigned(box->text()).value_or(0);", true},
        {"const double q = number(t).value_or( 0.0 );", true},
        {"const double q = numtext::number(t).value_or(qty);", true},
        {"if (numtext::val(text) > 0)", true},
        {"texts << numtext::cellValue(box->text());", true},
        {"const double d = TXTQTY->text().toDouble();", true},
        {"const qint64 n = MF2->text(row, 1).trimmed().toLongLong();", true},
        {"const qint64 n = MF2->text(row, 1).trimmed().toLongLong(&whole);", false},
        // A fallback after a conversion that failed, whatever the flag is called and
        // however many lines it takes.
        {"bool ok = false; const double v = t.toDouble(&ok);\nreturn ok ? v : 0.0;", true},
        {"auto num = [](const QString& t) { bool parsed; double v = t.toDouble(&parsed); return parsed ? v : 0.0; };", true},
        {"double priceOf(const QString& t)\n{\n    bool good = false;\n    double v = t.toDouble(&good);\n"
         "    if (!good)\n        v = 0;\n    return v;\n}\n",
         true},
        {"const int n = t.toInt(&whole);\nif (!whole) {\n    return -1;\n}", true},
        {"const int n = t.toInt(&whole);\nif (!whole)\n    n = fallback;", true},
        {"const auto n = numtext::number(t);\nconst double v = n ? *n : 1;", true},
        {"const auto n = numtext::number(t);\nif (!n.has_value())\n    return 0;", true},
        {"const auto n = numtext::number(t);\nreturn n.value_or(previous);", true},
        {"const double v = t.toDouble(&isOk);\nconst double w = !isOk ? 0 : v;", true},
        {"const double v = cell.toDouble(&good);\nif (!good)\n    return;\ntotal += v;", true},
        {"for (const QString& t : texts) {\n    const double v = t.toDouble(&read);\n    if (!read) continue;\n    sum += v;\n}", true},
        {"const qint64 v = t.toLongLong(&whole);\nif (whole)\n    m_total += v;", true},
        {"const auto n = numtext::number(t);\nif (n)\n    line.qty = *n;", true},
        // A flag handed at a later place of the conversion, or a `std::from_chars`
        // result, is a conversion's flag as well.
        {"bool good;\nconst double v = QLocale().toDouble(text, &good);\nif (!good)\n    return 0;", true},
        {"const double v = QLocale::c().toDouble(box->text(), &fine);\nreturn fine ? v : 0.0;", true},
        {"const int n = QLocale(QLocale::English).toInt(t.trimmed(), &whole);\nif (!whole) {\n    n = -1;\n}", true},
        {"const auto v = cell.data(Qt::EditRole).toDouble(&isNumber);\nreturn isNumber ? v : 0;", true},
        {"double v = 0;\nconst auto r = std::from_chars(b, e, v);\nif (r.ec != std::errc())\n    return 0;", true},
        {"auto [end, ec] = std::from_chars(b, e, n);\nif (ec != std::errc{})\n    n = 0;", true},
        // A figure taken only where the reading declared in the `if` read.
        {"if (const auto x = numtext::number(t))\n    v = *x;", true},
        {"if (auto q = money::typed(box->text())) {\n    line.qty += *q;\n}", true},
        // The project's own optional result and any figure as the default.
        {"rate(cellreader::boxReading(txttx), TaxBox).valueOr(0)", true},
        {"a.advance = typedAdvance(txthper).value_or(money::Paise());", true},
        {"return typedPayment().value_or(\n    money::Paise{});", true},
        {"p = reading.valueOr(Paise::fromRupees(0));", true},
        {"const double q = money::typed(t)\n                     .valueOr(qty);", true},
        // A statement over several lines is read whole.
        {"const double d = TXTQTY->text()\n                     .trimmed()\n                     .toDouble();", true},
        {"x = numtext::number(t)\n        .value_or(\n            0);", true},
        {"const QString digits = numtext::NUMC(MF2->text(row, 3));", true},
        // The C and standard library's readers take the digits a text begins with.
        {"c.price = std::strtod(qPrintable(readText(TXT_PR)), nullptr);", true},
        {"const double v = atof(text.toLatin1().constData());", true},
        {"const int n = ::atoi(s);", true},
        {"const double v = std::stod(text.toStdString());", true},
        {"long n = strtol(p, &end, 10);", true},
        // A stream's read into a number, from a stream declared or made in place.
        {"QTextStream in(&text);\ndouble v = 0;\nin >> v;", true},
        {"std::istringstream is(s);\nis >> qty;", true},
        {"std::istringstream(s) >> qty;", true},
        {"QTextStream(&line) >> v;", true},
        // A flag held in a member of a struct, and a std::from_chars result dropped.
        {"struct Read { bool ok; double n; } r;\nr.n = v.toDouble(&r.ok);\nif (!r.ok) r.n = 0;", true},
        {"const double n = cell.toDouble(&read.ok);\nreturn read.ok ? n : 0;", true},
        {"const double n = cell.toDouble(&p->good);\nif (!p->good)\n    return 0;", true},
        {"double v = 0;\nstd::from_chars(b, e, v);\nreturn v;", true},
        {"double v = 0;\n(void)std::from_chars(b, e, v);", true},
        {"if (std::from_chars(b, e, v).ec != std::errc())\n    return Result<double>::refusal(why);", false},
        {"const double n = cell.toDouble(&r.ok);\nif (!r.ok)\n    return Result<double>::refusal(why);", false},
        {"QTextStream out(&file);\nout << total;", false},
        {"const QString s = QString::number(v); // strtod would take 12x", false},
        // A refusal in words, or a flag that no conversion set, is no fallback.
        {"const double price = parsed ? n : 0;", false},
        {"const double v = t.toDouble(&ok);\nreturn ok ? v : std::nullopt;", false},
        {"const double v = t.toDouble(&ok);\nif (!ok)\n    return Result<double>::refusal(why);", false},
        {"const double v = t.toDouble(&ok);\nif (!ok)\n    return false;", false},
        {"const auto n = money::typed(t);\np.refusal = !n ? money::refusal(what, t) : QString();", false},
        {"const auto q = cellreader::readBox(TXTQTY);", false},
        {"return billCellNumber(text).value_or(-1);", true},
        {"const auto r = std::from_chars(b, e, v);\nif (r.ec != std::errc())\n    return Result<double>::refusal(why);", false},
        {"if (const auto x = numtext::number(t))\n    return *x;\nreturn Result<double>::refusal(why);", false},
        {"const int n = QLocale().toInt(t, &whole);\nif (!whole)\n    return false;", false},
        {"return reading.valueOr(std::nullopt);", false},
        {"const QString s = names.value_or(QString());", false},
        {"CHKESI->setChecked(text(\"esr\").toDouble() > 0); // a stored field, no box", false},
        {"// a text that is no figure would be value_or(0) here", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!zeroReads(QStringLiteral("f.cpp"), QLatin1String(c.code)).isEmpty(), c.found) << c.code;
    // The read is named by its file and its line.
    EXPECT_EQ(zeroReads(QStringLiteral("f.cpp"), QStringLiteral("int a;\nbool good;\nconst double v = t.toDouble(&good);\n"
                                                                "if (!good)\n    v = 0;\n")),
              QStringList{"f.cpp:4: a fallback assigned after a failed conversion: if (!good)"});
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
    QSet<const screensources::ExcusedRead*> seen;
    for (const QString& file : files)
        for (const QString& read : zeroReads(file, screensources::readAll(screensources::root().filePath(file)))) {
            if (const auto* row = screensources::excusedBy(storedReads(), file, read.section(QStringLiteral(": "), 2)))
                seen.insert(row);
            else
                found << read;
        }
    for (const screensources::ExcusedRead& r : storedReads())
        EXPECT_TRUE(seen.contains(&r)) << r.file << " holds no such read as \"" << r.read
                                       << "\" any more: take its row out of storedReads";
    EXPECT_TRUE(found.isEmpty()) << "a figure is read as 0, or as a fallback, where it cannot be read:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
