#include "common/reportform/sheetexport.h"

#include "db/paths.h"
#include "platform/launch/launcher.h"
#include "platform/spreadsheet/workbook.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace sheetexport {

namespace {

// An amount as a report shows it, read for the workbook: an optional minus, digits
// without a leading zero, either plain ("250", "-12.5") or in digit groups of the
// Indian or the international kind ("18,000.00", "1,50,000", "1,000,000.5"), an
// optional fraction; the whole part may be left out before a fraction (".50", "-.40").
// The number format keeps the look: the groups, as many decimals as the text shows, no
// 0 before the point where the text has none; a plain whole number stays General.
// Nothing for any other text ("0012", "110/70", "3,570.00 Dr").
struct SheetNumber
{
    double value = 0;
    QString format;
};

// The common amount read without the pattern: plain, of up to 15 digits ("250",
// "-12.5", ".50"), which is the whole number of its digits divided by the power of ten
// of its decimals, both exact, so the division gives the nearest number as reading the
// text does. Nothing for any other text: the pattern decides those.
std::optional<SheetNumber> plainAmount(const QString& text)
{
    auto digitAt = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype wholeStart = i;
    qint64 digits = 0;
    int count = 0;
    for (; digitAt(i) && count < 16; ++i, ++count)
        digits = digits * 10 + (text[i].unicode() - u'0');
    const qsizetype whole = i - wholeStart;
    int decimals = 0;
    if (i < text.size() && text[i] == QLatin1Char('.'))
        for (++i; digitAt(i) && count < 16; ++i, ++decimals, ++count)
            digits = digits * 10 + (text[i].unicode() - u'0');
    const bool leadingZero = whole > 1 && text[wholeStart] == QLatin1Char('0');
    if (i != text.size() || count == 0 || count > 15 || leadingZero || (i > 0 && text[i - 1] == QLatin1Char('.')))
        return std::nullopt;
    static const double Tens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double value = double(digits) / Tens[decimals];
    // The formats of one and two decimals made once: a register writes a million of them.
    static const QString Common[2][3] = {{{}, QStringLiteral("0.0"), QStringLiteral("0.00")},
                                         {{}, QStringLiteral("#.0"), QStringLiteral("#.00")}};
    QString format;
    if (decimals > 0 && decimals < 3)
        format = Common[whole == 0 ? 1 : 0][decimals];
    else if (decimals > 0)
        format = (whole == 0 ? QStringLiteral("#.") : QStringLiteral("0.")) + QString(decimals, QLatin1Char('0'));
    return SheetNumber{wholeStart == 1 ? -value : value, format};
}

std::optional<SheetNumber> sheetNumber(const QString& text)
{
    // Most texts are told apart by their first character, without the pattern.
    const QChar first = text.isEmpty() ? QChar() : text.front();
    if (!first.isDigit() && first != QLatin1Char('-') && first != QLatin1Char('.'))
        return std::nullopt;
    if (auto plain = plainAmount(text))
        return plain;
    static const QRegularExpression amount(QStringLiteral(
        "^-?(0|[1-9][0-9]*|[1-9][0-9]{0,2}(?:,[0-9]{2,3})*,[0-9]{3})?(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = amount.match(text);
    const qsizetype decimals = m.capturedLength(2);
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && decimals == 0))
        return std::nullopt;
    QString digits = text;
    const bool grouped = digits.contains(QLatin1Char(','));
    bool ok = false;
    const double value = digits.remove(QLatin1Char(',')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    QString format;
    if (grouped || decimals > 0)
        format = (grouped ? QStringLiteral("#,##0") : m.capturedLength(1) == 0 ? QStringLiteral("#") : QStringLiteral("0"))
                 + (decimals > 0 ? QStringLiteral(".") + QString(decimals, QLatin1Char('0')) : QString());
    return SheetNumber{value, format};
}

// A date as a spreadsheet counts it, days from 30/12/1899; nothing for a text that is
// no date of either form.
std::optional<double> dateSerial(const QString& text)
{
    const QString t = text.trimmed();
    for (const QString& form : {QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy")}) {
        const QDate d = QDate::fromString(t, form);
        if (d.isValid())
            return double(QDate(1899, 12, 30).daysTo(d));
    }
    return std::nullopt;
}

// Takes the first free name of the template's series and creates the file empty, so
// that no other export takes the same name before this one is written.
Result<QString> reserveNewFile(const QString& templateName)
{
    // The file is named after the template but carries the extension of the format
    // written (.xlsx, in lower case), whatever extension the template's name has:
    // spreadsheet programs that check the extension warn before opening a mismatch.
    const QString base = QFileInfo(templateName).completeBaseName();
    const QString suffix = QStringLiteral(".xlsx");
    for (int n = 1; n < 100000; ++n) {
        const QString fileName = n == 1 ? base + suffix : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        const QString path = paths::inProgramFolder(fileName);
        if (QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!QFileInfo::exists(path))
            return Result<QString>::failure(
                QStringLiteral("The workbook %1 was not written: %2").arg(path, file.errorString()));
    }
    return Result<QString>::failure(
        QStringLiteral("The workbook was not written: no free name for %1 in the program folder").arg(templateName));
}

} // namespace

QString companyLine(const QString& compName)
{
    return QString(qMax(0, 48 - int(compName.size())), QLatin1Char(' ')) + compName;
}

QList<QStringList> copiedRows(const QList<QStringList>& grid, const QList<int>& columns)
{
    QList<QStringList> rows;
    for (const QStringList& gridRow : grid) {
        const QString first = gridRow.value(1);
        if (first == QLatin1String("END") || first == QLatin1String("End"))
            break;
        QStringList row;
        row.reserve(columns.size());
        for (int c : columns)
            row.append(c == 1 ? QStringLiteral(" ") + gridRow.value(1).trimmed() : gridRow.value(c));
        rows.append(row);
    }
    return rows;
}

Status write(const QString& path, const Sheet& sheet)
{
    using spreadsheet::Cell;
    // Rows go to the file one by one when every heading stands above the body (the
    // headings are written first, in row order), so a long body is never held whole.
    QList<HeadingText> headings = sheet.headings;
    std::stable_sort(headings.begin(), headings.end(),
                     [](const HeadingText& a, const HeadingText& b) { return a.row < b.row; });
    const bool rowByRow = headings.isEmpty() || headings.last().row < sheet.bodyRow;
    spreadsheet::Workbook book(path, rowByRow);
    book.addSheet();
    for (int c = 0; c < sheet.columnWidths.size(); ++c)
        if (sheet.columnWidths[c] > 0)
            book.setColumnWidth(c, c, sheet.columnWidths[c]);

    spreadsheet::Format heading;
    heading.bold = true;
    heading.points = 12;
    for (const HeadingText& h : headings)
        book.writeText(Cell{h.row - 1, h.column - 1}, h.text, heading);

    spreadsheet::Format head;
    head.bold = true;
    head.border = true;
    spreadsheet::Format boxed;
    boxed.border = sheet.writesEmptyCells;
    const qsizetype rows = sheet.rowAt ? sheet.rowCount : sheet.body.size();
    for (qsizetype r = 0; r < rows; ++r) {
        const spreadsheet::Format& f = r == 0 ? head : boxed;
        const QStringList row = sheet.rowAt ? sheet.rowAt(r) : sheet.body[r];
        for (int c = 0; c < row.size(); ++c) {
            const Cell cell{int(sheet.bodyRow - 1 + r), c};
            if (row[c].isEmpty()) {
                if (sheet.writesEmptyCells)
                    book.writeText(cell, row[c], f);
            } else if (const std::optional<double> day = r > 0 && sheet.dateColumns.contains(c)
                                                             ? dateSerial(row[c])
                                                             : std::nullopt) {
                spreadsheet::Format dateFormat = f;
                dateFormat.numberFormat = QStringLiteral("dd-mm-yyyy");
                book.writeNumber(cell, *day, dateFormat);
            } else if (const std::optional<SheetNumber> n = sheetNumber(row[c])) {
                spreadsheet::Format numberFormat = f;
                numberFormat.numberFormat = r > 0 && sheet.moneyColumns.contains(c) ? QStringLiteral("#,##0.00")
                                                                                    : n->format;
                book.writeNumber(cell, n->value, numberFormat);
            } else
                book.writeText(cell, row[c], f);
        }
    }
    return book.save();
}

Result<QString> exportSheet(const Sheet& sheet)
{
    Result<QString> reserved = reserveNewFile(sheet.templateName);
    if (!reserved)
        return reserved;
    const QString path = *reserved;
    if (Status s = write(path, sheet); !s) {
        QFile::remove(path);
        return s;
    }
    if (!launcher().open(path))
        return Result<QString>::failure(
            QStringLiteral("The workbook was written to %1, but no program opened it.").arg(path));
    return path;
}

} // namespace sheetexport
