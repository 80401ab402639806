/*
 * Writes a one-sheet xlsx workbook straight to disk, so a long sheet never sits in memory whole.
 * Cells gather in the row being written, finished rows go to an XML buffer, and that buffer is
 * deflated into the ZIP file each time it reaches the chunk size. Column widths must therefore
 * come before the first cell, and rows must come in ascending order. Closing ends the sheet,
 * patches its header with the sizes now known, then adds the small parts and the ZIP directory.
 * The first failure is kept and handed back by close().
 */
#include "platform/spreadsheet/streamsheet.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <xlsxwriter.h>
#include <zlib.h>

namespace spreadsheet {

namespace {

// The limits are counts while a cell's row and column start at 0, so the last cell allowed is row
// 1048575, column 16383 (XFD1048576).
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;
// Counted in UTF-16 units, as QString::size() gives them, not in characters or UTF-8 bytes.
constexpr int MaxText = 32767;
// 256 KiB: both the amount of pending XML that triggers a flush and the size of the output buffer
// for each deflate call.
constexpr size_t ChunkBytes = 1 << 18;

// Appends the low `bytes` bytes of the value, lowest first, as ZIP records want them: 0x04034b50
// in 4 bytes gives 50 4B 03 04. Higher bits are dropped, so a caller must know that the value
// fits.
void putLe(std::string& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

// Works byte by byte on UTF-8: the bytes of a multi-byte character are all 0x80 or above and pass
// through unchanged. A quote needs escaping only inside an attribute's value.
void escapeInto(std::string& out, const QByteArray& utf8, bool attribute)
{
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute)
                out += "&quot;";
            else
                out.push_back(c);
            break;
        default:
            // A control character has no place in XML: the sheet's escape stands for it.
            if (quint8(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                // Exactly enough for seven characters and the terminator: byte 0x01 becomes
                // _x0001_.
                char code[8];
                std::snprintf(code, sizeof code, "_x%04X_", unsigned(quint8(c)));
                out += code;
            } else
                out.push_back(c);
        }
    }
}

// A number as the general writer spells it, in as many significant digits as read back
// as the same value (96.43, never the 96.43000000000001 that 16 digits spell): plain
// up to that many digits before the point (9000000002), an exponent past them (1E+20),
// an upper-case exponent.
void numberInto(std::string& out, double value)
{
    char text[40];
    // The shortest digits and the exponent, read from their scientific spelling; a whole
    // number below 1E+16 keeps every digit before the point (150, not 1.5E+02).
    const auto shortest = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    // Significant digits in the shortest spelling; sign and point are not counted. 96.43 is
    // spelled 9.643e+01, which gives 4.
    int digits = 0;
    const char* p = text;
    for (; p < shortest.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ++digits;
    // from_chars does not accept a leading plus, so the parse below starts after it; a minus is
    // left in place for it to read.
    int exponent = 0;
    // The digits the spelling gives, when it gives an exponent; none counts as 0.
    const bool exponentRead = p < shortest.ptr
                              && std::from_chars(p + (p[1] == '+' ? 2 : 1), shortest.ptr, exponent).ec == std::errc();
    // The larger of the digits needed and the digits before the point. 150 is 1.5e+02: 2 digits,
    // exponent 2, so precision 3 and plain 150. For 1E+20 the second figure is capped at 16, below
    // what plain notation would need, so the exponent form comes out.
    const int precision = std::max({digits, exponentRead ? std::min(exponent + 1, 16) : 1, 1});
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    for (char* p = text; p < r.ptr; ++p)
        out.push_back(*p == 'e' ? 'E' : *p == 'n' || *p == 'i' || *p == 'a' || *p == 'f' ? char(*p - 32) : *p);
}

// The pieces one after the other (in place of a chain of string additions).
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (const std::string_view piece : pieces)
        out.append(piece);
    return out;
}

void integerInto(std::string& out, int value)
{
    char text[16];
    const auto r = std::to_chars(text, text + sizeof text, value);
    out.append(text, r.ptr);
}

// Bijective base 26: there is no zero digit, hence the minus 1 at each step. Column 0 gives A and
// 25 gives Z; column 26 starts at c = 27, yields A, goes on with c = 1 and yields AA.
std::string columnLetters(int column)
{
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters;
}

const char* const XmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char* const MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

} // namespace

