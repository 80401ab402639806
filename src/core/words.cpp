#include "core/words.h"

#include <QStringList>

namespace words {

namespace {

constexpr qint64 Crore = 10000000;

// The parts of an amount, largest first, each as its word and unit word; parts that are
// 0 or have no word are left out.
QStringList parts(qint64 amount, const NumberWords& wordOf)
{
    QStringList out;
    if (amount >= Crore) {
        const QStringList crores = parts(amount / Crore, wordOf);
        if (!crores.isEmpty())
            out << crores.join(QLatin1Char(' ')) + QStringLiteral(" crore");
        amount %= Crore;
    }
    const auto add = [&](qint64 part, const char* unit) {
        if (part == 0)
            return;
        const QString w = wordOf(int(part));
        if (w.isEmpty())
            return;
        out << (unit ? w + QLatin1Char(' ') + QLatin1String(unit) : w);
    };
    add(amount / 100000, "lakh");
    add(amount % 100000 / 1000, "Thousand");
    add(amount % 1000 / 100, "Hundred");
    add(amount % 100, nullptr);
    return out;
}

} // namespace

QString NTOWORD(qint64 amount, const NumberWords& wordOf)
{
    if (amount < 0)
        return {};
    // The bill's own words for 1 to 99 keep the blank they have always begun with, and
    // the amounts below 10, which the old words left empty, take the same form; 0 has
    // no word in num, so it is named here.
    if (amount == 0)
        return QStringLiteral(" Zero");
    const QString joined = parts(amount, wordOf).join(QLatin1Char(' '));
    if (amount < 100 && !joined.isEmpty())
        return QLatin1Char(' ') + joined;
    return joined;
}

QString withPaise(qint64 paise, const NumberWords& wordOf)
{
    if (paise < 0)
        return {};
    const QString rupees = NTOWORD(paise / 100, wordOf);
    if (paise % 100 == 0)
        return rupees;
    return rupees + QStringLiteral(" and ") + wordOf(int(paise % 100)) + QStringLiteral(" Paise");
}

QString rupeesOnly(const QString& words) { return QStringLiteral("Rupees ") + words.trimmed() + QStringLiteral(" only"); }

} // namespace words
