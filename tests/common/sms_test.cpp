/*
 * Checks how a text message is encoded, posted to a gateway and turned into an outcome with a
 * message for the user. Since sms::send takes only a mobile and a text, each sending test first
 * installs the gateway's address, key and waiting time through setGateway. LocalGateway gives a
 * chosen status and answer, so the reading of replies can be tested; HttpRecorder collects the
 * requests, so their number and bodies can be. The expected bodies are whole strings, so a change
 * in the order, names or encoding of the fields fails here.
 */
#include "common/firm/sms.h"
#include "httprecorder.h"
#include "localgateway.h"
#include "testenv.h"

#include <gtest/gtest.h>

namespace {

// The default key is written out again in the expected bodies and masked answers below, so the two
// must change together. The seconds limit the wait for an answer and appear in the time-out
// message.
void setGateway(const QString& address, const QString& key = QStringLiteral("K3y0fTheGatewayAccount0001"),
                int seconds = 5)
{
    LocalGateway::install(address, key, seconds);
}

} // namespace

TEST(SmsText, URLEncodeKeepsLettersAndDigitsAndEscapesEverythingElseByItsWindowsCode)
{
    struct Case
    {
        const char* name;
        QString text;
        QString encoded;
    };
    // A blank becomes a plus and everything but letters and digits becomes a percent code, even
    // "-_.*". The codes are single Windows-1252 bytes, not UTF-8: "é" gives %E9 and "€" gives %80.
    // A character outside that code page goes out as a question mark, %3F.
    const Case cases[] = {
        {"empty", QString(), QString()},
        {"letters digits blanks", QStringLiteral("Hi Ram 42"), QStringLiteral("Hi+Ram+42")},
        {"punctuation", QStringLiteral("-_.*"), QStringLiteral("%2D%5F%2E%2A")},
        {"body characters", QStringLiteral("a&b=c%d+e"), QStringLiteral("a%26b%3Dc%25d%2Be")},
        {"tab and new line", QStringLiteral("\t\n"), QStringLiteral("%09%0A")},
        {"latin letters", QStringLiteral("Café"), QStringLiteral("Caf%E9")},
        {"rupee-era symbols", QStringLiteral("€ – ’"), QStringLiteral("%80+%96+%92")},
        {"outside the code page", QStringLiteral("₹5"), QStringLiteral("%3F5")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sms::URLEncode(c.text), c.encoded) << c.name;
    // The blanks around a number are trimmed before 91 is put in front. An empty number is not
    // refused here: it gives the bare "91".
    EXPECT_EQ(sms::recipient(QStringLiteral("  9876543210 ")), "919876543210");
    EXPECT_EQ(sms::recipient(QString()), "91");
}

TEST(SmsSend, TheGatewayGetsExactlyTheFiveFieldsInOrderAsAFormPost)
{
    TestEnv env;
    LocalGateway gateway(200, "3561726b");
    // The slash added to the address must not be doubled: the request line below still begins with
    // "/api".
    setGateway(gateway.address() + QStringLiteral("/"));
    const sms::Outcome out = sms::send(QStringLiteral("919876543210"), QStringLiteral("Hi Ram. Visit at 5 & eat"));
    EXPECT_EQ(out.kind, sms::Outcome::Sent);
    EXPECT_EQ(out.message(), " MESSAGE SEND SUCCESSFULLY");
    EXPECT_EQ(gateway.last().requestLine, "POST /api/sendhttp.php? HTTP/1.1");
    EXPECT_EQ(gateway.last().contentType, "application/x-www-form-urlencoded");
    // The ampersand in the text arrives as %26, so the five fields stay five. The empty sender is
    // still sent, as a name without a value.
    EXPECT_EQ(gateway.last().body, "authkey=K3y0fTheGatewayAccount0001&mobiles=919876543210"
                            "&message=Hi+Ram%2E+Visit+at+5+%26+eat&sender=&route=4");
}

TEST(SmsSend, OnlyATwoHundredAnswerWithTextIsSuccessAndNoFailureShowsTheKey)
{
    const QString plain = QStringLiteral("K3y0fTheGatewayAccount0001");
    // A key with the body's own characters goes out encoded; an echo of the request
    // shows it so, its escapes in either case.
    const QString marked = QStringLiteral("Ab+/=&%z9");
    struct Case
    {
        const char* name;
        QString key;
        int status;
        QByteArray answer;
        sms::Outcome::Kind kind;
        const char* shows; // start of the message
        const char* hidden; // a form of the key the message must not hold
    };
    // The last row's answer is 190 x's and a 26-character key, 216 characters in all. If the
    // answer were cut before the key was masked, a piece of the key could remain that a search for
    // the whole key misses, so this row looks for its first five characters.
    const Case cases[] = {
        {"accepted", plain, 200, "msg-id 17", sms::Outcome::Sent, " MESSAGE SEND SUCCESSFULLY", ""},
        {"empty answer", plain, 200, "", sms::Outcome::Silent, "", ""},
        {"refused", plain, 403, "bad authkey K3y0fTheGatewayAccount0001", sms::Outcome::Failed,
         "ERROR the gateway refused the message (HTTP 403): bad authkey ****", ""},
        {"server error", plain, 500, "", sms::Outcome::Failed, "ERROR the gateway refused the message (HTTP 500)", ""},
        {"echo encoded", marked, 401, "bad request authkey=Ab%2B%2F%3D%26%25z9&route=4", sms::Outcome::Failed,
         "ERROR the gateway refused the message (HTTP 401): bad request authkey=****&route=4", "%2B%2F%3D"},
        {"echo lower-case escapes", marked, 401, "authkey=Ab%2b%2f%3d%26%25z9", sms::Outcome::Failed,
         "ERROR the gateway refused the message (HTTP 401): authkey=****", "%2b%2f%3d"},
        {"echo as typed", marked, 401, "key Ab+/=&%z9 unknown", sms::Outcome::Failed,
         "ERROR the gateway refused the message (HTTP 401): key **** unknown", ""},
        {"key at the cut", plain, 400, QByteArray(190, 'x') + "K3y0fTheGatewayAccount0001", sms::Outcome::Failed,
         "ERROR the gateway refused the message (HTTP 400): ", "K3y0f"},
    };
    for (const Case& c : cases) {
        TestEnv env;
        LocalGateway gateway(c.status, c.answer);
        setGateway(gateway.address(), c.key);
        const sms::Outcome out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
        EXPECT_EQ(out.kind, c.kind) << c.name;
        // A long answer is shown cut short: its start is what the clerk reads.
        if (c.answer.size() < 100) {
            EXPECT_EQ(out.message(), QLatin1String(c.shows)) << c.name;
        } else {
            EXPECT_TRUE(out.message().startsWith(QLatin1String(c.shows))) << c.name << ": " << out.message().toStdString();
        }
        EXPECT_FALSE(out.message().contains(c.key)) << c.name;
        // An empty string is contained in every text, so rows without a hidden form must skip this
        // check or they would always fail.
        if (*c.hidden) {
            EXPECT_FALSE(out.message().contains(QLatin1String(c.hidden))) << c.name;
        }
    }
}

TEST(SmsSend, NoGatewayNoListenerAndNoAnswerInTimeEachSayErrorAndWhy)
{
    TestEnv env;
    setGateway(QString());
    EXPECT_EQ(sms::send(QStringLiteral("91"), QStringLiteral("x")).message(), "ERROR no SMS gateway is set");

    // The inner block ends the gateway's life before the send, which leaves an address that is
    // well formed but has no listener.
    QString closedAddress;
    {
        LocalGateway gone;
        closedAddress = gone.address();
    }
    setGateway(closedAddress);
    sms::Outcome out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
    EXPECT_EQ(out.kind, sms::Outcome::Failed);
    EXPECT_TRUE(out.message().startsWith("ERROR the gateway did not answer: ")) << out.message().toStdString();

    // This gateway takes the request but holds back its answer, and a limit of 1 second keeps the
    // wait short. The body checked below did arrive, so a time-out does not prove that the gateway
    // never got the message.
    LocalGateway mute(200, "OK", true);
    setGateway(mute.address(), QStringLiteral("k"), 1);
    out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
    EXPECT_EQ(out.message(), "ERROR the gateway did not answer: no answer within 1 seconds");
    EXPECT_EQ(mute.last().body, "authkey=k&mobiles=91&message=x&sender=&route=4");

    setGateway(QStringLiteral("not an address"));
    out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
    EXPECT_EQ(out.kind, sms::Outcome::Failed);
}

TEST(SmsSend, ATextTheGatewayCannotCarryIsRefusedNamingItsCharactersAndNothingIsSent)
{
    EXPECT_EQ(sms::uncarried(QStringLiteral("Café € – ’ Rs. 500")), QString());
    // Each character is named once, in the order it first appears: the word repeats one vowel sign
    // and comes twice, yet gives four characters, followed by the rupee sign.
    EXPECT_EQ(sms::uncarried(QStringLiteral("बकाया Rs. ₹500 बकाया")), QStringLiteral("बकाय₹"));
    // This character takes two UTF-16 units, and both must come back together as one character.
    EXPECT_EQ(sms::uncarried(QStringLiteral("😀")), QStringLiteral("😀"));

    TestEnv env;
    HttpRecorder gateway;
    setGateway(QStringLiteral("http://gateway.test"));
    const sms::Outcome out = sms::send(QStringLiteral("919876543210"), QStringLiteral("बकाया Rs. 500"));
    EXPECT_EQ(out.kind, sms::Outcome::Failed);
    EXPECT_EQ(out.message(),
              QStringLiteral("ERROR the message holds characters the SMS gateway cannot carry (बकाय): nothing was sent"));
    // No recorded request shows that the text is refused before anything is posted, not after.
    EXPECT_TRUE(gateway.requests.empty());
}

TEST(SmsSend, EveryFieldIsEncodedSoAnAmpersandInAMobileOrKeyAddsNoField)
{
    TestEnv env;
    HttpRecorder gateway;
    setGateway(QStringLiteral("http://gateway.test"), QStringLiteral("k&y=1"));
    sms::send(QStringLiteral("9198&route=9"), QStringLiteral("x"));
    // An assertion that ends the test, because the next line reads the first request and there
    // must be one.
    ASSERT_EQ(gateway.requests.size(), 1u);
    EXPECT_EQ(gateway.requests[0].body(), "authkey=k%26y%3D1&mobiles=9198%26route%3D9&message=x&sender=&route=4");
}