// The state of one workbook. It moves one way: before the first cell (widths may change), started
// (cells only), closed (nothing more is written).
struct StreamSheet::Impl
{
    // One file inside the ZIP. The check and `size` are of the uncompressed bytes, `packed` is the
    // deflated length, and `offset` is where the local header begins in the output file.
    struct Member
    {
        std::string name;
        quint32 crc = 0, packed = 0, size = 0, offset = 0;
    };

    QFile file;
    // Empty means that all went well so far.
    QString failure;
    QString sheetName = QStringLiteral("Sheet1");
    bool sheetAdded = false;
    bool started = false; // the sheet's cells have begun
    bool closed = false;
    std::map<int, double> widths;
    QList<Format> formats; // the cell formats in use; style i + 1
    int row = -1;          // the row being written
    // Finished cell XML by column. The map lets the cells of one row arrive in any order and still
    // leave in column order, as the format requires.
    std::map<int, std::string> rowCells;
    // Column names already worked out, by column index, so that they are not rebuilt for each row.
    std::vector<std::string> letters;
    // Sheet XML not yet compressed. Between flushes it holds whole rows only.
    std::string xml;
    z_stream zip{};
    // True while `zip` holds a live deflate state that must be released by deflateEnd.
    bool zipping = false;
    Member sheet;
    // Kept in 64 bits, unlike the member's own fields, so that finish() can notice a sheet past
    // the 32-bit limit.
    quint64 sheetSize = 0;
    std::vector<Member> members;
    // The default date is 1 January 1980, the earliest a ZIP can state: (0 << 9) | (1 << 5) | 1 =
    // 0x21.
    quint16 dosTime = 0, dosDate = 0x21;

    // Later failures are often consequences of the first, so only the first is kept.
    void fail(const QString& why)
    {
        if (failure.isEmpty())
            failure = why;
    }
    void failAt(const Cell& cell, lxw_error error) { fail(QStringLiteral("cell %1: %2").arg(nameOf(cell), QString::fromUtf8(lxw_strerror(error)))); }

