#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QString>
#include <optional>

// The sale register's supervisor work: raising the year's prices, saving its settings
// and clearing a period's counter sales. Each writes inside the unit of work it is
// handed; the screen commits and speaks only when rows changed.
namespace trading {

// A price raised by a percentage and kept whole: the increase and the new price are
// each rounded half to even (25 at 10 gives 27, 10.5 at 10 gives 12).
double raisedPrice(double price, double percent);

// Raises every price of the year's SCHEEM_F by `percent` (above 0), item by item in
// name order; an item without a price keeps it. The status counts the rows changed.
Status raisePrices(db::Tx& tx, int yearCode, double percent);

// The report percentage scales every amount of the GST and department-wise reports, so
// only a number from 0 to 100 is stored ("70", "70 %"); any other text writes nothing.
std::optional<double> reportPercent(const QString& text);
QString reportPercentRefusal(const QString& text);
// The refusal's reason code: the percentage box takes the keyboard back.
inline constexpr int PercentRefused = 1;

// The refusal of a tax text that is not wholly a number, naming it.
QString vatNotANumber(const QString& text);
inline const QString EmptySupervisorPassword =
    QStringLiteral("THE SUPERVISOR PASSWORD IS EMPTY: TYPE A PASSWORD. NOTHING WAS SAVED");

// Stores the report percentage (reportPercent), the supervisor
// password (as its hash) and the tax percentage in RPT, and the tax percentage as every
// item's tax in the year's SCHEEM_F. A tax text that is not wholly a number
// (vatNotANumber) or no percent from 0 to 100, or an empty or blank password
// (EmptySupervisorPassword) writes nothing. The status counts the RPT rows changed.
Status saveRegisterSettings(db::Tx& tx, int yearCode, const QString& percentText, const QString& password,
                            const QString& vatText);

// Whether a typed password opens the settings (usm::supervisorOpens): none stored, and
// the seed users' first password, open nothing.
bool supervisorMatches(const QString& stored, const QString& typed);

// Deletes the counter bills (COUNTER_SALES, COUNTER_DSALE) and the kitchen-order lines
// (the KOT of orders by its date, the year's KOT by its bill date) of the period, both
// days included, and marks each table of TBL open (BNR 1) exactly while it keeps an
// open order line with an amount, as the kitchen orders mark it. Each bill leaves in
// the year's SALES_CAN the trace a single counter-bill delete leaves. The OPD bills,
// their postings and receipts stay. Refused, with nothing deleted, unless the stored
// type of `byUser` may take the step (rights::Step::ClearCounterPeriod). The status
// counts the rows deleted.
Status clearPeriod(db::Tx& tx, int yearCode, const QDate& from, const QDate& to, const QString& byUser);

// The question before clearPeriod: the period and what goes.
QString clearPeriodQuestion(const QDate& from, const QDate& to);

} // namespace trading
