/*
 * Builds the text of a delete question: document() fills a Named from a number, party and amount,
 * and question() joins its filled parts into one line, placed under the head, or after the lead
 * when one is given.
 */
#include "common/document/deletewords.h"

#include "core/numtext.h"

namespace deletewords {

Named document(const QString& what, qint64 number, const QString& party, money::Paise amount)
{
    Named named;
    named.document = QStringLiteral("%1 NO. %2").arg(what).arg(number);
    named.party = party;
    named.hasAmount = true;
    named.amount = amount;
    return named;
}

QString question(const QString& head, const Named& named, const QString& lead)
{
    if (named.document.isEmpty())
        return head + named.note;
    QString line = named.document;
    if (!named.party.trimmed().isEmpty())
        line += QStringLiteral(" OF ") + named.party.trimmed();
    if (named.hasAmount)
        line += QStringLiteral(" FOR ") + numtext::moneyText(named.amount);
    // A paid figure of zero or less drops the account too, since BY is added only inside this
    // branch.
    if (named.paid.isPositive()) {
        line += QStringLiteral(", PAID ") + numtext::moneyText(named.paid);
        if (!named.paidBy.trimmed().isEmpty())
            line += QStringLiteral(" BY ") + named.paidBy.trimmed();
    }
    if (!lead.isEmpty())
        return lead + QLatin1Char(' ') + line + named.note;
    return head + QLatin1Char('\n') + line + named.note;
}

} // namespace deletewords
