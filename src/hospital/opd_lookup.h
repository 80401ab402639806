#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the OPD bill screen reads while a bill is typed: the doctors, the year's
// charges and payment accounts, and a returning patient found by mobile number.
namespace hospital {

// Every doctor's name (DNMK), in name order.
Result<QStringList> doctorNames(QSqlDatabase db);

struct DoctorFee
{
    QVariant sn, name; // Null where the row holds none
    double fee = 0;    // CPER; 0 when empty
};
// The first doctor of that name (letter case ignored), or none.
Result<std::optional<DoctorFee>> findDoctor(QSqlDatabase db, const QString& name);

// Every charge name of the year (FEEN), in name order.
Result<QStringList> chargeNames(QSqlDatabase db, int yearCode);

struct ChargeRate
{
    QString name;
    double price = 0; // 0 when empty
};
// The first charge of that name (letter case ignored), or none.
Result<std::optional<ChargeRate>> findCharge(QSqlDatabase db, int yearCode, const QString& name);

// The accounts of the groups "Cash in Hands" and "Bank Accounts", in the order the
// table holds them.
Result<QStringList> paymentAccounts(QSqlDatabase db, int yearCode);

// The group of the year's account of that name (letter case ignored): what the bill
// footers post a payment account under. None when the year has no such account or it
// cannot be read.
std::optional<QString> accountGroupOf(QSqlDatabase db, int yearCode, const QString& name);

// A returning patient, found by the mobile number as typed (blanks included).
struct Recall
{
    // From the first stored bill line with that mobile: name, address lines 1 to 3.
    std::optional<QStringList> patient;
    struct Bill
    {
        QString billNo, date, doctor, net;
    };
    // The bills of that mobile (numbers above 0), in the order stored.
    QList<Bill> bills;
    double netTotal = 0;
};
Result<Recall> recallByMobile(QSqlDatabase db, int yearCode, const QString& mobile);

} // namespace hospital
