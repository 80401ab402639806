/*
 * Reads the stored rows of a bill, reads document numbers out of typed text, and keeps which
 * document a screen is showing. The number kept there, not the box's present text, is what a save,
 * delete or cancel goes by.
 */
#include "common/document/billload.h"
#include "common/grid/cellread.h"

#include "db/sql.h"

namespace billload {

Result<StoredBill> readStoredBill(QSqlDatabase db, int yearCode, const BillTables& tables, qint64 number)
{
    StoredBill out;
    const db::Where mine{db::eq(tables.number, number)};
    auto lines = db::select(db, db::TableRef::year(yearCode, tables.lines), {{}, mine, tables.lineOrder});
    if (!lines)
        return lines.status();
    out.lines = std::move(*lines);
    // A kind of bill without a totals table and a bill without a totals row both leave totals
    // unset, and both are successes.
    if (!tables.totals.isEmpty()) {
        auto totals = db::selectFirst(db, db::TableRef::year(yearCode, tables.totals), {{}, mine});
        if (!totals)
            return totals.status();
        out.totals = std::move(*totals);
    }
    return out;
}

QString storedText(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

qint64 typedNumber(const QString& text) { return billNumberOf(text); }

bool beginsAsANumber(const QString& text)
{
    const QString t = text.trimmed();
    // isDigit() also accepts the digits of other scripts; the bound of 128 leaves only 0 to 9.
    return !t.isEmpty() && t.front().isDigit() && t.front().unicode() < 128;
}

qint64 billNumberOf(const QString& text)
{
    // Read as every figure a clerk types is read, the whole text or nothing: "3,250" is
    // 3250, and "3,25" or "12abc" names no document, never the one its digits begin.
    const cellreader::Reading r = cellreader::read(text, QString(), cellreader::Typed::Count);
    // The figure is read only once ok() holds. The bound 9e15 lies below 2^53, so each whole
    // number under it is exact in a double and survives the cast.
    return r.ok() && *r.figure() >= 1 && *r.figure() < 9e15 ? static_cast<qint64>(*r.figure()) : 0;
}

void ShownDocument::showNew(const QString& proposedText)
{
    m_loaded = 0;
    m_loadedText = false;
    m_cancelled = false;
    m_boxText = proposedText;
    m_mark.clear();
}

void ShownDocument::showLoaded(qint64 number, const QString& boxText, bool cancelled, QByteArray mark)
{
    // A number of 0 or less counts as none loaded, and the cancelled state and the mark are
    // dropped with it.
    m_loaded = number > 0 ? number : 0;
    m_cancelled = m_loaded > 0 && cancelled;
    m_boxText = boxText;
    m_mark = m_loaded > 0 ? std::move(mark) : QByteArray();
}

void ShownDocument::showLoadedText(const QString& boxText)
{
    m_loaded = 0;
    m_loadedText = true;
    m_cancelled = false;
    m_boxText = boxText;
    m_mark.clear();
}

bool ShownDocument::names(const QString& boxText) const
{
    if (boxText.trimmed() == m_boxText.trimmed())
        return true;
    // With 3250 loaded, "3,250" still names the document. The test for a loaded number matters
    // because unreadable text gives 0, which would otherwise match a new document.
    return m_loaded > 0 && billNumberOf(boxText) == m_loaded;
}

QString nothingLoadedMessage(const QString& what)
{
    return QStringLiteral("NO SAVED %1 IS ON THE SCREEN: NOTHING WAS CHANGED").arg(what);
}

QString cancelledRefusal(const QString& what, qint64 number)
{
    return QStringLiteral("%1 NO. %2 IS CANCELLED: IT CANNOT BE SAVED AGAIN").arg(what).arg(number);
}

} // namespace billload
