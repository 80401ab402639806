#pragma once

#include "core/result.h"

#include <QString>

// The discharge summary's sharing links: the summary page of the report web service,
// the chat service's click-to-chat link with the address of the summary's PDF, and the
// upload page of the hospital's web folder. Each is opened in the browser the settings
// name (D_CROM_FL: its program and leading arguments, the link added as one argument of
// its own), or in the desktop's default browser when none is set. The values put into
// a link's query are percent-encoded, so a blank or "&" typed in a box stays part of
// its value and changes nothing else of the link.
namespace hospital {

inline const QString MobileMissing = QStringLiteral("Please Enter Mobile No.");

struct LinkSettings
{
    QString browser;        // D_CROM_FL, used as it stands
    QString webFolder;      // D_QR_FL, the hospital's web folder with its closing separator
    QString chatLinkBase;   // installation setting links/ChatLinkBase
    QString reportPageBase; // installation setting links/ReportPageBase
};
// The settings' values: the browser and the web folder from the settings record, the
// two link bases from the installation settings.
LinkSettings linkSettings(const QString& D_CROM_FL, const QString& D_QR_FL);

// ReportPageBase "/ZEQ/chop.php?id=" the summary's IPD number (as typed) "&fol=" the web folder.
QString summaryPageLink(const LinkSettings& s, const QString& ipdNo);
// ChatLinkBase "91" the mobile number (without outer blanks) "?text=" the PDF's address:
// the web folder, the summary's IPD number (without outer blanks), ".pdf".
QString chatLink(const LinkSettings& s, const QString& mobile, const QString& ipdNo);
// The web folder "rpt_upload.php?id=" the summary's IPD number (as typed) "&fol=" the web folder.
QString uploadLink(const LinkSettings& s, const QString& ipdNo);

// Opens the link in the browser. Fails, saying so, when no browser could be started.
Status openLink(const LinkSettings& s, const QString& link);
// The chat link opened; refused with MobileMissing, nothing started, for a blank mobile.
Status openChatLink(const LinkSettings& s, const QString& mobile, const QString& ipdNo);

} // namespace hospital
