/*
 * Builds SQL text and runs none of it. The SELECTs unfold the JSON array with json_each as j and
 * pass over the first StoryKeyColumns columns of the layout, so a story table must declare its key
 * columns first.
 */
#include "db/story_json.h"

#include <QRegularExpression>
#include <QStringList>

namespace storyjson {

QString rowsOf(const schema::Table& story, const QString& actId, const QString& array, const QString& from)
{
    QStringList values{actId, QStringLiteral("j.key")};
    // A JSON path names the key in double quotes; no declared name holds one.
    for (qsizetype i = schema::StoryKeyColumns; i < story.columns.size(); ++i)
        values << QStringLiteral("json_extract(j.value, '$.\"%1\"')").arg(story.columns[i].name);
    // The values stand in layout order, keys first, and the one arg() call leaves any %1 inside
    // the expressions alone.
    return QStringLiteral("SELECT %1 FROM %2json_each(%3) j").arg(values.join(QStringLiteral(", ")), from, array);
}

QString textsInNumbers(const schema::Table& story, const QString& actId, const QString& array, const QString& from)
{
    QStringList keys;
    for (qsizetype i = schema::StoryKeyColumns; i < story.columns.size(); ++i)
        if (const schema::Type t = story.columns[i].type;
            t != schema::Type::Text && t != schema::Type::Memo && t != schema::Type::Date)
            keys << QLatin1Char('\'') + story.columns[i].name + QLatin1Char('\'');
    // Without number columns the query keeps its four columns and gives no row.
    if (keys.isEmpty())
        return QStringLiteral("SELECT NULL, NULL, NULL, NULL WHERE 0");
    return QStringLiteral("SELECT %1, j.key, k.key, k.value FROM %2json_each(%3) j, json_each(j.value) k "
                          "WHERE k.type = 'text' AND k.key IN (%4) ORDER BY 1, 2")
        .arg(actId, from, array, keys.join(QStringLiteral(", ")));
}

bool carriedAsNumber(const QString& text)
{
    // Takes "-.5", "12." and "1e3"; a comma or trailing letter fails the anchored match.
    static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return text.trimmed().isEmpty() || plain.match(text).hasMatch();
}

QString single(const QString& object)
{
    // NULL becomes an empty array, hence no row, where json_array(json(NULL)) would give one null
    // element.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN '[]' ELSE json_array(json(%1)) END").arg(object);
}

} // namespace storyjson
