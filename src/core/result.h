#pragma once

#include <QString>
#include <optional>
#include <utility>

// What a store did, for the form to show. Something not done carries the message that
// says why and its kind: refused (the clerk's input or the document's state is refused,
// nothing was tried) or failed (the database or a file failed; the message holds, where
// there is one, the database's description). Callers tell the two apart by the kind,
// never by the message. Success carries nothing but, for writers, the number of rows it
// changed.
class Status
{
public:
    enum class Kind { Done, Refused, Failed };

    Status() = default;
    static Status success(int rows = 0)
    {
        Status s;
        s.m_rows = rows;
        return s;
    }
    static Status failure(QString message) { return notDone(Kind::Failed, std::move(message), 0); }
    // Refused before anything was tried. `reason` is the store's own code for a refusal a
    // screen answers in its own way (a field to focus, a question to ask); 0 when none.
    static Status refusal(QString message, int reason = 0)
    {
        return notDone(Kind::Refused, std::move(message), reason);
    }

    bool ok() const { return m_kind == Kind::Done; }
    explicit operator bool() const { return ok(); }
    Kind kind() const { return m_kind; }
    bool isRefusal() const { return m_kind == Kind::Refused; }
    bool isFailure() const { return m_kind == Kind::Failed; }
    // The store's code of a refusal (see refusal); 0 otherwise.
    int reason() const { return m_reason; }
    const QString& error() const { return m_error; }
    // Rows written, changed or removed by a writer that succeeded.
    int rows() const { return m_rows; }

    // The same refusal or failure with a leading text ("the bill was not saved: " + error).
    Status prefixed(const QString& what) const { return ok() ? *this : notDone(m_kind, what + m_error, m_reason); }

private:
    static Status notDone(Kind kind, QString message, int reason)
    {
        Status s;
        s.m_kind = kind;
        s.m_error = std::move(message);
        s.m_reason = reason;
        return s;
    }

    Kind m_kind = Kind::Done;
    QString m_error;
    int m_reason = 0;
    int m_rows = 0;
};

// A value, or the refusal or failure that kept it from being read or made.
template <class T>
class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(const Status& failure) : m_status(failure) {}
    static Result failure(QString message) { return Result(Status::failure(std::move(message))); }
    static Result refusal(QString message, int reason = 0)
    {
        return Result(Status::refusal(std::move(message), reason));
    }

    bool ok() const { return m_status.ok(); }
    explicit operator bool() const { return ok(); }
    bool isRefusal() const { return m_status.isRefusal(); }
    bool isFailure() const { return m_status.isFailure(); }
    const QString& error() const { return m_status.error(); }
    const Status& status() const { return m_status; }

    // Only on success.
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }
    // The value, or `fallback` after a failure.
    T valueOr(T fallback) const { return ok() ? *m_value : std::move(fallback); }

private:
    std::optional<T> m_value;
    Status m_status;
};
