#include "settings/service_store.h"

#include "core/numtext.h"

namespace servicestore {

QString blankText(Kind kind) { return kind == Kind::Text ? QStringLiteral(" ") : QStringLiteral("0"); }

namespace {

// The number a box holds: the whole text must read as one number, blanks around it
// allowed; a fraction is rounded half to even into the whole-number column.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (auto v = numtext::toInt16(n))
        return int(*v);
    return std::nullopt;
}

} // namespace

Status save(db::Tx& tx, const QList<Entry>& entries)
{
    db::Values values;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Text) {
            values.append({e.column, e.text});
            continue;
        }
        const auto n = wholeNumber(e.text);
        if (!n)
            return Status::failure(QStringLiteral("%1 must be a whole number from -32768 to 32767, not \"%2\"")
                                       .arg(e.caption, e.text));
        values.append({e.column, *n});
    }
    return settingsstore::writeSettings(tx, values);
}

} // namespace servicestore
