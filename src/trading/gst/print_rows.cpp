/*
 * Turns a bill's working lines into the rows of its printed body, in one pass in grid order. Each
 * line becomes an item row, then rows for the rest of a long name and for its serial numbers. They
 * all go through add, which keeps the count of rows on the current page. That count decides when a
 * page is closed, and a running total in whole paise supplies the carried figures. A figure that
 * cannot be read stops the pass, and its refusal is returned in place of the rows.
 */
#include "trading/gst/print_rows.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

namespace trading {

namespace {

// The text in pieces of `width` characters; whole when the width is 0 or less.
QStringList pieces(const QString& text, int width)
{
    // An empty text still gives one piece, so PRINTDATA can take name.first() for an unnamed line.
    if (width <= 0 || text.size() <= width)
        return {text};
    QStringList out;
    for (int i = 0; i < text.size(); i += width)
        out << text.mid(i, width);
    return out;
}

Result<PrintRow> itemRow(const WorkLine& l, const QString& itemText)
{
    PrintRow r;
    r.SL = l.SL;
    r.ICODE = l.ICODE;
    r.ITEM = itemText;
    r.QTY = l.QTY + QLatin1Char(' ') + l.IST_UNIT;
    r.BFD_RATE = l.BFD_RATE;
    r.AFD_RATE = l.AFD_RATE;
    r.AMOUNT = l.AMOUNT;
    r.IST_UNIT = l.IST_UNIT;
    r.UNIT_2ND = l.UNIT_2ND;
    r.SDISP = l.SDISP;
    r.DIS_AMT = l.DIS_AMT;
    r.TAXP = l.TAXP;
    r.TAX_AMT = l.TAX_AMT;
    r.PR_EX_TX = l.PR_EX_TX;
    r.PR_EX_TX_AMT = l.PR_EX_TX_AMT;
    // The second-unit detail is filled only where the two units differ; a rate of 0 leaves just
    // the quantity, such as "30 TAB".
    if (l.IST_UNIT != l.UNIT_2ND) {
        const Result<double> rate = cellreader::writtenFigure(l.RAFD_2ND_UN, QStringLiteral("RATE OF THE SECOND UNIT"));
        if (!rate)
            return rate.status();
        r.QTY_DETAILS = l.QTY_2ND + QLatin1Char(' ') + l.UNIT_2ND;
        if (*rate > 0)
            r.QTY_DETAILS += QStringLiteral(" @  Rs.") + numtext::plainNumber(*rate) + QStringLiteral("/=");
    }
    r.CGST_RATE = l.CGST_RATE;
    r.CGST_AMOUNT = l.CGST_AMOUNT;
    r.SGST_RATE = l.SGST_RATE;
    r.SGST_AMOUNT = l.SGST_AMOUNT;
    r.IGST_RATE = l.IGST_RATE;
    r.IGST_AMOUNT = l.IGST_AMOUNT;
    r.HSN_CODE = l.HSN_CODE;
    return r;
}

PrintRow textRow(const QString& item)
{
    PrintRow r;
    r.ITEM = item;
    return r;
}

PrintRow separator(bool dashedCode)
{
    PrintRow r;
    const QString dashes(15, QLatin1Char('-'));
    if (dashedCode)
        r.ICODE = QString(17, QLatin1Char('-'));
    r.ITEM = QString(33, QLatin1Char('-'));
    r.QTY = r.IST_UNIT = r.PR_EX_TX = r.PR_EX_TX_AMT = r.SGST_RATE = r.SGST_AMOUNT = r.CGST_RATE = r.CGST_AMOUNT = dashes;
    return r;
}

PrintRow totalRow(const char* word, qint64 paise)
{
    PrintRow r;
    r.SGST_AMOUNT = QString::fromLatin1(word);
    r.PR_EX_TX_AMT = numtext::plainNumber(double(paise) / 100.0);
    return r;
}

void add(PrintLines& out, const PrintRow& row)
{
    out.rows << row;
    ++out.PrintLineCount;
}

void pageBreak(PrintLines& out, qint64 carried, int dtcu, bool dashedCode)
{
    add(out, separator(dashedCode));
    add(out, totalRow("Total C/f", carried));
    add(out, separator(dashedCode));
    PrintRow continued;
    continued.PR_EX_TX_AMT = QStringLiteral("Continued");
    add(out, continued);
    // The fill runs while the count is at most dtcu, so it ends at dtcu + 1: with dtcu 30 and 24
    // rows so far, 7 blank rows are added. A page already past dtcu gets none.
    while (out.PrintLineCount <= dtcu)
        add(out, PrintRow{});
    add(out, totalRow("Total b/f", carried));
    // The brought-forward row is the first row of the new page, so the count restarts at 1, not 0.
    out.PrintLineCount = 1;
}

// The line's serial rows: "Sl. No." and the first 17 characters, then pieces of the
// width from the 18th character on, so no character is printed twice or left out.
void serialRows(PrintLines& out, const QString& serial, int width)
{
    if (serial.trimmed().isEmpty())
        return;
    const QString head = QStringLiteral("Sl. No.");
    if (width <= 0 || serial.size() <= width) {
        add(out, textRow(head + serial));
        return;
    }
    add(out, textRow(head + serial.left(17)));
    for (const QString& piece : pieces(serial.mid(17), width))
        add(out, textRow(piece));
}

} // namespace

Result<PrintLines> PRINTDATA(const std::vector<WorkLine>& lines, const PrintSettings& settings, const PrintStyle& style)
{
    PrintLines out;
    qint64 running = 0;
    for (const WorkLine& l : lines) {
        if (l.ITEM.trimmed().isEmpty() && !style.unnamedLinesPrint)
            continue;
        // Tested only between lines, so a long name or serial text stays with its item row and may
        // run past dbDl.
        if (out.PrintLineCount > settings.dbDl)
            pageBreak(out, running, settings.dtcu, style.dashedCode);
        const QStringList name = pieces(l.ITEM, settings.dlipid);
        if (style.blankBeforeLongName && name.size() > 1)
            add(out, PrintRow{});
        const Result<PrintRow> item = itemRow(l, name.first());
        if (!item)
            return item.status();
        add(out, *item);
        for (int i = 1; i < name.size(); ++i)
            add(out, textRow(name[i]));
        serialRows(out, l.P_SL_NO, settings.dlipid);
        const Result<double> amount = cellreader::writtenFigure(l.PR_EX_TX_AMT, QStringLiteral("LINE AMOUNT"));
        if (!amount)
            return amount.status();
        // Added after the line is printed, so a page break before the next line carries the lines
        // already on paper and not the coming one.
        running += money::paise(*amount);
    }
    return out;
}

} // namespace trading
