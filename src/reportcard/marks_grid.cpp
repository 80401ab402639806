#include "reportcard/marks_grid.h"
#include "common/grid/cellread.h"

#include "core/numtext.h"

#include <limits>

namespace reportcard {

QString MarksGrid::text(int row, int column) const
{
    if (row < 0 || column < 0 || row >= GridRows || column >= GridColumns)
        return {};
    return m_cells[size_t(row)][size_t(column)];
}

void MarksGrid::setText(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || row >= GridRows || column >= GridColumns)
        return;
    m_cells[size_t(row)][size_t(column)] = text;
}

MarksGrid MarksGrid::laidOut(const QStringList& subjects, const QStringList& exams)
{
    MarksGrid g;
    int r = 1;
    for (const QString& s : subjects) {
        if (r >= LastRow)
            break;
        g.setText(r++, 0, s);
    }
    g.setText(r, 0, QStringLiteral("END"));
    // Headings beyond the last column land in it, so with eleven or more exams it ends
    // as "GR.".
    int c = 1;
    for (const QString& e : exams) {
        g.setText(0, qMin(c, LastColumn), e);
        ++c;
        g.setText(0, qMin(c, LastColumn), QStringLiteral("GR."));
        ++c;
    }
    return g;
}

int MarksGrid::subjectRows() const
{
    for (int r = 1; r < GridRows; ++r)
        if (text(r, 0).trimmed() == QLatin1String("END"))
            return r - 1;
    return GridRows - 1;
}

void MarksGrid::clearMarks()
{
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridColumns; ++c)
            m_cells[size_t(r)][size_t(c)].clear();
}

QString totalHeading(int exam, const QStringList& names)
{
    const auto named = [&names](int k) { return !names.value(k - 1).trimmed().isEmpty(); };
    if (exam < 1 || exam > 9 || named(exam))
        return {};
    bool anyExam = false;
    for (int k = 1; k <= 9; ++k)
        anyExam = anyExam || named(k);
    if (!anyExam)
        return {};
    switch (exam) {
    case 4:
        return QStringLiteral("TOTAL (A)");
    case 8:
        return named(5) || named(6) || named(7) ? QStringLiteral("TOTAL (B)") : QString();
    case 9:
        return QStringLiteral("TOTAL (A+B)");
    default:
        return {};
    }
}

bool isAbsent(const QString& text) { return text.trimmed().compare(Absent, Qt::CaseInsensitive) == 0; }

double cellNumber(const QString& text)
{
    // An absence is no marks: it counts 0 of its paper's maximum. The grid takes any text
    // into a marks cell (it says so when the text grades nothing), so a text that is no
    // number is the clerk's, not the program's: it is no marks either, and counts 0.
    if (isAbsent(text))
        return 0;
    const cellreader::Reading marks = cellreader::read(text, QStringLiteral("MARKS"), cellreader::Typed::Figure);
    if (!marks.ok())
        return 0;
    return *marks.figure();
}

namespace {

int16_t clamped(double rounded)
{
    if (rounded > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (rounded < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return int16_t(rounded);
}

} // namespace

int16_t columnMarks(const QString& text)
{
    return clamped(numtext::roundHalfEven(cellNumber(text)));
}

std::optional<int16_t> editorMarks(const QString& text)
{
    const auto n = numtext::number(text);
    if (!n)
        return std::nullopt;
    return numtext::toInt16(*n);
}

} // namespace reportcard
