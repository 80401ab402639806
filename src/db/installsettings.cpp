/*
 * Reads and writes the installation's settings in one INI file of the config folder, and judges
 * the service access code. Each call opens the settings afresh through settings(), which also sees
 * to the file's access rights, so no value is kept here between calls. The plain settings go
 * through valueOrDefault(), so reading one that the file lacks also writes its default there. The
 * service code goes round that path: it is read without a default, and only its hash is stored.
 */
#include "db/installsettings.h"

#include "db/filemodes.h"
#include "db/paths.h"
#include "core/passwordhash.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

namespace installsettings {

namespace {
const char* kDefaultDbPassword = "HDESK#24";
const char* kDefaultSeedPassword = "HOSPITAL";
// The code earlier builds gave every installation: it opens the panel once more, and
// then must be replaced.
const char* kSharedServiceCode = "R7P2W9K4D6H1QZ80357";
const char* kServiceCodeKey = "service/accessCodeHash";
const char* kDefaultChatLinkBase = "https://chat.invalid/";
const char* kDefaultReportPageBase = "https://reports.invalid";

QString settingsFile() { return QDir(paths::configFolder()).filePath(QStringLiteral("hospitaldesk.conf")); }

// QSettings cannot be copied, so a caller takes the result straight into a variable or uses it in
// the same expression. The set is keyed by path: another config folder in the same run gets its
// own check.
QSettings settings()
{
    // A file found open to others (the SMS key is in it) is closed to them once a run,
    // whichever setting is read first.
    static QSet<QString> checked;
    const QString file = settingsFile();
    if (!checked.contains(file)) {
        checked.insert(file);
        filemodes::secureFile(file);
    }
    return QSettings(file, QSettings::IniFormat);
}

// Written at once, and readable by the program's user only.
void store(QSettings& s, const char* key, const QString& value)
{
    // Asked before the value is set, because sync() creates the file and a new one could not be
    // told from an old one afterwards.
    const bool made = !QFileInfo::exists(settingsFile());
    s.setValue(QLatin1String(key), value);
    s.sync();
    if (made)
        filemodes::madePrivate(settingsFile());
    else
        filemodes::secureFile(settingsFile());
}

QString valueOrDefault(const char* key, const char* fallback)
{
    QSettings s = settings();
    // A key that stands in the file with an empty value counts as present and is returned empty;
    // only a missing key gets the fallback.
    if (!s.contains(QLatin1String(key)))
        store(s, key, QLatin1String(fallback));
    return s.value(QLatin1String(key)).toString();
}
} // namespace

QString databasePassword() { return valueOrDefault("database/password", kDefaultDbPassword); }

QString seedPassword() { return valueOrDefault("users/firstPassword", kDefaultSeedPassword); }

QString chatLinkBase() { return valueOrDefault("links/ChatLinkBase", kDefaultChatLinkBase); }

QString reportPageBase() { return valueOrDefault("links/ReportPageBase", kDefaultReportPageBase); }

ServiceCode serviceCodeState()
{
    // Read without valueOrDefault(), so asking writes no entry; a missing or unhashed value counts
    // as no code.
    const QString stored = settings().value(QLatin1String(kServiceCodeKey)).toString();
    if (!passwordhash::isHashed(stored))
        return ServiceCode::None;
    return passwordhash::matches(stored, QLatin1String(kSharedServiceCode)) ? ServiceCode::Shared : ServiceCode::Own;
}

bool serviceCodeMatches(const QString& typed)
{
    const QString stored = settings().value(QLatin1String(kServiceCodeKey)).toString();
    return passwordhash::isHashed(stored) && passwordhash::matches(stored, typed);
}

Status setServiceCode(const QString& code)
{
    if (code.size() < ServiceCodeLength)
        return Status::refusal(QStringLiteral("THE NEW SERVICE ACCESS CODE MUST HAVE %1 CHARACTERS OR MORE")
                                   .arg(ServiceCodeLength));
    if (code == QLatin1String(kSharedServiceCode))
        return Status::refusal(QStringLiteral("THAT CODE WAS GIVEN TO EVERY INSTALLATION: TYPE A CODE OF YOUR OWN"));
    QSettings s = settings();
    store(s, kServiceCodeKey, passwordhash::hash(code));
    // store() has already synced, so the status tells whether the write reached the file.
    if (s.status() != QSettings::NoError)
        return Status::failure(QStringLiteral("the settings file could not be written: ") + settingsFile());
    return Status::success();
}

QString smsGatewayAddress()
{
    const QString address = valueOrDefault("sms/gatewayAddress", "").trimmed();
    // The key goes with every message: over plain http anyone on the way reads it.
    static QSet<QString> warned;
    if (!address.isEmpty() && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        && !warned.contains(address)) {
        warned.insert(address);
        filemodes::note(QStringLiteral("warning: the SMS gateway address %1 is not https: the gateway key and the "
                                       "messages travel unencrypted")
                            .arg(address));
    }
    return address;
}

QString smsGatewayKey() { return valueOrDefault("sms/gatewayKey", ""); }

int smsTimeoutSeconds()
{
    bool ok = false;
    // "abc", "0" and "-5" all give 30, while " 45 " gives 45; the file keeps what was typed.
    const int seconds = valueOrDefault("sms/timeoutSeconds", "30").trimmed().toInt(&ok);
    return ok && seconds > 0 ? seconds : 30;
}

} // namespace installsettings
