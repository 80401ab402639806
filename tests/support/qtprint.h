#pragma once

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <ostream>

// Readable Qt values in GoogleTest failure messages: every test file gets these through
// the test programs' precompiled header, so a failed comparison of texts, lists, dates or
// variants shows what was compared, never the object's bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (int i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(QChar c, std::ostream* os) { *os << '\'' << QString(c).toStdString() << '\''; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("(no date)"));
}
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    if (!v.isValid()) {
        *os << "QVariant()";
        return;
    }
    *os << v.typeName() << '(';
    if (v.canConvert<QString>())
        PrintTo(v.toString(), os);
    else
        *os << '?';
    *os << ')';
}

// A text literal compared with a QString prints as the text it holds: GoogleTest prints
// a C string beside anything but a standard string as its address.
namespace testing::internal {
template <> class FormatForComparison<const char*, QString>
{
public:
    static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};
template <> class FormatForComparison<char*, QString>
{
public:
    static std::string Format(char* value) { return ::testing::PrintToString(value); }
};
} // namespace testing::internal
