#pragma once

#include "masters/codes/master_store.h"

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

// The year's charge categories, caste categories and payment types: the pick lists of
// the registration, the ward rates, the tax classes and the receipts.
inline MasterTable chargeCategoryTable()
{
    return {QStringLiteral("FCAT"), true, QStringLiteral("FC_no"), QStringLiteral("FC_NAME")};
}
inline MasterTable casteTable()
{
    return {QStringLiteral("CCAT"), true, QStringLiteral("CC_NO"), QStringLiteral("CC_NAME")};
}
inline MasterTable paymentTypeTable()
{
    return {QStringLiteral("SAMPS"), true, QStringLiteral("UN_NO"), QStringLiteral("UN_NAME")};
}

// The departments (one table for every year).
inline MasterTable departmentTable()
{
    return {QStringLiteral("WTM"), false, QStringLiteral("WT_NO"), QStringLiteral("WT_NAME")};
}

// The year's charge names, found by code for the code box.
inline MasterTable chargeTable()
{
    return {QStringLiteral("FEEN"), true, QStringLiteral("FN_CODE"), QStringLiteral("FEENAME")};
}

} // namespace masters
