#pragma once

#include "masters/master_store.h"

// The tables of the simple masters: which table, which code and which name column.
namespace masters {

// Wards (one table for every year); they double as the dining tables of the kitchen
// orders.
inline MasterTable wardTable()
{
    return {QStringLiteral("TBL"), false, QStringLiteral("TBL_NO"), QStringLiteral("TBL_NAME")};
}

// The year's bill sundries of the trading bills.
inline MasterTable sundryTable()
{
    return {QStringLiteral("SUBM"), true, QStringLiteral("SU_NO"), QStringLiteral("SU_NAME")};
}

} // namespace masters
