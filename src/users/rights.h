#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// The one table of rights: for each step that only some users may take, the user
// types that may. The store of every destructive step checks the stored type of the
// signed-in user here, inside its unit of work, whatever screen or menu reached it; the
// menus, desktop buttons and screens read the same table before they open or ask.
// A type is compared exactly, letter case and blanks included.
namespace rights {

// The user types of the seed users and of a user made by Administration.
inline const QString Admin = QStringLiteral("SUADM");      // ADMIN
inline const QString Manager = QStringLiteral("ADM");      // MANAGER
inline const QString Supervisor = QStringLiteral("SADM");  // SUPERVISOR
inline const QString Ordinary = QStringLiteral("    ");    // every user Administration makes

enum class Step {
    // Years and whole tables.
    SetServiceCode,
    CreateYear,
    ClearData,
    CleanData,
    // Hospital documents.
    CancelOpdBill,
    DeleteOpdBill,
    CancelIpdBill,
    DeleteIpdBill,
    DeleteAdmission,
    DeleteLabBill,
    // Accounts.
    DeleteAccount,
    DeleteVoucher,
    CancelVoucher,
    // Trading.
    DeleteTradingBill,
    ClearCounterPeriod,
    // Users.
    OpenAdministration,
    AddUser,
    ChangeOwnPassword,
    SetUserPassword,
    SetReportPassword,
    // Screens and reports kept for some users.
    IpdRegister,
    SupervisorDesktop,
    PaymentTypeMaster,
};

struct Right
{
    Step step;
    // What the step does, as a refusal names it ("CLEAR DATA").
    QString action;
    // The types that may; never empty (a step open to every user has no row).
    QStringList types;
};

// Every row, in the order README prints them.
const std::vector<Right>& table();
const Right& right(Step step);
QStringList types(Step step);

// Whether a user of that stored type may take the step.
bool allows(Step step, const QString& userType);

// How a refusal names a type: the ordinary type (blanks) is "USER".
QString typeName(const QString& userType);

// The words every refusal of a step begins with, unless a screen has its own.
inline const QString NotAuthorised = QStringLiteral("YOU ARE NOT AUTHORISED");
// The one wording of a refusal, for the stores and every screen alike: the screen's own
// words first (`words`, its "YOU ARE NOT AUTHORISED" or "You are not Authorised"), then
// who may: "YOU ARE NOT AUTHORISED: A USER OF TYPE USER MAY NOT CLEAR DATA (ONLY SADM MAY)".
QString refusalText(Step step, const QString& userType, const QString& words = NotAuthorised);
// The refusal when no user of that name is stored.
QString nobodyText(Step step, const QString& words = NotAuthorised);
// What a screen says when the user of that name may not take the step: refusalText by
// the type stored for him now (of EMPLOYEE.db), or nobodyText when none is stored; the
// words alone when his type cannot be read.
QString refusalFor(const QString& userName, Step step, const QString& words = NotAuthorised);

// Whether the user of that name (USM of `users`, name compared without regard to
// letter case) may take the step now, by the type stored for him. A user who is not
// stored may not. A failure carries the database's text.
Result<bool> may(QSqlDatabase users, const QString& userName, Step step);

// Success when `may`; otherwise a refusal whose text names the user's type (or that no
// such user is stored) and the step, or the database's failure.
Status check(QSqlDatabase users, const QString& userName, Step step);
// The same against the users of EMPLOYEE.db.
Status check(const QString& userName, Step step);
Result<bool> may(const QString& userName, Step step);

} // namespace rights
