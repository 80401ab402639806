#pragma once

#include "db/paths.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <deque>

// An SMS gateway on 127.0.0.1 for tests: it records every request it is sent (request
// line, content type, body) and answers each with a status and a text, or not at all.
// The answers come from `script`, one a request; when it runs out, every request gets
// the gateway's standing answer.
class LocalGateway : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray text = "OK";
        bool silent = false; // no answer at all
    };
    struct Request
    {
        QByteArray requestLine, contentType, body;
    };

    explicit LocalGateway(int status = 200, QByteArray answer = "OK", bool silent = false)
        : m_standing{status, std::move(answer), silent}
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Sets the installation's gateway: its address, key and time limit.
    static void install(const QString& address, const QString& key = QStringLiteral("K3y0fTheGatewayAccount0001"),
                        int seconds = 5)
    {
        QSettings s(QDir(paths::configFolder()).filePath(QStringLiteral("hospitaldesk.conf")), QSettings::IniFormat);
        s.setValue(QStringLiteral("sms/gatewayAddress"), address);
        s.setValue(QStringLiteral("sms/gatewayKey"), key);
        s.setValue(QStringLiteral("sms/timeoutSeconds"), seconds);
    }

    // The last request (an empty one before any came).
    Request last() const { return requests.isEmpty() ? Request{} : requests.last(); }
    QList<QByteArray> bodies() const
    {
        QList<QByteArray> out;
        for (const Request& r : requests)
            out << r.body;
        return out;
    }

    std::deque<Answer> script;
    QList<Request> requests;

private:
    void read(QTcpSocket* s)
    {
        QByteArray& in = m_in[s];
        in += s->readAll();
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> head = in.left(end).split('\n');
        Request r;
        qsizetype length = 0;
        for (const QByteArray& line : head) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-length:"))
                length = l.mid(15).trimmed().toLongLong();
            if (l.toLower().startsWith("content-type:"))
                r.contentType = l.mid(13).trimmed();
        }
        if (in.size() < end + 4 + length)
            return;
        r.requestLine = head.first().trimmed();
        r.body = in.mid(end + 4, length);
        in.clear();
        requests << r;
        Answer a = m_standing;
        if (!script.empty()) {
            a = script.front();
            script.pop_front();
        }
        if (a.silent)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " + QByteArray::number(a.text.size())
                 + "\r\nConnection: close\r\n\r\n" + a.text);
        s->flush();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_in;
    Answer m_standing;
};