    bool put(const std::string& bytes)
    {
        if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
            fail(file.errorString());
            return false;
        }
        return true;
    }

    // The fields a member's local header and its central directory entry share, from
    // the version needed to the name's length: deflated, no flags, sizes known.
    void putMemberFields(std::string& h, const Member& m) const
    {
        putLe(h, 20, 2);
        putLe(h, 0, 2);
        putLe(h, 8, 2);
        putLe(h, dosTime, 2);
        putLe(h, dosDate, 2);
        putLe(h, m.crc, 4);
        putLe(h, m.packed, 4);
        putLe(h, m.size, 4);
        putLe(h, quint32(m.name.size()), 2);
    }

    // Its length depends only on the name: 30 bytes plus the name, 54 for the sheet. This is what
    // lets start() write it with zero sizes and finish() overwrite it in place without touching
    // the data that follows.
    std::string localHeader(const Member& m) const
    {
        std::string h;
        putLe(h, 0x04034b50, 4);
        putMemberFields(h, m);
        putLe(h, 0, 2);
        return h + m.name;
    }

    // Compresses `in` into the file; `finish` ends the member's stream.
    void deflateOut(const std::string& in, bool finish, quint32& crc, quint64& packed)
    {
        // Continues the check from the previous chunk, over the bytes before compression.
        crc = quint32(crc32(crc, reinterpret_cast<const Bytef*>(in.data()), uInt(in.size())));
        zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        zip.avail_in = uInt(in.size());
        std::string out(ChunkBytes, '\0');
        int r = Z_OK;
        // A full output buffer means that deflate may hold more, so it is called again. When
        // finishing, Z_OK means the stream's end is not out yet, so the loop goes on until deflate
        // stops returning it.
        do {
            zip.next_out = reinterpret_cast<Bytef*>(out.data());
            zip.avail_out = uInt(out.size());
            r = deflate(&zip, finish ? Z_FINISH : Z_NO_FLUSH);
            const size_t made = out.size() - zip.avail_out;
            packed += made;
            if (made > 0 && file.write(out.data(), qint64(made)) != qint64(made)) {
                fail(file.errorString());
                return;
            }
        } while (zip.avail_out == 0 || (finish && r == Z_OK));
    }

    quint64 sheetPacked = 0;

    // Runs once, at the first cell, or from finish() when there was none, so that an empty sheet
    // is still a valid one. It fixes the column widths, since they stand before the rows in the
    // XML.
    void start()
    {
        if (started)
            return;
        started = true;
        sheet.name = "xl/worksheets/sheet1.xml";
        sheet.offset = quint32(file.pos());
        put(localHeader(sheet)); // sizes and check written over once known
        // Negative window bits ask for raw deflate data without zlib's own header and trailer,
        // which is what a ZIP member holds.
        zipping = deflateInit2(&zip, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        if (!zipping)
            fail(QStringLiteral("the compression could not be started"));
        xml = XmlHead;
        xml += "<worksheet xmlns=\"";
        xml += MainNs;
        xml += "\" xmlns:r=\"";
        xml += RelNs;
        xml += "\"><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
               "<sheetFormatPr defaultRowHeight=\"15\"/>";
        // The element is left out when no width was set, as the format does not allow an empty
        // one.
        if (!widths.empty()) {
            xml += "<cols>";
            // Width 10 becomes (70 + 5) / 7 * 256 = 2742.86, cut to 2742, and 2742 / 256 =
            // 10.7109375 is stored. A width of 0 or less is stored as 0.
            for (const auto& [column, width] : widths) {
                // Widths as the general writer stores them: in whole pixels of a 7-pixel digit.
                const double stored = width > 0 ? int((width * 7 + 5) / 7 * 256) / 256.0 : 0;
                xml += "<col min=\"";
                integerInto(xml, column + 1);
                xml += "\" max=\"";
                integerInto(xml, column + 1);
                xml += "\" width=\"";
                numberInto(xml, stored);
                xml += "\" customWidth=\"1\"/>";
            }
            xml += "</cols>";
        }
        xml += "<sheetData>";
    }

    // Hands the pending XML to the compressor and empties the buffer. The size is added first,
    // because the length is gone once the buffer is cleared.
    void flushXml(bool finish)
    {
        if (!zipping)
            return;
        sheetSize += xml.size();
        deflateOut(xml, finish, sheet.crc, sheetPacked);
        xml.clear();
    }

    // Moves the gathered row into the pending XML; does nothing before the first row. It is called
    // when a cell of a later row arrives and once more from finish(), which writes the last row.
    void endRow()
    {
        if (row < 0)
            return;
        xml += "<row r=\"";
        integerInto(xml, row + 1);
        xml += "\">";
        for (const auto& [column, cell] : rowCells)
            xml += cell;
        xml += "</row>";
        rowCells.clear();
        if (xml.size() >= ChunkBytes)
            flushXml(false);
    }

    // The cell's opening up to its content, or null when it cannot be written there.
    std::string* cellAt(const Cell& cell, const Format& format)
    {
        if (closed || !file.isOpen()) // the failure to open is noted already
            return nullptr;
        // A row once left is already in the XML and cannot be reopened: after a cell in row 5, row
        // 3 is refused, while more cells in row 5 or a jump to row 9 are accepted.
        if (cell.row < 0 || cell.row >= MaxRows || cell.column < 0 || cell.column >= MaxColumns || cell.row < row) {
            failAt(cell, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
            return nullptr;
        }
        start();
        if (cell.row != row) {
            endRow();
            row = cell.row;
        }
        // Writing the same cell twice in a row keeps the later content, because the earlier XML is
        // cleared. The pointer returned stays good until the row ends, and the caller must
        // complete the element through it.
        std::string& out = rowCells[cell.column];
        out.clear();
        if (size_t(cell.column) >= letters.size())
            for (size_t c = letters.size(); c <= size_t(cell.column); ++c)
                letters.push_back(columnLetters(int(c)));
        out += "<c r=\"";
        out += letters[size_t(cell.column)];
        integerInto(out, cell.row + 1);
        out.push_back('"');
        // Style 0 is the default and needs no attribute.
        if (const int style = styleOf(format); style > 0) {
            out += " s=\"";
            integerInto(out, style);
            out.push_back('"');
        }
        return &out;
    }

    // Gives the cell's style number, adding the format when it is new. The number is a position in
    // the list that styles() later writes in the same order after the default one, so formats must
    // never be reordered or removed.
    int styleOf(const Format& f)
    {
        if (f == Format{})
            return 0;
        for (int i = 0; i < formats.size(); ++i)
            if (formats[i] == f)
                return i + 1;
        formats.append(f);
        return int(formats.size());
    }

    std::string styles() const
    {
        // Fonts, borders and number formats each once, then one cell format per Format.
        QList<QPair<QString, double>> fontKeys{{QString(), 0}};
        // Runs parallel to fontKeys: entry i of both describes font i. Entry 0 is the default
        // font, which a format with no font name, size, bold or italic also resolves to.
        QList<int> fontFlags{0};
        QStringList numberFormats;
        std::string cellXfs = "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
        for (const Format& f : formats) {
            // Bit 1 is bold and bit 2 italic, tested again where the fonts are written out.
            const int flags = (f.bold ? 1 : 0) | (f.italic ? 2 : 0);
            int font = 0;
            for (; font < fontKeys.size(); ++font)
                if (fontKeys[font] == qMakePair(f.font, f.points) && fontFlags[font] == flags)
                    break;
            if (font == fontKeys.size()) {
                fontKeys.append({f.font, f.points});
                fontFlags.append(flags);
            }
            int numFmt = 0;
            if (!f.numberFormat.isEmpty()) {
                qsizetype at = numberFormats.indexOf(f.numberFormat);
                if (at < 0) {
                    at = numberFormats.size();
                    numberFormats.append(f.numberFormat);
                }
                // Custom number formats start at 164, the ids below being kept for built-in ones.
                // The same base must be used where the list is written below: the second distinct
                // format is 165 in both places.
                numFmt = 164 + int(at);
            }
            cellXfs += "<xf numFmtId=\"";
            integerInto(cellXfs, numFmt);
            cellXfs += "\" fontId=\"";
            integerInto(cellXfs, font);
            cellXfs += "\" fillId=\"0\" borderId=\"";
            // Indexes the two borders written below: 0 has no lines, 1 is thin on all four sides.
            cellXfs += f.border ? "1" : "0";
            cellXfs += "\" xfId=\"0\"";
            if (numFmt)
                cellXfs += " applyNumberFormat=\"1\"";
            if (font)
                cellXfs += " applyFont=\"1\"";
            if (f.border)
                cellXfs += " applyBorder=\"1\"";
            if (f.align == Align::General)
                cellXfs += "/>";
            else {
                cellXfs += " applyAlignment=\"1\"><alignment horizontal=\"";
                cellXfs += f.align == Align::Left ? "left" : f.align == Align::Center ? "center" : "right";
                cellXfs += "\"/></xf>";
            }
        }
        std::string s = XmlHead;
        s += "<styleSheet xmlns=\"";
        s += MainNs;
        s += "\">";
        if (!numberFormats.isEmpty()) {
            s += "<numFmts count=\"";
            integerInto(s, int(numberFormats.size()));
            s += "\">";
            for (int i = 0; i < numberFormats.size(); ++i) {
                s += "<numFmt numFmtId=\"";
                integerInto(s, 164 + i);
                s += "\" formatCode=\"";
                escapeInto(s, numberFormats[i].toUtf8(), true);
                s += "\"/>";
            }
            s += "</numFmts>";
        }
        s += "<fonts count=\"";
        integerInto(s, int(fontKeys.size()));
        s += "\">";
        for (int i = 0; i < fontKeys.size(); ++i) {
            s += "<font>";
            if (fontFlags[i] & 1)
                s += "<b/>";
            if (fontFlags[i] & 2)
                s += "<i/>";
            s += "<sz val=\"";
            // An unset size becomes 11 points, and an unset name becomes Calibri.
            numberInto(s, fontKeys[i].second > 0 ? fontKeys[i].second : 11);
            s += "\"/><name val=\"";
            escapeInto(s, (fontKeys[i].first.isEmpty() ? QStringLiteral("Calibri") : fontKeys[i].first).toUtf8(), true);
            s += "\"/><family val=\"2\"/></font>";
        }
        // Spreadsheet programs reserve the first two fills for none and gray125, so both are
        // written although the cell formats use only fill 0.
        s += "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
             "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>"
             "<left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\"><color auto=\"1\"/></right>"
             "<top style=\"thin\"><color auto=\"1\"/></top><bottom style=\"thin\"><color auto=\"1\"/></bottom>"
             "<diagonal/></border></borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
             "<cellXfs count=\"";
        // One more than the formats in use, for the default style in front.
        integerInto(s, int(formats.size()) + 1);
        s += "\">";
        s += cellXfs;
        s += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
             "</cellStyles></styleSheet>";
        return s;
    }

    // Adds a small part whose content is complete. Since it is compressed in memory first, its
    // sizes and check are known before the local header is written, and no patching is needed as
    // for the sheet.
    void addMember(const char* name, const std::string& content)
    {
        Member m;
        m.name = name;
        m.offset = quint32(file.pos());
        m.size = quint32(content.size());
        z_stream z{};
        // Sized for the worst case, so that a single deflate call can finish the stream; any
        // result but Z_STREAM_END counts as a failure.
        std::string packed(compressBound(uLong(content.size())) + 64, '\0');
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            fail(QStringLiteral("the compression could not be started"));
            return;
        }
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        z.avail_in = uInt(content.size());
        z.next_out = reinterpret_cast<Bytef*>(packed.data());
        z.avail_out = uInt(packed.size());
        const int r = deflate(&z, Z_FINISH);
        const qint64 made = qint64(z.total_out);
        deflateEnd(&z);
        if (r != Z_STREAM_END) {
            fail(QStringLiteral("a part of the workbook could not be compressed"));
            return;
        }
        m.packed = quint32(made);
        m.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(content.data()), uInt(content.size())));
        if (!put(localHeader(m)))
            return;
        if (file.write(packed.data(), made) != made)
            return fail(file.errorString());
        // Listed only after header and data are written, so the directory does not name a part
        // that failed.
        members.push_back(m);
    }

    // Completes the workbook; close() calls it once, and only when nothing has failed. The order
    // matters: the sheet's stream must end before its sizes are final, and the parts must be in
    // the file before the directory that lists their offsets.
    void finish()
    {
        start();
        endRow();
        xml += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
               "footer=\"0.3\"/></worksheet>";
        flushXml(true);
        if (zipping)
            deflateEnd(&zip);
        zipping = false;
        // Checked before the sizes are narrowed to the header's 32-bit fields, where larger values
        // would wrap silently.
        if (sheetSize > 0xffffffffu || sheetPacked > 0xffffffffu) {
            fail(QStringLiteral("the sheet is too large for the workbook's format"));
            return;
        }
        sheet.size = quint32(sheetSize);
        sheet.packed = quint32(sheetPacked);
        // Goes back to overwrite the placeholder header, then returns to the end so that the next
        // part is appended and not written over the sheet.
        const qint64 end = file.pos();
        if (!file.seek(sheet.offset) || !put(localHeader(sheet)) || !file.seek(end))
            return fail(file.errorString());
        members.insert(members.begin(), sheet);

        std::string sheetNameXml;
        escapeInto(sheetNameXml, sheetName.toUtf8(), true);
        const std::string_view rel = RelNs;
        addMember("[Content_Types].xml",
                  joined({XmlHead, "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                   "<Default Extension=\"rels\" "
                                   "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                   "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                                   "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                                   "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                                   "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
                                   "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                                   "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
                                   "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>"}));
        const std::string_view relationships =
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        addMember("_rels/.rels", joined({XmlHead, relationships, "<Relationship Id=\"rId1\" Type=\"", rel,
                                         "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"}));
        addMember("xl/workbook.xml",
                  joined({XmlHead, "<workbook xmlns=\"", MainNs, "\" xmlns:r=\"", rel,
                          "\"><bookViews><workbookView/></bookViews><sheets><sheet name=\"", sheetNameXml,
                          "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"}));
        // rId1 here is the id that the workbook's sheet element refers to; the two must stay the
        // same.
        addMember("xl/_rels/workbook.xml.rels",
                  joined({XmlHead, relationships, "<Relationship Id=\"rId1\" Type=\"", rel,
                          "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"", rel,
                          "/styles\" Target=\"styles.xml\"/></Relationships>"}));
        addMember("xl/styles.xml", styles());

        // Where the central directory will begin. The entries are built in memory first and
        // written at this position in one go.
        const quint32 directory = quint32(file.pos());
        std::string central;
        for (const Member& m : members) {
            putLe(central, 0x02014b50, 4);
            putLe(central, 20, 2); // made by
            putMemberFields(central, m);
            // Lengths of the extra field and the comment, the disk number, and the internal and
            // external attributes: all unused here.
            putLe(central, 0, 2);
            putLe(central, 0, 2);
            putLe(central, 0, 2);
            putLe(central, 0, 2);
            putLe(central, 0, 4);
            putLe(central, m.offset, 4);
            central += m.name;
        }
        // Taken before the end record is appended to the same string, so that it covers the
        // entries only.
        const quint32 directorySize = quint32(central.size());
        putLe(central, 0x06054b50, 4);
        putLe(central, 0, 2);
        putLe(central, 0, 2);
        // The count is written twice: entries on this disk and entries in all, equal in a one-file
        // archive.
        putLe(central, quint32(members.size()), 2);
        putLe(central, quint32(members.size()), 2);
        putLe(central, directorySize, 4);
        putLe(central, directory, 4);
        putLe(central, 0, 2);
        // The position is still the directory's start, as nothing of it is written yet. Past 32
        // bits the offsets stored above would have been cut off, so the directory is not written.
        if (quint64(file.pos()) > 0xffffffffu)
            return fail(QStringLiteral("the sheet is too large for the workbook's format"));
        put(central);
    }
};

