#pragma once

#include "common/firm/sms.h"

// A send from a screen: the message goes out and the screen says how it went
// (" MESSAGE SEND SUCCESSFULLY", or "ERROR " and why; nothing for an empty answer).
namespace smsbox {

sms::Outcome send(const QString& mobiles, const QString& text);

} // namespace smsbox
