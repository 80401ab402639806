/*
 * Sends a form-encoded POST and turns the outcome into an http::Reply. postForm refuses a
 * malformed address, posts the body from formBody, then waits in a local event loop that ends when
 * the reply finishes or the timer aborts it. httpClient hands out the installed client, or a
 * built-in one while g_client is null.
 */
#include "platform/http/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace http {

// Values are not escaped: (a, 1) and (b, 2) give a=1&b=2, but an & inside a value would begin a
// new field.
QByteArray formBody(const FormFields& fields)
{
    QByteArray body;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            body += '&';
        body += fields[i].first.toUtf8() + '=' + fields[i].second.toUtf8();
    }
    return body;
}

} // namespace http

namespace {

// Qt Network, waited for in a local event loop: the caller's screen stays as it is
// until the answer is in, as a synchronous request does, and a timer bounds the wait.
class QtHttpClient : public HttpClient
{
public:
    http::Reply postForm(const QString& url, const http::FormFields& fields, int timeoutSeconds) override
    {
        http::Reply out;
        const QUrl target(url, QUrl::StrictMode);
        if (!target.isValid() || target.scheme().isEmpty() || target.host().isEmpty()) {
            out.error = QStringLiteral("the address \"%1\" is not a web address").arg(url);
            return out;
        }
        QNetworkAccessManager manager;
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // Qt's own transfer timeout is turned off, leaving the timer below as the limit set here,
        // so timedOut can tell its abort from other failures.
        request.setTransferTimeout(0);
        QNetworkReply* reply = manager.post(request, http::formBody(fields));

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool timedOut = false;
        // abort() makes the reply emit finished, which quits the loop; the flag is set before
        // that.
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        timer.start(std::max(1, timeoutSeconds) * 1000);
        // A quit sent before exec() would be lost, so a finished reply skips the loop. Clicks and
        // keys are held back meanwhile, while timers and network events still run.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        timer.stop();

        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Tested before the status, because a reply aborted after its headers arrived can carry a
        // status with only part of its body.
        if (timedOut) {
            out.error = QStringLiteral("no answer within %1 seconds").arg(timeoutSeconds);
        } else if (status.isValid()) {
            // An error status counts as an answer too: a 404 gives answered true, status 404 and
            // its body.
            out.answered = true;
            out.status = status.toInt();
            out.body = reply->readAll();
        } else {
            out.error = reply->errorString();
        }
        reply->deleteLater();
        return out;
    }
};

QtHttpClient& ownClient()
{
    static QtHttpClient client;
    return client;
}

// Borrowed, not owned: nothing here deletes it, so an installed client must outlive its use.
HttpClient* g_client = nullptr;

} // namespace

HttpClient& httpClient() { return g_client ? *g_client : ownClient(); }

HttpClient* setHttpClient(HttpClient* client)
{
    HttpClient* old = g_client;
    g_client = client;
    return old;
}