// An open failure is not reported here: it is noted, later cells are ignored, and close() returns
// it.
StreamSheet::StreamSheet(const QString& path) : d(std::make_unique<Impl>())
{
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        d->fail(d->file.errorString());
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    // ZIP dates count years from 1980, so an earlier clock keeps the default. 15 March 2024
    // becomes (44 << 9) | (3 << 5) | 15 = 22639; seconds are stored halved to fit five bits.
    if (day.year() >= 1980) {
        d->dosDate = quint16(((day.year() - 1980) << 9) | (day.month() << 5) | day.day());
        d->dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    }
}

// Only releases the compressor when close() was not called or found a failure. It does not
// complete the workbook: without close() the file has no directory and cannot be opened.
StreamSheet::~StreamSheet()
{
    if (d->zipping)
        deflateEnd(&d->zip);
}

// Optional, and accepted once. The name is used only when the workbook is finished, so it may also
// be given after cells; an empty name keeps Sheet1.
void StreamSheet::addSheet(const QString& name)
{
    if (d->sheetAdded)
        return d->fail(QStringLiteral("a long workbook has one sheet"));
    d->sheetAdded = true;
    if (!name.isEmpty())
        d->sheetName = name;
}

// The text is stored inside the cell itself and not in a shared table, which would have to be held
// in memory until the end.
void StreamSheet::writeText(const Cell& cell, const QString& text, const Format& format)
{
    if (text.size() > MaxText)
        return d->failAt(cell, LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED);
    // An empty text is a blank cell, which only a format makes worth writing.
    if (text.isEmpty() && format == Format{})
        return;
    std::string* out = d->cellAt(cell, format);
    if (!out)
        return;
    // A blank cell that carries a format: the opening tag is closed at once, with no content.
    if (text.isEmpty()) {
        *out += "/>";
        return;
    }
    // Without the preserve mark a reader may drop spaces at the start or end of the text.
    const bool spaced = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    *out += spaced ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">" : " t=\"inlineStr\"><is><t>";
    escapeInto(*out, text.toUtf8(), false);
    *out += "</t></is></c>";
}

// With no type attribute on the cell, its value is read as a number.
void StreamSheet::writeNumber(const Cell& cell, double value, const Format& format)
{
    std::string* out = d->cellAt(cell, format);
    if (!out)
        return;
    *out += "><v>";
    numberInto(*out, value);
    *out += "</v></c>";
}

// Columns are zero-based and both ends are included. The range is clamped to the sheet, so -2 to
// 20000 sets 0 to 16383, and a range with first after last sets nothing. A later call for the same
// column replaces its width.
void StreamSheet::setColumnWidth(int first, int last, double width)
{
    if (d->started)
        return d->fail(QStringLiteral("a column's width set after its cells"));
    for (int c = std::max(0, first); c <= std::min(last, MaxColumns - 1); ++c)
        d->widths[c] = width;
}

// Returns an empty text on success, else the first failure. After a failure the workbook is not
// completed, but the partial file stays on disk. A second call does no work and returns the same
// result.
QString StreamSheet::close()
{
    if (!d->closed) {
        if (d->failure.isEmpty())
            d->finish();
        d->closed = true;
        d->file.close();
    }
    return d->failure;
}

} // namespace spreadsheet
