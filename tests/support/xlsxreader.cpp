/*
 * Reads a workbook's first sheet straight from its zip container, with zlib for unpacking and
 * QXmlStreamReader for the XML. Both readers load the whole file, let unzip map member names to
 * unpacked bytes, and then walk the sheet's cells. Texts are resolved through the shared strings
 * and number formats through the styles, so that member is read in full before the sheet. A file
 * that cannot be opened, or one without that sheet, gives an empty hash and no error.
 */
#include "xlsxreader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <zlib.h>

namespace {

quint32 le(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    // The lowest byte comes first in a zip, so the loop starts at the last one: bytes 34 12 give
    // 0x12, then 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

QByteArray inflated(const QByteArray& data, quint32 size)
{
    QByteArray out(qsizetype(size), '\0');
    z_stream z{};
    // Negative window bits mean raw deflate data, as zip members hold it, with no zlib header or
    // checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    // One call is enough, as the input is complete and the output has its full size; any end but
    // Z_STREAM_END, as with a cut-off input, yields an empty array.
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return r == Z_STREAM_END ? out : QByteArray();
}

// The members of a zip file by name, unpacked (stored or deflated members only).
QHash<QString, QByteArray> unzip(const QByteArray& zip)
{
    QHash<QString, QByteArray> files;
    // The end record stands after the directory, so it is sought from the back; its fixed part is
    // 22 bytes.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return files;
    const quint32 entries = le(zip, end + 10, 2);
    qsizetype at = qsizetype(le(zip, end + 16, 4));
    for (quint32 i = 0; i < entries && at + 46 <= zip.size(); ++i) {
        if (le(zip, at, 4) != 0x02014b50)
            break;
        const quint32 method = le(zip, at + 10, 2);
        // Sizes come from the directory, since a local header may hold zeros when they follow the
        // data.
        const quint32 packed = le(zip, at + 20, 4);
        const quint32 size = le(zip, at + 24, 4);
        const quint32 nameLength = le(zip, at + 28, 2);
        const quint32 extra = le(zip, at + 30, 2);
        const quint32 comment = le(zip, at + 32, 2);
        const qsizetype local = qsizetype(le(zip, at + 42, 4));
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        // The local header has 30 fixed bytes and its own name and extra lengths, which may differ
        // from the directory's: a header at 0 with a 19-byte name and no extra puts the data at
        // 49.
        const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(data, packed);
        files.insert(name, method == 0 ? raw : method == 8 ? inflated(raw, size) : QByteArray());
        at += 46 + nameLength + extra + comment;
    }
    return files;
}

QStringList sharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            inItem = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && inItem) {
            // Rich text splits an item into several runs, joined here.
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            // An empty item is appended too, because cells refer to strings by position.
            strings.append(current);
            inItem = false;
        }
    }
    return strings;
}

} // namespace

QHash<QString, QString> readFirstSheet(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QHash<QString, QByteArray> files = unzip(f.readAll());
    const QStringList strings = sharedStrings(files.value(QStringLiteral("xl/sharedStrings.xml")));
    QHash<QString, QString> cells;
    QXmlStreamReader r(files.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    // Kept across turns of the loop: the value elements come after their cell's start tag.
    QString ref, type;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QLatin1String("r")).toString();
            type = r.attributes().value(QLatin1String("t")).toString();
        } else if (r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            // For type s the value is an index from 0, so 2 means the third shared string; an
            // index past the list gives empty text.
            cells.insert(ref, type == QLatin1String("s") ? strings.value(v.toInt()) : v);
        } else if (r.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
            cells.insert(ref, r.readElementText());
        }
    }
    return cells;
}

QHash<QString, QString> readFirstSheetFormats(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QHash<QString, QByteArray> files = unzip(f.readAll());
    // The styles' own number formats by id, then each cell style's format.
    QHash<int, QString> codes;
    QList<int> styleFormats;
    QXmlStreamReader s(files.value(QStringLiteral("xl/styles.xml")));
    // Elements named xf also stand in cellStyleXfs; counting those would shift the positions that
    // cells refer to.
    bool inCellXfs = false;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == QLatin1String("numFmt"))
            codes.insert(s.attributes().value(QLatin1String("numFmtId")).toInt(),
                         s.attributes().value(QLatin1String("formatCode")).toString());
        else if (s.isStartElement() && s.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (s.isEndElement() && s.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        else if (s.isStartElement() && inCellXfs && s.name() == QLatin1String("xf"))
            styleFormats << s.attributes().value(QLatin1String("numFmtId")).toInt();
    }
    QHash<QString, QString> formats;
    QXmlStreamReader r(files.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != QLatin1String("c"))
            continue;
        // A cell without a style attribute reads as 0, the first cell style.
        const int style = r.attributes().value(QLatin1String("s")).toInt();
        const int id = styleFormats.value(style);
        // The built-in formats a writer may give by their id alone.
        static const QHash<int, QString> builtIn{{0, QStringLiteral("General")}, {1, QStringLiteral("0")},
                                                 {2, QStringLiteral("0.00")},     {3, QStringLiteral("#,##0")},
                                                 {4, QStringLiteral("#,##0.00")}};
        // The file's own code wins, then the built-in list; an id in neither is given as its
        // number, so 14 gives "14".
        formats.insert(r.attributes().value(QLatin1String("r")).toString(),
                       codes.contains(id) ? codes.value(id) : builtIn.value(id, QString::number(id)));
    }
    return formats;
}
