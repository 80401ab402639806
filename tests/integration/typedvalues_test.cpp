// What each document's store takes is read once from the screen's texts into a typed
// value; every such reader reads a figure whole or refuses it, naming the text: "12x"
// is no figure, never 12 and never 0. One row per figure of each document kind.
#include "accounts/vouchers/voucher.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/lab/lab_bill.h"
#include "hospital/opd/opd_bill.h"
#include "hospital/receipts/receipt.h"
#include "reportcard/card.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace hospital;

// The refusal a reader gives for a document whose one figure is `figure`; empty when it
// takes the document.
using Reader = std::function<QString(const QString& figure)>;

// Turns a read into the text the table compares: a Result that tests true gives an empty string,
// and error() is asked only of one that failed. A refusal with an empty message would therefore
// count as taken.
template <class T>
QString refusalOf(const Result<T>& read)
{
    return read ? QString() : read.error();
}

// column picks one of quantity, rate, amount and tax, 0 to 3. The other cells keep plain figures,
// so a refusal can only come from the one replaced.
QString opdLine(int column, const QString& figure)
{
    QStringList cells{"1", "200", "200", "0"};
    cells[column] = figure;
    return refusalOf(OpdLine::read("ECG", cells[0], cells[1], cells[2], cells[3]));
}

// column counts the three figures alone, not the eight cells handed over: 0 replaces the fourth
// cell, after date, time and "ROOM".
QString ipdLine(int column, const QString& figure)
{
    QStringList cells{"1", "200", "200"};
    cells[column] = figure;
    return refusalOf(readIpdCells({"01/04/2024", "10:00", "ROOM", cells[0], cells[1], cells[2], "1", "WARD"},
                                  {"QTY/UNIT", "RATE", "AMOUNT"}));
}

// Here column indexes the whole grid row, so the order of these seven cells has to agree with
// NO_OF_DAYS, CHARGE and TOTAL.
QString ipdEditLine(int column, const QString& figure)
{
    QStringList row{"ROOM", "01/04/2024", "02/04/2024", "N", "1", "200", "200"};
    row[column] = figure;
    return refusalOf(editGridLines({row}, {}));
}

QString labLine(int column, const QString& figure)
{
    QStringList cells{"CBC", "1", "150", "150"};
    cells[column] = figure;
    return refusalOf(LabLine::read(cells));
}

// The footer's reader hands back a struct that carries its own refusal text, so refusalOf is not
// needed.
QString labFooter(int box, const QString& figure)
{
    QStringList boxes{"10", "20", "100"};
    boxes[box] = figure;
    return readLabFooter(boxes[0], boxes[1], boxes[2]).refusal;
}

QString voucher(const accounts::VoucherKind& kind, bool debit, const QString& figure)
{
    accounts::VoucherSheet sheet{"1", QDate(2024, 6, 1), {}};
    // The side not under test is fixed at "12", so the figure "12" makes debit and credit equal
    // and the sheet balances. Changing the whole figure in the test means changing it here too.
    sheet.lines = {{"D", "RENT", debit ? figure : "12", "", "", "", ""},
                   {"C", "CASH", "", debit ? "12" : figure, "", "", ""}};
    return refusalOf(accounts::readVoucher(kind, sheet));
}

// The roll is refused in two steps: rollTyped converts the text, then CHECK_FIELDS reports on the
// header. Messages of every failing field are joined, so the other fields are filled in to keep
// "12" free of messages.
QString cardRoll(const QString& figure)
{
    reportcard::CardHeader h;
    h.admissionNo = "AD1";
    h.admissionDate = "01/06/2025";
    h.presentClass = "V";
    h.section = "A";
    h.roll = reportcard::rollTyped(figure);
    h.name = "ASHA";
    QStringList messages;
    for (const reportcard::FieldFailure& f : reportcard::CHECK_FIELDS(h))
        messages << f.message;
    return messages.join('\n');
}

struct Row
{
    const char* what;
    Reader read;
};

// Each lambda fixes the column or side and leaves the figure open; cardRoll already has the
// Reader's signature and goes in as it is.
const Row Rows[] = {
    {"OPD bill QTY", [](const QString& f) { return opdLine(0, f); }},
    {"OPD bill RATE", [](const QString& f) { return opdLine(1, f); }},
    {"OPD bill AMOUNT", [](const QString& f) { return opdLine(2, f); }},
    {"OPD bill TAX", [](const QString& f) { return opdLine(3, f); }},
    {"IPD bill QTY/UNIT", [](const QString& f) { return ipdLine(0, f); }},
    {"IPD bill RATE", [](const QString& f) { return ipdLine(1, f); }},
    {"IPD bill AMOUNT", [](const QString& f) { return ipdLine(2, f); }},
    {"IPD edit NO OF DAYS", [](const QString& f) { return ipdEditLine(NO_OF_DAYS, f); }},
    {"IPD edit CHARGE", [](const QString& f) { return ipdEditLine(CHARGE, f); }},
    {"IPD edit TOTAL", [](const QString& f) { return ipdEditLine(TOTAL, f); }},
    {"receipt AMOUNT", [](const QString& f) { return refusalOf(ReceiptLine::read("CASH", f, "")); }},
    {"receipt BILL NO", [](const QString& f) { return refusalOf(ReceiptLine::read("CASH", "100", f)); }},
    {"lab bill QTY", [](const QString& f) { return labLine(QTY, f); }},
    {"lab bill RATE", [](const QString& f) { return labLine(RATE, f); }},
    {"lab bill AMOUNT", [](const QString& f) { return labLine(AMOUNT, f); }},
    {"lab bill DISCOUNT", [](const QString& f) { return labFooter(0, f); }},
    {"lab bill COLLECTION CHARGE", [](const QString& f) { return labFooter(1, f); }},
    {"lab bill AMOUNT PAID", [](const QString& f) { return labFooter(2, f); }},
    {"payment voucher DEBIT", [](const QString& f) { return voucher(accounts::paymentVoucher(), true, f); }},
    {"journal voucher CREDIT", [](const QString& f) { return voucher(accounts::journalVoucher(), false, f); }},
    {"contra voucher DEBIT", [](const QString& f) { return voucher(accounts::contraVoucher(), true, f); }},
    {"report card ROLL", cardRoll},
};

} // namespace

TEST(TypedValues, EveryDocumentsReaderTakesAFigureWholeAndRefusesATextThatStartsWithOne)
{
    for (const Row& r : Rows) {
        SCOPED_TRACE(r.what);
        // Qt compares a null and an empty QString as equal, so either passes as no refusal.
        EXPECT_EQ(r.read(QStringLiteral("12")), QString()) << "a whole figure is taken";
        const QString refused = r.read(QStringLiteral("12x"));
        // The quotes are part of the search: a message naming only "12" fails, and so does the
        // empty text of a reader that took "12x".
        EXPECT_TRUE(refused.contains(QLatin1String("\"12x\""))) << "refusal: " << refused.toStdString();
    }
}
