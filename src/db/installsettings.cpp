#include "db/installsettings.h"

#include "db/paths.h"
#include "core/passwordhash.h"

#include <QDir>
#include <QSettings>

namespace installsettings {

namespace {
const char* kDefaultDbPassword = "HDESK#24";
const char* kDefaultSeedPassword = "HOSPITAL";
const char* kDefaultServiceCode = "R7P2W9K4D6H1QZ80357";
const char* kDefaultChatLinkBase = "https://chat.invalid/";
const char* kDefaultReportPageBase = "https://reports.invalid";

QSettings settings()
{
    return QSettings(QDir(paths::configFolder()).filePath(QStringLiteral("hospitaldesk.conf")),
                     QSettings::IniFormat);
}

QString valueOrDefault(const char* key, const char* fallback)
{
    QSettings s = settings();
    if (!s.contains(QLatin1String(key)))
        s.setValue(QLatin1String(key), QLatin1String(fallback));
    return s.value(QLatin1String(key)).toString();
}
} // namespace

QString databasePassword() { return valueOrDefault("database/password", kDefaultDbPassword); }

QString seedPassword() { return valueOrDefault("users/firstPassword", kDefaultSeedPassword); }

QString chatLinkBase() { return valueOrDefault("links/ChatLinkBase", kDefaultChatLinkBase); }

QString reportPageBase() { return valueOrDefault("links/ReportPageBase", kDefaultReportPageBase); }

bool serviceCodeMatches(const QString& typed)
{
    QSettings s = settings();
    QString stored = s.value(QStringLiteral("service/accessCodeHash")).toString();
    if (stored.isEmpty()) {
        stored = passwordhash::hash(QLatin1String(kDefaultServiceCode));
        s.setValue(QStringLiteral("service/accessCodeHash"), stored);
    }
    return passwordhash::isHashed(stored) && passwordhash::matches(stored, typed);
}

QString smsGatewayAddress() { return valueOrDefault("sms/gatewayAddress", "").trimmed(); }

QString smsGatewayKey() { return valueOrDefault("sms/gatewayKey", ""); }

int smsTimeoutSeconds()
{
    bool ok = false;
    const int seconds = valueOrDefault("sms/timeoutSeconds", "30").trimmed().toInt(&ok);
    return ok && seconds > 0 ? seconds : 30;
}

} // namespace installsettings
