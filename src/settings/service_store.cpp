#include "settings/service_store.h"

#include "settings/valuekind.h"

namespace servicestore {

QString blankText(Kind kind) { return kind == Kind::Text ? QStringLiteral(" ") : QStringLiteral("0"); }

Status save(db::Tx& tx, const QList<Entry>& entries)
{
    db::Values values;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Text) {
            values.append({e.column, e.text});
            continue;
        }
        // The panel refuses such a text at its box and at UPDATE by the same check.
        const valuekind::Taken n = valuekind::ranged(e.column, e.text, e.caption);
        if (!n.ok())
            return Status::refusal(n.refusal);
        values.append({e.column, n.value});
    }
    return settingsstore::writeSettings(tx, values);
}

} // namespace servicestore
