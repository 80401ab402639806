#include "db/story_json.h"

#include <QStringList>

namespace storyjson {

QString rowsOf(const schema::Table& story, const QString& actId, const QString& array, const QString& from)
{
    QStringList values{actId, QStringLiteral("j.key")};
    // A JSON path names the key in double quotes; no declared name holds one.
    for (qsizetype i = schema::StoryKeyColumns; i < story.columns.size(); ++i)
        values << QStringLiteral("json_extract(j.value, '$.\"%1\"')").arg(story.columns[i].name);
    return QStringLiteral("SELECT %1 FROM %2json_each(%3) j").arg(values.join(QStringLiteral(", ")), from, array);
}

QString single(const QString& object)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN '[]' ELSE json_array(json(%1)) END").arg(object);
}

} // namespace storyjson
