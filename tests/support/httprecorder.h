#pragma once

#include "platform/http/httpclient.h"

#include <deque>
#include <vector>

// An HTTP client for tests, installed while it lives: nothing reaches the network,
// every request is recorded, and the answers come from a script (when it runs out, each
// request is answered 200 with the text "OK").
class HttpRecorder : public HttpClient
{
public:
    struct Request
    {
        QString url;
        http::FormFields fields;
        int timeoutSeconds;
        QByteArray body() const { return http::formBody(fields); }
        QString field(const QString& name) const
        {
            for (const auto& f : fields)
                if (f.first == name)
                    return f.second;
            return QString();
        }
    };

    HttpRecorder() { m_old = setHttpClient(this); }
    ~HttpRecorder() override { setHttpClient(m_old); }
    HttpRecorder(const HttpRecorder&) = delete;
    HttpRecorder& operator=(const HttpRecorder&) = delete;

    http::Reply postForm(const QString& url, const http::FormFields& fields, int timeoutSeconds) override
    {
        requests.push_back({url, fields, timeoutSeconds});
        if (replies.empty())
            return answer(200, "OK");
        http::Reply r = replies.front();
        replies.pop_front();
        return r;
    }

    static http::Reply answer(int status, const QByteArray& body)
    {
        http::Reply r;
        r.answered = true;
        r.status = status;
        r.body = body;
        return r;
    }
    static http::Reply unreachable(const QString& why)
    {
        http::Reply r;
        r.error = why;
        return r;
    }

    std::deque<http::Reply> replies;
    std::vector<Request> requests;

private:
    HttpClient* m_old = nullptr;
};
