#pragma once

#include "core/result.h"

#include <QString>

// Installation settings that cannot live in the databases they guard, kept in
// hospitaldesk.conf of the config folder, which only the user who runs the program may
// read (0600: it holds the SMS gateway's key). Each has a documented default that the
// first start writes there, so an administrator can change it in one place.
namespace installsettings {

// The main database password handed to every connection. SQLite files carry no
// password of their own; the value is kept for databases that do.
// Default "HDESK#24".
QString databasePassword();

// The first password of the seed users (default "HOSPITAL").
QString seedPassword();

// The discharge summary's sharing links: the chat service's click-to-chat address
// (scheme, host and closing slash; the country code follows it) and the scheme and
// host of the web service for report pages (no closing slash). The defaults are
// placeholders an installation replaces.
// Defaults "https://chat.invalid/" and "https://reports.invalid".
QString chatLinkBase();
QString reportPageBase();

// The service access code of the service settings panel, stored only as a hash. An
// installation has none until its first use sets one; a code that earlier builds gave
// every installation alike is taken once more, only to be replaced.
enum class ServiceCode { None, Shared, Own };
ServiceCode serviceCodeState();
// Whether the typed code is the installation's (the shared one while it stands); false
// while none is set.
bool serviceCodeMatches(const QString& typed);
// The least length of a new code.
constexpr int ServiceCodeLength = 8;
// Stores the hash of a new code. Refused, storing nothing, when it is shorter than
// ServiceCodeLength or is the shared code.
Status setServiceCode(const QString& code);

// The SMS gateway. Its base address (scheme and host, "https://sms.example.in"), empty
// until the installer sets it: without it no message can be sent. An address that is
// not https is used, with a warning in the log (the key travels in clear). Default "".
QString smsGatewayAddress();
// The gateway account's key. Sent with every message; never shown or logged. Default "".
QString smsGatewayKey();
// How long a send waits for the gateway's answer, in seconds (1 at least). Default 30.
int smsTimeoutSeconds();

} // namespace installsettings
