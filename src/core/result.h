#pragma once

#include <QString>
#include <optional>
#include <utility>

// What a store did, for the form to show. A failure carries the message that says what
// was not done (and, where there is one, the database's description); success carries
// nothing but, for writers, the number of rows it changed.
class Status
{
public:
    Status() = default;
    static Status success(int rows = 0)
    {
        Status s;
        s.m_rows = rows;
        return s;
    }
    static Status failure(QString message)
    {
        Status s;
        s.m_ok = false;
        s.m_error = std::move(message);
        return s;
    }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString& error() const { return m_error; }
    // Rows written, changed or removed by a writer that succeeded.
    int rows() const { return m_rows; }

    // The same failure with a leading text ("the bill was not saved: " + error).
    Status prefixed(const QString& what) const { return m_ok ? *this : failure(what + m_error); }

private:
    bool m_ok = true;
    QString m_error;
    int m_rows = 0;
};

// A value, or the failure that kept it from being read or made.
template <class T>
class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(const Status& failure) : m_status(failure) {}
    static Result failure(QString message) { return Result(Status::failure(std::move(message))); }

    bool ok() const { return m_status.ok(); }
    explicit operator bool() const { return ok(); }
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
