#include "common/firm/sms.h"

#include "core/cp1252.h"
#include "db/installsettings.h"
#include "platform/http/httpclient.h"

namespace sms {

QString URLEncode(const QString& text)
{
    QString out;
    const QByteArray codes = cp1252::encode(text);
    for (const char ch : codes) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            out += QLatin1Char(char(c));
        else if (c == ' ')
            out += QLatin1Char('+');
        else
            out += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString uncarried(const QString& text)
{
    QString out;
    for (const char32_t point : text.toUcs4()) {
        const QString c = QString::fromUcs4(&point, 1);
        if ((c.size() != 1 || cp1252::code(c.front()) < 0) && !out.contains(c))
            out += c;
    }
    return out;
}

QString recipient(const QString& mobile) { return QStringLiteral("91") + mobile.trimmed(); }

QString Outcome::message() const
{
    switch (kind) {
    case Sent:
        return QLatin1String(SentMessage);
    case Silent:
        return QString();
    case Failed:
        break;
    }
    return QStringLiteral("ERROR ") + why;
}

namespace {

// The gateway's answer text may echo the request, the key as sent (URL-encoded, its
// escapes in either case) or as typed; every form of it is taken out of anything shown.
QString withoutKey(QString text, const QString& key)
{
    if (key.isEmpty())
        return text;
    const QString encoded = URLEncode(key);
    // The same escapes with lower-case hex digits; the key's own letters keep their case.
    QString lower = encoded;
    for (qsizetype i = lower.indexOf(QLatin1Char('%')); i >= 0 && i + 2 < lower.size();
         i = lower.indexOf(QLatin1Char('%'), i + 1)) {
        lower[i + 1] = lower[i + 1].toLower();
        lower[i + 2] = lower[i + 2].toLower();
    }
    for (const QString& form : {encoded, lower, key})
        text.replace(form, QStringLiteral("****"));
    return text;
}

Outcome failed(const QString& why) { return {Outcome::Failed, why}; }

} // namespace

Outcome send(const QString& mobiles, const QString& text)
{
    // The gateway would get "?" for each such character while the screen says the
    // message went.
    if (const QString bad = uncarried(mobiles + text); !bad.isEmpty())
        return failed(QStringLiteral("the message holds characters the SMS gateway cannot carry (%1): "
                                     "nothing was sent")
                          .arg(bad));
    QString address = installsettings::smsGatewayAddress();
    if (address.isEmpty())
        return failed(QStringLiteral("no SMS gateway is set"));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QString key = installsettings::smsGatewayKey();
    const http::FormFields fields = {
        // Every field is encoded: a "&" or "=" typed into a mobile number would
        // otherwise start a field of its own.
        {QStringLiteral("authkey"), URLEncode(key)},
        {QStringLiteral("mobiles"), URLEncode(mobiles)},
        {QStringLiteral("message"), URLEncode(text)},
        {QStringLiteral("sender"), QString()},
        {QStringLiteral("route"), QStringLiteral("4")},
    };
    const http::Reply reply = httpClient().postForm(address + QStringLiteral("/api/sendhttp.php?"), fields,
                                                    installsettings::smsTimeoutSeconds());
    if (!reply.answered)
        return failed(withoutKey(QStringLiteral("the gateway did not answer: ") + reply.error, key));
    const QString answer = QString::fromUtf8(reply.body).trimmed();
    if (reply.status < 200 || reply.status > 299) {
        QString why = QStringLiteral("the gateway refused the message (HTTP %1)").arg(reply.status);
        // Masked before it is cut short: a key cut at the edge would show its start.
        if (!answer.isEmpty())
            why += QStringLiteral(": ") + withoutKey(answer, key).left(200);
        return failed(why);
    }
    if (reply.body.isEmpty())
        return {Outcome::Silent, QString()};
    return {Outcome::Sent, QString()};
}

} // namespace sms
