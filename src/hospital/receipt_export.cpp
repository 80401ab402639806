/*
 * Lays out a payer's receipts as a workbook and opens it for the user. exportPaymentDetails writes
 * to the fixed path first and calls the launcher only when that succeeded; writePaymentDetails
 * takes any path and opens nothing.
 */
#include "hospital/receipt_export.h"

#include "core/numtext.h"
#include "db/paths.h"
#include "platform/launch/launcher.h"
#include "platform/spreadsheet/workbook.h"

namespace hospital {

namespace {

// A negative count gives no blanks, so texts too long for their padding need no check by the
// caller.
QString blanks(double count) { return QString(qMax(0, int(count)), QLatin1Char(' ')); }

// The template's look: the heading in a larger bold face, the list in columns wide
// enough for its texts.
spreadsheet::Format headingFormat()
{
    spreadsheet::Format f;
    f.bold = true;
    f.points = 12;
    return f;
}

} // namespace

QString paymentDetailsPath() { return paths::inProgramFolder(QStringLiteral("ASREC.xlsX")); }

Status writePaymentDetails(const QString& path, const PaymentDetails& d)
{
    using spreadsheet::Cell;
    spreadsheet::Workbook book(path);
    book.setColumnWidth(0, 0, 14);
    book.setColumnWidth(1, 1, 14);
    // Column C is the widest because it holds the three heading lines as well as the list's
    // amounts.
    book.setColumnWidth(2, 2, 60);
    book.setColumnWidth(3, 3, 22);
    const spreadsheet::Format heading = headingFormat();
    // A name longer than the 48 characters starts at the left.
    book.writeText(Cell{1, 2}, blanks(48 - d.compName.size()) + d.compName, heading);
    book.writeText(Cell{2, 2}, QStringLiteral("   PAYMENT RECEIVING DETAILS FROM  ") + d.periodFrom
                                   + QStringLiteral(" TO ") + d.periodTo);
    // Centres the payer's name within 48 characters: a name of 10 gets (48 - 10) / 2 = 19 blanks
    // before "NAME : ".
    book.writeText(Cell{3, 2}, blanks(numtext::roundHalfEven((48.0 - d.payerName.size()) / 2))
                                   + QStringLiteral("NAME : ") + d.payerName + blanks(10)
                                   + QStringLiteral("Reg./IPD No. ") + d.payerCode);
    spreadsheet::Format boxed;
    boxed.border = true;
    for (int r = 0; r < d.listCells.size(); ++r) {
        const QStringList& row = d.listCells[r];
        // Grid column 0 is skipped, so columns 1 to 4 land in A to D. A short row still gets its
        // bordered cells, with empty text.
        for (int c = 1; c <= 4; ++c) {
            const QString text = row.value(c);
            book.writeText(Cell{5 + r, c - 1}, c == 1 ? QStringLiteral(" ") + text.trimmed() : text, boxed);
        }
    }
    return book.save();
}

Status exportPaymentDetails(const PaymentDetails& details)
{
    const QString path = paymentDetailsPath();
    if (Status s = writePaymentDetails(path, details); !s)
        return s;
    // The workbook stays on disk when nothing opens it, so the message names its path.
    if (!launcher().open(path))
        return Status::failure(QStringLiteral("The payment details were written to %1, but no program opened it.")
                                   .arg(path));
    return Status::success();
}

} // namespace hospital
