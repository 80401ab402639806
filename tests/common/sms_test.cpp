#include "common/sms.h"
#include "db/paths.h"
#include "httprecorder.h"
#include "testenv.h"

#include <QDir>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

void setGateway(const QString& address, const QString& key = QStringLiteral("K3y0fTheGatewayAccount0001"),
                int seconds = 5)
{
    QSettings s(QDir(paths::configFolder()).filePath(QStringLiteral("hospitaldesk.conf")), QSettings::IniFormat);
    s.setValue(QStringLiteral("sms/gatewayAddress"), address);
    s.setValue(QStringLiteral("sms/gatewayKey"), key);
    s.setValue(QStringLiteral("sms/timeoutSeconds"), seconds);
}

// A gateway on 127.0.0.1 that records the request it is sent and answers with a status
// and a text, or not at all.
class LocalGateway : public QObject
{
public:
    explicit LocalGateway(int status = 200, QByteArray answer = "OK", bool silent = false)
        : m_status(status), m_answer(std::move(answer)), m_silent(silent)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QByteArray requestLine, contentType, body;

private:
    void read(QTcpSocket* s)
    {
        m_in += s->readAll();
        const qsizetype end = m_in.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> head = m_in.left(end).split('\n');
        qsizetype length = 0;
        for (const QByteArray& line : head) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-length:"))
                length = l.mid(15).trimmed().toLongLong();
            if (l.toLower().startsWith("content-type:"))
                contentType = l.mid(13).trimmed();
        }
        if (m_in.size() < end + 4 + length)
            return;
        requestLine = head.first().trimmed();
        body = m_in.mid(end + 4, length);
        if (m_silent)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Length: "
                 + QByteArray::number(m_answer.size()) + "\r\nConnection: close\r\n\r\n" + m_answer);
        s->flush();
    }

    QTcpServer m_server;
    QByteArray m_in;
    int m_status;
    QByteArray m_answer;
    bool m_silent;
};

} // namespace

TEST(SmsText, URLEncodeKeepsLettersAndDigitsAndEscapesEverythingElseByItsWindowsCode)
{
    struct Case
    {
        const char* name;
        QString text;
        QString encoded;
    };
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
    EXPECT_EQ(sms::recipient(QStringLiteral("  9876543210 ")), "919876543210");
    EXPECT_EQ(sms::recipient(QString()), "91");
}

TEST(SmsSend, TheGatewayGetsExactlyTheFiveFieldsInOrderAsAFormPost)
{
    TestEnv env;
    LocalGateway gateway(200, "3561726b");
    setGateway(gateway.address() + QStringLiteral("/"));
    const sms::Outcome out = sms::send(QStringLiteral("919876543210"), QStringLiteral("Hi Ram. Visit at 5 & eat"));
    EXPECT_EQ(out.kind, sms::Outcome::Sent);
    EXPECT_EQ(out.message(), " MESSAGE SEND SUCCESSFULLY");
    EXPECT_EQ(gateway.requestLine, "POST /api/sendhttp.php? HTTP/1.1");
    EXPECT_EQ(gateway.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(gateway.body, "authkey=K3y0fTheGatewayAccount0001&mobiles=919876543210"
                            "&message=Hi+Ram%2E+Visit+at+5+%26+eat&sender=&route=4");
}

TEST(SmsSend, OnlyATwoHundredAnswerWithTextIsSuccessAndNoFailureShowsTheKey)
{
    const QString key = QStringLiteral("K3y0fTheGatewayAccount0001");
    struct Case
    {
        const char* name;
        int status;
        QByteArray answer;
        sms::Outcome::Kind kind;
        const char* shows; // start of the message
    };
    const Case cases[] = {
        {"accepted", 200, "msg-id 17", sms::Outcome::Sent, " MESSAGE SEND SUCCESSFULLY"},
        {"empty answer", 200, "", sms::Outcome::Silent, ""},
        {"refused", 403, "bad authkey K3y0fTheGatewayAccount0001", sms::Outcome::Failed,
         "ERROR the gateway refused the message (HTTP 403): bad authkey ****"},
        {"server error", 500, "", sms::Outcome::Failed, "ERROR the gateway refused the message (HTTP 500)"},
    };
    for (const Case& c : cases) {
        TestEnv env;
        LocalGateway gateway(c.status, c.answer);
        setGateway(gateway.address(), key);
        const sms::Outcome out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
        EXPECT_EQ(out.kind, c.kind) << c.name;
        EXPECT_EQ(out.message(), QLatin1String(c.shows)) << c.name;
        EXPECT_FALSE(out.message().contains(key)) << c.name;
    }
}

TEST(SmsSend, NoGatewayNoListenerAndNoAnswerInTimeEachSayErrorAndWhy)
{
    TestEnv env;
    setGateway(QString());
    EXPECT_EQ(sms::send(QStringLiteral("91"), QStringLiteral("x")).message(), "ERROR no SMS gateway is set");

    QString closedAddress;
    {
        LocalGateway gone;
        closedAddress = gone.address();
    }
    setGateway(closedAddress);
    sms::Outcome out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
    EXPECT_EQ(out.kind, sms::Outcome::Failed);
    EXPECT_TRUE(out.message().startsWith("ERROR the gateway did not answer: ")) << out.message().toStdString();

    LocalGateway mute(200, "OK", true);
    setGateway(mute.address(), QStringLiteral("k"), 1);
    out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
    EXPECT_EQ(out.message(), "ERROR the gateway did not answer: no answer within 1 seconds");
    EXPECT_EQ(mute.body, "authkey=k&mobiles=91&message=x&sender=&route=4");

    setGateway(QStringLiteral("not an address"));
    out = sms::send(QStringLiteral("91"), QStringLiteral("x"));
    EXPECT_EQ(out.kind, sms::Outcome::Failed);
}
