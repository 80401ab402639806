/*
 * Joins and encodes text from a LinkSettings into links, and hands a finished link to the browser.
 * Building a link touches nothing outside, so only the opening step can fail, and its result comes
 * back as a Status.
 */
#include "hospital/admission/discharge_links.h"

#include "db/installsettings.h"
#include "platform/launch/launcher.h"

#include <QUrl>

namespace hospital {

namespace {

// The encoded form is plain ASCII, so reading it as Latin-1 loses nothing.
QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

LinkSettings linkSettings(const QString& D_CROM_FL, const QString& D_QR_FL)
{
    return {D_CROM_FL, D_QR_FL, installsettings::chatLinkBase(), installsettings::reportPageBase()};
}

QString summaryPageLink(const LinkSettings& s, const QString& ipdNo)
{
    return s.reportPageBase + QStringLiteral("/ZEQ/chop.php?id=") + encoded(ipdNo) + QStringLiteral("&fol=")
           + encoded(s.webFolder.trimmed());
}

QString chatLink(const LinkSettings& s, const QString& mobile, const QString& ipdNo)
{
    // Folder and number are joined before encoding, so the whole address travels as one query
    // value, its slashes encoded too. No separator is added between them: the folder must bring
    // its own.
    const QString pdf = s.webFolder.trimmed() + ipdNo.trimmed() + QStringLiteral(".pdf");
    return s.chatLinkBase + QStringLiteral("91") + encoded(mobile.trimmed()) + QStringLiteral("?text=")
           + encoded(pdf);
}

QString uploadLink(const LinkSettings& s, const QString& ipdNo)
{
    const QString folder = s.webFolder.trimmed();
    return folder + QStringLiteral("rpt_upload.php?id=") + encoded(ipdNo) + QStringLiteral("&fol=")
           + encoded(folder);
}

Status openLink(const LinkSettings& s, const QString& link)
{
    if (!launch::openWith(s.browser, link))
        return Status::failure(QStringLiteral("The browser could not be started for %1").arg(link));
    return Status::success();
}

Status openChatLink(const LinkSettings& s, const QString& mobile, const QString& ipdNo)
{
    if (mobile.trimmed().isEmpty())
        return Status::failure(MobileMissing);
    return openLink(s, chatLink(s, mobile, ipdNo));
}

} // namespace hospital
