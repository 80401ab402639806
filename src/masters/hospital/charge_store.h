#pragma once

#include "accounts/posting/income_account.h"
#include "masters/codes/master_store.h"

// The year's charge names (FEEN), each with its income account in the year's ACCOUNT.
// FEENAME is the key by which every bill and register finds a charge; FN_CODE is not
// kept unique. A charge's account has the charge's name: one name is one account, and
// no write here leaves a charge without an account of its name.
namespace masters {

// The entry type of the accounts this master makes; a rename moves only these.
inline const QString ChargeAccountEntry = accounts::ChargeEntry;

struct Charge
{
    qint64 code = 0;
    QString name;
    QString primary;    // DFTY: "N" for a charge under a department
    QString department; // DPNAME, one blank for none
    double price = 0;
    double departmentCode = 0;
};

Result<qint64> nextChargeCode(QSqlDatabase db, int yearCode);
// The name of the first charge with that code, or none.
Result<std::optional<QString>> chargeName(QSqlDatabase db, int yearCode, qint64 code);

// The first charge of that name and code as stored, or none.
Result<std::optional<Charge>> chargeByNameAndCode(QSqlDatabase db, int yearCode, const QString& name, qint64 code);

// What a charge under a department ("N") must name: a department of the master, with
// that department's code; a refusal naming the text otherwise. Any other charge passes.
// The charge master's screen refuses by the same words where the box is left.
QString departmentNotFound(const QString& typed);
Status departmentRefused(QSqlDatabase db, const Charge& c);

// A new charge and, unless an account of its name exists, its account. A name the
// year's charges have (letter case ignored) is refused with Saved.nameExists and
// nothing is written; so is a department departmentRefused refuses.
Result<Saved> saveCharge(db::Tx& tx, int yearCode, const Charge& c, Numbering numbering = Numbering::AsGiven);

// What an update of a found charge came to.
struct ChargeUpdate
{
    enum Outcome {
        // No charge has the found name and code: nothing written.
        NotFound,
        // Another charge has the new name: nothing written.
        NameTaken,
        // The charge kept its name; its other columns were rewritten.
        Changed,
        // The charge was renamed, and its account with it.
        Renamed,
    };
    Outcome outcome = NotFound;
    int rows = 0;
};
// Rewrites the charge that the search handed back (its name and its code as text)
// with the new values; FN_CODE stays. On a rename the charge's account takes the new
// name, unless an account of that name exists already, which then serves the charge;
// a charge without an account gets one.
Result<ChargeUpdate> updateCharge(db::Tx& tx, int yearCode, const QString& foundName, const QString& foundCode,
                                  const Charge& c);
// Removes the charges of that name; their accounts stay. The status counts the rows.
Status deleteCharge(db::Tx& tx, int yearCode, const QString& name);

} // namespace masters
