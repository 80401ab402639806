/*
 * Carries the second page's texts between the template row, a student's cells and the form's
 * boxes, which are tied together by names built from a line's slot. loadSecondPart overlays boxes
 * that already have texts, such as those of designTexts, because a Null column leaves its box
 * alone. From the filled boxes, handBack makes the student's cells, updateTemplate writes the
 * shared row and secondPage sets the report's captions; none of these three changes the boxes.
 */
#include "reportcard/second_part.h"

#include "db/sql.h"

#include <QSqlRecord>

namespace reportcard {

namespace {

QString slotBox(int i, char kind, int t)
{
    return QStringLiteral("TXTW%1_%2%3").arg(i).arg(QLatin1Char(kind)).arg(t);
}

QStringList slotBoxes(char kind)
{
    QStringList out;
    for (int i = 1; i <= 15; ++i)
        for (int t = 1; t <= 2; ++t)
            out << slotBox(i, kind, t);
    return out;
}

} // namespace

QStringList descriptiveBoxes() { return slotBoxes('D'); }
QStringList gradeBoxes() { return slotBoxes('G'); }

QString boxSpelling(const QString& box)
{
    if (box == QLatin1String("TXTW10") || box == QLatin1String("TXTW10_G2"))
        return box.toLower();
    return box;
}

Boxes designTexts()
{
    static const char* const names[15] = {
        "Work Experince", "Art Education",    "Physical and Health Education", "Thinking Skills",
        "Social Skills",  "Emottional Skills", "Teachers",                     "School Mates",
        "School Programmes", "School Programmes", "Value Systems", "Literary  & Creative Skills",
        "Scientfic  & ICT Skills", "Sports Indigenous/ Spor", "Yoga"};
    static const char* const laterNames[15] = {
        "Work Experince", "Art Education",    "Physical and Health Education", "Physical and Health Education",
        "Physical and Health Education", "Emottional Skills", "Teachers", "School Mates",
        "School Programmes", "School Programmes", "Value Systems", "Literary  & Creative Skills",
        "Scientfic  & ICT Skills", "Sports Indigenous/ Spor", "Yoga"};
    static const char* const texts[3] = {"Displays ", "Plans works and healpfull",
                                         "Is creative and original and displays keen observation skills"};
    Boxes b;
    for (int n = 1; n <= 15; ++n) {
        b.insert(QStringLiteral("TXTW%1").arg(n), QLatin1String(names[n - 1]));
        b.insert(QStringLiteral("TXTW%1").arg(n + 15), QLatin1String(laterNames[n - 1]));
        for (int t = 1; t <= 2; ++t) {
            // The texts rotate by n % 3: slot 1 gets the second, slot 2 the third, slot 3 the
            // first, and both lines of a slot share one.
            b.insert(slotBox(n, 'D', t), QLatin1String(texts[n % 3]));
            b.insert(slotBox(n, 'G', t), QString());
        }
    }
    return b;
}

Result<std::optional<Template>> readTemplate(QSqlDatabase db)
{
    const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("RESULTM")), {});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<Template>();
    Template t;
    // Capital keys let lookups such as W1_D2 succeed whatever letter case the database reports.
    for (int i = 0; i < (*row)->count(); ++i)
        t.insert((*row)->fieldName(i).toUpper(), (*row)->value(i));
    return std::optional<Template>(t);
}

Status updateTemplate(db::Tx& tx, const Boxes& boxes)
{
    db::Values set;
    for (int i = 1; i <= 15; ++i) {
        set << qMakePair(QStringLiteral("W%1").arg(i), QVariant(boxes.value(QStringLiteral("TXTW%1").arg(i))));
        for (int t = 1; t <= 2; ++t)
            set << qMakePair(QStringLiteral("W%1_D%2").arg(i).arg(t), QVariant(boxes.value(slotBox(i, 'D', t))));
    }
    for (int n = 16; n <= 30; ++n)
        set << qMakePair(QStringLiteral("W%1").arg(n), QVariant(boxes.value(QStringLiteral("TXTW%1").arg(n))));
    const db::TableRef table = db::TableRef::fixed(QStringLiteral("RESULTM"));
    const Status updated = db::update(tx, table, set, {});
    // Only an update that succeeded but touched no row goes on to the insert; a failed one is
    // returned as it is.
    if (!updated || updated.rows() > 0)
        return updated;
    // A database that lost its template row gets it back with these texts.
    return db::insert(tx, table, set);
}

void loadSecondPart(const std::optional<Template>& row, CoScholCells& cells, Boxes& boxes)
{
    QSet<QString> keepDescriptive;
    if (row) {
        for (int n = 1; n <= 30; ++n) {
            const QVariant name = row->value(QStringLiteral("W%1").arg(n));
            if (!name.isNull())
                boxes.insert(QStringLiteral("TXTW%1").arg(n), name.toString());
        }
        for (int i = 1; i <= 15; ++i)
            for (int t = 1; t <= 2; ++t) {
                const QString cell = QStringLiteral("W%1_D%2").arg(i).arg(t);
                const QVariant text = row->value(cell);
                // A Null text also drops the student's cell, so the box is noted here to keep the
                // last loop from blanking it.
                if (text.isNull()) {
                    cells.remove(cell);
                    keepDescriptive.insert(slotBox(i, 'D', t));
                    continue;
                }
                boxes.insert(slotBox(i, 'D', t), text.toString());
                // The comparison is exact: a text that differs in case or blanks counts as
                // ordinary and replaces the student's own cell.
                if (text.toString() == HeadingText)
                    cells.insert(QStringLiteral("W%1_G%2").arg(i).arg(t), QStringLiteral("Grade"));
                else
                    cells.insert(cell, text.toString());
            }
    }
    // This must follow the template step so that the cells set there, "Grade" among them, reach
    // the boxes. A grade without a cell empties its box.
    for (const QString& box : gradeBoxes())
        boxes.insert(box, cells.value(box.mid(3)));
    for (const QString& box : descriptiveBoxes())
        if (!keepDescriptive.contains(box))
            boxes.insert(box, cells.value(box.mid(3)));
}

CoScholCells handBack(const Boxes& boxes)
{
    CoScholCells cells;
    for (const QString& box : descriptiveBoxes() + gradeBoxes()) {
        const QString text = boxes.value(box);
        // The blank keeps all sixty cells non-empty. The thirty names are not handed back, since
        // they live in the template row.
        cells.insert(box.mid(3), text.isEmpty() ? QStringLiteral(" ") : text);
    }
    return cells;
}

Result<report::Designer> secondPage(const Boxes& boxes)
{
    auto made = report::Designer::named(QStringLiteral("RPTRESULT2"), QStringLiteral("REPORT CARD SECOND PAGE"));
    if (!made.ok())
        return made.status();
    report::Designer d = *made;
    using S = report::Designer::Section;
    const QList<int> headings{5, 10, 17, 22};
    for (int n = 1; n <= 27; ++n) {
        d.setCaption(S::PageHeader, QStringLiteral("lblw%1").arg(n), boxes.value(QStringLiteral("TXTW%1").arg(n)));
        if (headings.contains(n))
            continue;
        const int i = n <= 15 ? n : n - 15;
        const int t = n <= 15 ? 1 : 2;
        for (const char kind : {'G', 'D'})
            d.setCaption(S::PageHeader, QStringLiteral("lblw%1_%2%3").arg(i).arg(QLatin1Char(kind)).arg(t),
                         boxes.value(slotBox(i, kind, t)));
    }
    return d;
}

} // namespace reportcard
