#pragma once

#include "core/paise.h"
#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A returning patient, found while an OPD bill is typed by the mobile number.
namespace hospital {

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
    // The age and sex of the latest of them that holds one (empty when none does).
    QString ageSex;
    money::Paise netTotal; // the sum of their net amounts
};
Result<Recall> recallByMobile(QSqlDatabase db, int yearCode, const QString& mobile);

} // namespace hospital
