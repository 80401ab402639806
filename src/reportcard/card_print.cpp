#include "reportcard/card_print.h"

namespace reportcard {

QString examHeading(const QString& name, const QString& marks)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // An exam made in the department master carries no marks figure (0): its heading
    // is its name alone.
    const QString figure = marks.trimmed();
    if (figure.isEmpty() || figure == QLatin1String("0"))
        return trimmed;
    return trimmed + QLatin1Char(' ') + marks;
}

QString sessionOf(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    return QStringLiteral("%1-%2").arg(start.year()).arg(end.year() % 100, 2, 10, QLatin1Char('0'));
}

QString schoolOf(const QString& name, const QString& address)
{
    const QString n = name.trimmed();
    const QString a = address.trimmed();
    if (a.isEmpty())
        return n;
    return n.isEmpty() ? a : n + QStringLiteral(", ") + a;
}

Result<report::Designer> frontPage(bool withMarks, const RecordSet& rows, const FrontPage& page)
{
    auto made = report::Designer::named(withMarks ? QStringLiteral("RPTRESULT") : QStringLiteral("RPTRESULT4"),
                                        QStringLiteral("REPORT CARD"));
    if (!made.ok())
        return made.status();
    report::Designer d = *made;
    // The grades-only card prints no marks: an absent paper, which has no grade, shows
    // as absent in its grade column.
    RecordSet printed = rows;
    if (!withMarks)
        for (int r = 0; r < printed.rowCount(); ++r)
            for (int k = 1; k <= 9; ++k)
                if (isAbsent(printed.value(r, QStringLiteral("EXAM%1").arg(k)).toString())
                    && printed.value(r, QStringLiteral("GRADE%1").arg(k)).toString().trimmed().isEmpty())
                    printed.setValue(r, QStringLiteral("GRADE%1").arg(k), Absent);
    d.bind(printed);
    using S = report::Designer::Section;
    const QList<QPair<const char*, QString>> particulars{
        {"LBLadno", page.adno},   {"LBLn", page.name},       {"LBLmn", page.mname},
        {"LBLfn", page.fname},    {"LBLdbt", page.dbt},      {"LBLschool", page.school},
        {"LBLROLL", page.roll},   {"LBLCLASS", page.cls},    {"LBLSECTION", page.section}};
    for (const auto& [name, text] : particulars)
        d.setCaption(S::PageHeader, QLatin1String(name), text);
    if (!page.session.isEmpty())
        d.setCaption(S::PageHeader, QStringLiteral("Label1"),
                     QStringLiteral("SECONDARY SCHOOL EXAMINATION (SESSION:%1)").arg(page.session));
    for (int k = 1; k <= 9; ++k) {
        // A term total DEPT. MASTER gives no exam for is headed by what it holds.
        const QString total = totalHeading(k, page.examNames);
        const QString heading =
            total.isEmpty() ? examHeading(page.examNames.value(k - 1), page.examMarks.value(k - 1)) : total;
        d.setCaption(S::PageHeader, QStringLiteral("LBLEX%1").arg(k), heading);
        // The grades-only layout heads its grade columns with the exam headings and has
        // no grade headings.
        d.setCaption(S::PageHeader, QStringLiteral("LBLG%1").arg(k),
                     heading.isEmpty() ? QString() : QStringLiteral("Gr."));
    }
    static const char* const footer[8] = {"LBLHWK", "LBLHATN", "LBLHG1", "LBLHR1",
                                          "LBLAWK", "LBLAATN", "LBLAG1", "LBLAR1"};
    for (int t = 0; t < 8; ++t)
        d.setCaption(S::ReportFooter, QLatin1String(footer[t]), page.terms[size_t(t)]);
    // A card with an absent paper says how it counts.
    bool absent = false;
    for (int r = 0; r < rows.rowCount() && !absent; ++r)
        for (int k = 1; k <= 9 && !absent; ++k)
            absent = isAbsent(rows.value(r, QStringLiteral("EXAM%1").arg(k)).toString());
    if (absent)
        d.setCaption(S::ReportFooter, QStringLiteral("lblAbsent"), AbsentNote);
    return d;
}

} // namespace reportcard
