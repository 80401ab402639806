#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// An HTTP POST of a form-encoded body, the way the program talks to outside services
// (the SMS gateway). Everything the program sends goes through this one interface, so
// tests replace it with a recorder.
namespace http {

// Body fields in the order they are sent. Each value is sent exactly as given: the
// caller encodes it by its own rule (a service may want some fields unencoded).
using FormFields = QList<QPair<QString, QString>>;

// "name=value" pairs joined by "&", nothing else added.
QByteArray formBody(const FormFields& fields);

struct Reply
{
    // The request reached the service and an answer came back (whatever its status).
    bool answered = false;
    // The HTTP status of the answer (0 when there was none).
    int status = 0;
    // The answer's text.
    QByteArray body;
    // Why there was no answer: the address could not be reached, the request failed,
    // the time ran out. Empty when answered.
    QString error;
};

} // namespace http

class HttpClient
{
public:
    virtual ~HttpClient() = default;

    // Sends one POST to `url` with the header "Content-Type:
    // application/x-www-form-urlencoded" and the fields as the body, and waits until the
    // answer is in or `timeoutSeconds` have passed (the request is then given up).
    virtual http::Reply postForm(const QString& url, const http::FormFields& fields, int timeoutSeconds) = 0;
};

// The program-wide client: Qt Network unless a test installed another.
HttpClient& httpClient();
// Installs a client (nullptr restores Qt Network's); returns the one it replaced,
// nullptr when that was the program's own.
HttpClient* setHttpClient(HttpClient* client);
