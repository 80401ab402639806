/*
 * Maps Unicode characters to Windows-1252 codes, one byte for each character; encode asks code for
 * each one and writes "?" where it gets -1.
 */
#include "core/cp1252.h"

namespace cp1252 {

namespace {

// Unicode of the codes 0x80 to 0x9F; 0 where the code page leaves a code unused.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

int code(QChar c)
{
    const char16_t u = c.unicode();
    // U+0080 to U+009F are left out, as the code page uses those codes for other characters: the
    // euro sign, first in the table, gets 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // A surrogate has no code, so a pair gives one "?" through its first half.
        const int k = code(c);
        out += k < 0 ? '?' : char(k);
    }
    return out;
}

} // namespace cp1252
