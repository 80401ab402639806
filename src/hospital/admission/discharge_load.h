#pragma once

#include "core/result.h"
#include "hospital/admission/discharge.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// Reading a discharge summary back for its screen: the summary saved for an IPD number,
// else what the admission or the IPD bill gives for a new one. Every loader hands back
// one value; the screen lays it over its freshly loaded state, so nothing of an earlier
// patient stays behind.
namespace hospital {

// A stored date text as the summary screen reads it: ISO text, or day, month and year
// with one- or two-digit day and month ("5-6-2024", "15/06/2024"). Invalid for a text
// that gives no real date.
QDate storedSummaryDate(const QString& stored);

struct SummaryLoad
{
    enum class From { Saved, Admission, Bill };
    From from = From::Saved;
    // What the source gives. A section without a stored title keeps the screen's own
    // heading; a saved summary's medicines fill the grid from its first row.
    DischargeSummary summary;
    // The admission's or bill's fee category; the saved summary has none.
    std::optional<QString> feeCategory;
    // Whether the source carries discharge date and time (the saved summary and the
    // bill); an admission leaves the screen's own.
    bool hasDischarge = false;
    // The IPD number box's admission path: whether the admission has an IPD bill.
    bool billFound = true;
};

// The bill figures a summary restates from its stay: the number and net amount of an IPD
// bill of the stay, and what is left of its net after every receipt of the stay (below 0
// for receipts past the net: an advance in hand or a refund due, as on the IPD screens).
// The bill is `billNo` when it is one of the stay's, else the stay's lowest-numbered
// one; the figures are none when the stay has no IPD bill.
struct StayBill
{
    qint64 billNo = 0;
    money::Paise net, dues;
};
Result<std::optional<StayBill>> stayBill(QSqlDatabase db, int yearCode, const QString& ipdNo,
                                         std::optional<qint64> billNo = std::nullopt);
// The summary's bill number, bill amount and dues laid over from its stay's bill, as
// stayBill finds it (a stay with no bill: none given). Refused when the summary's bill
// number is no IPD bill of a stay that has one.
Status takeStayBill(QSqlDatabase db, int yearCode, DischargeSummary& summary);

// The saved summary of the IPD number, else the admission's header with its address;
// none when neither exists. The IPD number of a saved summary is compared as a number.
Result<std::optional<SummaryLoad>> summaryByIpdNumber(QSqlDatabase db, int yearCode, const QString& ipdNo);
// What Enter in the IPD number box loads: the saved summary, else the admission's header
// with its age as "45 Yrs/MALE", its three registration notes joined by blanks as the
// second section's text (empty notes dropped), blank address and mobile as one blank,
// and the number and net amount of its lowest-numbered IPD bill with the patient's dues
// after every receipt (the debit balance of the patient's account; billFound false when
// it has none); none when neither exists.
Result<std::optional<SummaryLoad>> summaryByIpdBox(QSqlDatabase db, int yearCode, const QString& ipdNo);
// The saved summary of the IPD number, else the header of the bill's first line (lowest
// line number) with the admission's address, the bill's net amount and the patient's
// dues after every receipt; none when neither exists.
Result<std::optional<SummaryLoad>> summaryByBill(QSqlDatabase db, int yearCode, const QString& ipdNo,
                                                 const QString& billNo);

} // namespace hospital
