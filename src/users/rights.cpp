/*
 * Answers whether a user may take a restricted step, and words the refusal when he may not. A
 * fixed table, built on first use, pairs each step with its action text and the types allowed. The
 * functions that take a user name first read that user's stored type from the database, then test
 * it against the step's row. Nothing is cached between calls except the table, so a changed type
 * counts from the next call.
 */
#include "users/rights.h"

#include "db/database.h"
#include "users/usm_store.h"

#include <algorithm>

namespace rights {

namespace {

// Types have no ranking: a row lists each type that may, and no type inherits another's rights.
// SUADM, for example, may delete an account but not clear data, whose row holds SADM alone.
std::vector<Right> makeTable()
{
    const QStringList admin{Admin};
    const QStringList manager{Manager};
    const QStringList supervisor{Supervisor};
    return {
        {Step::SetServiceCode, QStringLiteral("SET THE SERVICE ACCESS CODE"), supervisor},
        {Step::CreateYear, QStringLiteral("CREATE A FINANCIAL YEAR"), supervisor},
        {Step::ClearData, QStringLiteral("CLEAR DATA"), supervisor},
        {Step::CleanData, QStringLiteral("CLEAN DATA"), supervisor},
        {Step::CancelOpdBill, QStringLiteral("CANCEL AN OPD BILL"), supervisor},
        {Step::DeleteOpdBill, QStringLiteral("DELETE AN OPD BILL"), {Supervisor, Admin}},
        {Step::CancelIpdBill, QStringLiteral("CANCEL AN IPD BILL"), admin},
        {Step::DeleteIpdBill, QStringLiteral("DELETE AN IPD BILL"), admin},
        {Step::DeleteAdmission, QStringLiteral("DELETE AN ADMISSION"), admin},
        {Step::DeleteLabBill, QStringLiteral("DELETE A LAB BILL"), {Supervisor, Admin}},
        {Step::DeleteAccount, QStringLiteral("DELETE AN ACCOUNT"), admin},
        {Step::DeleteVoucher, QStringLiteral("DELETE A PAYMENT, RECEIPT, JOURNAL OR CONTRA VOUCHER"), admin},
        {Step::CancelVoucher, QStringLiteral("CANCEL A JOURNAL, OLDER CONTRA OR RECEIPT VOUCHER"), admin},
        {Step::DeleteTradingBill, QStringLiteral("DELETE A GST PURCHASE, PURCHASE RETURN OR SALES RETURN BILL"), manager},
        {Step::ClearCounterPeriod, QStringLiteral("CLEAR A PERIOD'S COUNTER BILLS AND KITCHEN ORDERS"), supervisor},
        {Step::OpenAdministration, QStringLiteral("OPEN ADMINISTRATION"), {Admin, Manager}},
        {Step::AddUser, QStringLiteral("CREATE A USER"), {Admin, Manager}},
        {Step::ChangeOwnPassword, QStringLiteral("CHANGE HIS OWN NAME AND PASSWORD"), {Admin, Manager, Supervisor}},
        {Step::SetUserPassword, QStringLiteral("SET ANOTHER USER'S PASSWORD"), admin},
        {Step::SetReportPassword, QStringLiteral("SET THE SUPERVISOR PASSWORD AND THE REPORT FOOTER"), manager},
        {Step::IpdRegister, QStringLiteral("OPEN THE IPD REGISTER"), supervisor},
        {Step::SupervisorDesktop, QStringLiteral("USE THE SCHEDULE, REMINDER, RESHEDULE, LEDGER AND BULK SMS DESKTOP BUTTONS"), supervisor},
        {Step::PaymentTypeMaster, QStringLiteral("OPEN THE PAYMENT TYPE MASTER"), manager},
    };
}

} // namespace

const std::vector<Right>& table()
{
    // Built once, at the first call, and never changed, so the references handed out by right()
    // stay valid while the program runs.
    static const std::vector<Right> rows = makeTable();
    return rows;
}

const Right& right(Step step)
{
    const auto& rows = table();
    // The result is dereferenced without a test for the end, so each Step needs a row in
    // makeTable; a new enumerator must get its row together with it.
    return *std::find_if(rows.begin(), rows.end(), [step](const Right& r) { return r.step == step; });
}

QStringList types(Step step) { return right(step).types; }

bool allows(Step step, const QString& userType) { return right(step).types.contains(userType, Qt::CaseSensitive); }

QString typeName(const QString& userType)
{
    // Blanks are trimmed for the test only. Any other type is shown exactly as stored, outer
    // blanks included, since those count in the comparison of allows.
    return userType.trimmed().isEmpty() ? QStringLiteral("USER") : userType;
}

QString refusalText(Step step, const QString& userType, const QString& words)
{
    const Right& r = right(step);
    QStringList who;
    for (const QString& t : r.types)
        who << typeName(t);
    // For DeleteOpdBill and type ADM the ending reads "MAY NOT DELETE AN OPD BILL (ONLY SADM OR
    // SUADM MAY)". One arg call fills all four places at once, so a percent sign in a stored type
    // is not taken for a placeholder.
    return QStringLiteral("%1: A USER OF TYPE %2 MAY NOT %3 (ONLY %4 MAY)")
        .arg(words, typeName(userType), r.action, who.join(QStringLiteral(" OR ")));
}

QString nobodyText(Step step, const QString& words)
{
    return QStringLiteral("%1: NO USER OF THAT NAME IS STORED, SO NOBODY MAY %2 HERE").arg(words, right(step).action);
}

namespace {

// The stored type of the user, or nothing when no such user is stored.
Result<std::optional<QString>> storedType(QSqlDatabase users, const QString& userName)
{
    const auto user = usm::findUser(users, userName);
    if (!user.ok())
        return user.status();
    // An absent user is a successful read without a value, which keeps him apart from a failed
    // read and from a user whose type is empty.
    if (!user->has_value())
        return std::optional<QString>();
    return std::optional<QString>((*user)->P_TYPE);
}

} // namespace

Result<bool> may(QSqlDatabase users, const QString& userName, Step step)
{
    const auto type = storedType(users, userName);
    if (!type.ok())
        return type.status();
    // The value is tested first, so an unknown user gives false and the empty optional is never
    // dereferenced.
    return type->has_value() && allows(step, **type);
}

Status check(QSqlDatabase users, const QString& userName, Step step)
{
    const auto type = storedType(users, userName);
    // A failed read stays a failure with its cause in the text, and the step is still not granted.
    if (!type.ok())
        return type.status().prefixed(QStringLiteral("the user's rights could not be read: "));
    if (!type->has_value())
        return Status::refusal(nobodyText(step));
    if (!allows(step, **type))
        return Status::refusal(refusalText(step, **type));
    return Status::success();
}

Status check(const QString& userName, Step step) { return check(db::employee(), userName, step); }

// Does not test the right itself: call it once the step has been denied, since it words a refusal
// even for a type that may.
QString refusalFor(const QString& userName, Step step, const QString& words)
{
    const auto type = storedType(db::employee(), userName);
    if (!type.ok())
        return words;
    return type->has_value() ? refusalText(step, **type, words) : nobodyText(step, words);
}

Result<bool> may(const QString& userName, Step step) { return may(db::employee(), userName, step); }

} // namespace rights
