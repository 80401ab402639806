#pragma once

#include <QString>

// The one SMS request of the program: a POST to the gateway's "/api/sendhttp.php?" with
// the body "authkey=<key>&mobiles=<recipient>&message=<text>&sender=&route=4", each
// value through URLEncode (a key of letters and digits and a recipient of digits go
// out as they are; a "," after the number as %2C). The gateway's address, key and time
// limit are installation settings.
namespace sms {

// Letters A-Z, a-z and digits stay, a blank becomes "+", every other character becomes
// "%" and its Windows-1252 code in two upper-case hex digits ("." %2E, a tab %09). A
// character the code page has no code for comes out as "?" (%3F): send() refuses such
// a text before anything goes out.
QString URLEncode(const QString& text);

// The characters of the text that Windows-1252, the gateway's encoding, cannot carry
// (Devanagari, "₹"), each once, in the order met; empty when it carries them all.
QString uncarried(const QString& text);

// The recipient of a single send: "91" and the mobile number without outer blanks.
QString recipient(const QString& mobile);

struct Outcome
{
    enum Kind {
        // The gateway took the message: an HTTP 2xx answer with a text.
        Sent,
        // A 2xx answer with no text: nothing is said.
        Silent,
        // No gateway set, no answer, an answer that refuses (not 2xx).
        Failed,
    };
    Kind kind = Failed;
    // Why it failed, for "ERROR " + why; never holds the gateway key.
    QString why;

    // What the screen shows: " MESSAGE SEND SUCCESSFULLY", "ERROR " + why, or nothing.
    QString message() const;
};

inline constexpr const char* SentMessage = " MESSAGE SEND SUCCESSFULLY";

// Sends one message to `mobiles` (the recipient field as it is to be sent) and waits
// for the gateway's answer. A message or recipient holding characters the gateway's
// encoding cannot carry fails at once, naming them, and nothing is sent.
Outcome send(const QString& mobiles, const QString& text);

} // namespace sms
