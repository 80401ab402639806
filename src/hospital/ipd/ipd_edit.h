#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "hospital/ipd/ipd_bill.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/ipd/ipd_lookup.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/opd_cancel.h"

#include <QSqlDatabase>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the IPD bill edit screen that need no window: a dated charge line's
// total, the lines a save stores and the bill total over them, the save of the bill
// opened on the screen, and cancelling or deleting a saved bill as a whole.
namespace hospital {

inline const QString IpdEditNotAuthorised = QStringLiteral("YOU ARE NOT AUTHORISED");
inline const QString IpdCancelQuestion = QStringLiteral("CANCEL FEE RECEIPT");
inline const QString IpdCancelDone = QStringLiteral("CANCEL FEE RECEIPT SUCCESSFULLY");
inline const QString IpdDeleteQuestion = QStringLiteral("DELETE FEE RECEIPT");
inline const QString IpdDeleteDone = QStringLiteral("FEE RECEIPT DELETED SUCCESSFULY");
inline const QString IpdEditNoBill = QStringLiteral("NO SAVED IPD BILL HAS THIS NUMBER: NOTHING WAS CHANGED");

// The fee mode of a charge fixed for a twelve-month period: its total is the charge
// once, whatever the count.
inline const QString FixedFeeMode = QStringLiteral("Y");

// The most a line's NO OF DAYS may hold: ten years of days.
inline constexpr int MaxEditDays = 3660;

// A line's total from its own count and charge: the charge for the fixed fee mode,
// else count times charge, rounded to the paisa.
money::Paise editLineTotal(double count, money::Paise charge, const QString& feeMode);

// A charge of the stay ends within it: the refusal of a period that ends after the
// discharge, `what` naming the cell the clerk typed and its text ("TO \"31/12/2026\"");
// empty when it ends in time, or when the discharge or the end is not known. A fixed
// charge runs a year whatever the stay and is no period of it.
QString endsAfterDischarge(const QString& what, const QDate& end, const QDate& discharged, const QString& feeMode);
// The question asked before a charge that ends on `end` is taken, `what` naming the cell
// and its text: when it ends after the discharge (endsAfterDischarge's words: the IPD bill
// asks, the edit refuses such a charge first) or after `today` (a bill "so far" charging
// days not yet passed); empty when it ends within the stay and by today, when the end is
// not known, and for a fixed charge. No is the answer that keeps the charge out.
QString chargeAheadQuestion(const QString& what, const QDate& end, const QDate& discharged, const QDate& today,
                            const QString& feeMode);
// The same for a stored or gathered line, its TO a date (a time the IPD bill kept is no
// period's end): the store's check, naming the line.
QString lineEndsAfterDischarge(const IpdLine& line, int row, const QDate& discharged);
// The refusals, by that rule, of the opened lines whose TO as the edit shows it (a time
// the IPD bill kept shows as the end FROM and the days give) ends after the discharge: the
// edit names them when the bill opens. Such a line that keeps the IPD bill's time is still
// saved again as it stands: its count may be no days (two dressings).
QStringList storedLinesPastDischarge(const QList<IpdLine>& lines, const QDate& discharged);

// The end of a line's charge period as the edit works it out from FROM and its days: a
// fixed charge runs a year from FROM whatever its count, any other charge the days from
// FROM (dtcalto). None without a FROM, or for a charge by days without a count above 0.
QDate editPeriodEnd(const QDate& from, double days, const QString& feeMode);

// What the opened bill keeps of a stored line beyond its grid row: the department
// (DP_CODE, DP_NAME), and, when its TO shows otherwise than stored, the stored text and
// the TO shown for it. The IPD bill keeps the time a line was typed where the edit keeps
// the end of its period: such a line shows the end its FROM and days give, and a date
// stored in another form shows as DD/MM/YYYY. A row typed here keeps nothing.
struct KeptLine
{
    QString code, name;
    std::optional<QString> storedTo{};
    QString shownTo{};
    bool operator==(const KeptLine&) const = default;
};

// The grid's rows (seven cells each, in screen order) read once into bill lines
// (readIpdCells): FROM, TO, FM, PARTICULARS, NO OF DAYS, CHARGE and TOTAL into the
// line's date, time, fee mode, description, quantity, rate and amount; the department
// of the row's place is the one its stored line had (none for a row typed here). A
// figure cell that is no number refuses the grid, naming its column and text.
Result<QList<IpdLine>> editGridLines(const QList<QStringList>& grid, const QList<KeptLine>& kept);

// The TO a save stores for a grid row showing `shownTo`: the stored text while the row
// still shows the TO it was opened with, else the TO it shows. A line whose TO the clerk
// left keeps its row as it was; only a TO changed is written as the date it shows.
QString toAsStored(const QString& shownTo, const KeptLine& kept);
// Whether that stored text is a time the IPD bill kept (no date): no period of the stay
// is stored for the row, so none of it can end after the discharge (the edit names such
// a row when it opens, storedLinesPastDischarge).
bool keepsStoredTime(const QString& shownTo, const KeptLine& kept);

// The chargeable lines: a line is one when its TOTAL is above 0, wherever it stands
// (empty or zero rows between are passed over; -50 is none). Its CHARGE counts when
// above 0, else 0; NO OF DAYS when above 0, else 0. Empty PARTICULARS, TO and FM are
// one blank; FROM is a date or none. `row` is the grid row, from 1. The total, the
// stored lines, the postings and the print all cover these lines.
QList<CountedLine> chargeableLines(const QList<IpdLine>& lines);

// The bill total of the edit grid: the chargeable lines' totals, to the paisa (a row
// whose figures do not read adds nothing).
money::Paise editTotal(const QList<QStringList>& grid);

// The grid's columns on the edit screen.
enum IpdEditColumn { PARTICULARS, FROM, TO, FM, NO_OF_DAYS, CHARGE, TOTAL, IpdEditColumns };

// A saved bill as the edit screen shows it: the header and the footer's inputs as the
// IPD bill's load reads them, one grid row per stored line in line order (FROM as
// DD/MM/YYYY, TO a date as KeptLine says, the figures as plain numbers with every digit
// they hold), the sum of the lines' amounts and the stored payment and dues. The bill's
// lines carry the TO shown, so that a reprint prints what the screen shows.
struct IpdEditView
{
    IpdBill bill;
    QList<QStringList> grid;
    money::Paise total;
    money::Paise payment;
    money::Paise dues;
    QString remark; // the totals row's BREMARK: "CANCEL" on a cancelled bill
    QList<KeptLine> kept; // what the bill keeps of each stored line, in line order
};

// The bill on the edit screen as its save and print take it: header, footer texts and
// grid lines (editGridLines) in `bill`, the payment box, and what the opened bill keeps
// of each grid row's stored line (none for a row typed here).
struct IpdEditBill
{
    IpdBill bill;
    money::Paise payment;
    QList<KeptLine> kept{};
};

// The footer figures of the bill on the screen: the chargeable lines' total, the
// discount, the fine, the net in whole rupees, the payment and the dues.
IpdFigures editFigures(const IpdEditBill& bill);

// The first chargeable line of the edit whose end, as it would be stored, runs past the
// discharge: its grid row (from 0) and the refusal naming it; the save's check, and where
// the screen puts the cursor after that refusal.
struct LatePastDischarge
{
    int row = 0;
    QString refusal;
};
std::optional<LatePastDischarge> linePastDischarge(const IpdEditBill& e);

inline const QString IpdEditNothingLoaded =
    QStringLiteral("OPEN A SAVED IPD BILL BY ITS NUMBER BEFORE SAVING: NOTHING WAS SAVED");
inline const QString IpdEditCancelled = QStringLiteral("THIS IPD BILL IS CANCELLED: NOTHING WAS SAVED");
inline const QString IpdEditGone = QStringLiteral("THIS IPD BILL IS NO LONGER SAVED: NOTHING WAS SAVED");

// Stores the bill on the screen over the saved bill `loadedNo` that the screen opened,
// as one step of the caller's unit of work: all of its rows or, after a refusal or a
// failing statement, none (the stored bill stays as it was). The rows are the IPD
// bill's (writeIpdBill): one line per chargeable row with its grid row as SLNO and its
// TO as toAsStored gives it, the totals, and the postings. The stay's receipts are
// posted already; what the bill itself took is posted to the payment account, with that
// account's group, and kept with the totals: the stored bill's own taking, changed by
// what the payment box changed from the stored payment (for a bill stored before its own
// taking was kept: the payment beyond the stay's receipts), never below 0.
// Refusals: nothing opened (loadedNo not above 0); a bill or admission date that is not
// a date; no chargeable line; a TO to be stored that ends after the discharge
// (lineEndsAfterDischarge); the opened bill cancelled ("CANCEL") or gone meanwhile;
// money taken on the bill without a payment account of the year.
Result<SavedIpdBill> saveIpdEditBill(db::Tx& tx, int yearCode, const IpdEditBill& bill, qint64 loadedNo);
// The same, `loaded` carrying the mark of the rows the screen opened: a bill changed at
// another desk since is refused (docguard::checkReplaced).
Result<SavedIpdBill> saveIpdEditBill(db::Tx& tx, int yearCode, const IpdEditBill& bill, billnumber::LoadedFrom loaded);

// The bill of that number in the year; none when the year's NFEE holds no line of it.
// A failure carries the database's text.
Result<std::optional<IpdEditView>> loadIpdEditBill(QSqlDatabase db, int yearCode, qint64 number);

// Cancels the IPD bill of that number in the year, as one step of the caller's unit of
// work: its LEDGER rows (by FEE_BILL) are reversed on the cancel's day (reverseBill,
// opd_cancel.h) and every NFEE and FEESALE row of it
// gets the mark in BREMARK; amounts and every other column stay. Refused unless the
// stored type of the signed-in user of that name may (rights), and with IpdEditNoBill
// when no row changed; either leaves every table as it was, and so does a failing
// statement. The status counts the rows changed.
Status cancelIpdBill(db::Tx& tx, int yearCode, const QString& userName, qint64 billNo);
// What the IPD bill took itself (its own payment rows; the stay's receipts are documents
// of their own), for the cancel and delete question and the return they record; none
// for a cancelled bill or one that took nothing.
Result<std::optional<PaidOnBill>> paidOnIpdBill(QSqlDatabase db, int yearCode, qint64 billNo);
// Deletes the IPD bill of that number in the year: its NFEE lines and its FEESALE row
// go, its LEDGER rows are reversed on the delete's day as a cancel's are, and its number
// is retired (billnumber::retire); the same refusals and the same all-or-nothing step as
// cancelIpdBill.
Status deleteIpdBill(db::Tx& tx, int yearCode, const QString& userName, qint64 billNo);

} // namespace hospital
