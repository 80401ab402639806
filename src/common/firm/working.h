#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// What a screen works on besides what it is typed: the working year, the firm it prints
// and the user it stamps. A screen is handed it at each opening (common/form/keys/formworking.h);
// stores and reports take the year code as a parameter.

// The working financial year (set at start-up and when another year is selected).
struct YearState
{
    int16_t YearCode = 0;
    int32_t Year1 = 0, Year2 = 0;
    QDate YearStart, YearEnd;
    QString YearLabel;

    bool operator==(const YearState&) const = default;
};

// The firm's texts printed on bills and reports, and the billing switches set with
// them at start-up.
struct FirmTexts
{
    QString CompName, CompAdd2, CompAdd3, CompAdd4, CompAdd5, CompAdd6, CompAdd7, CompAdd8, CompAdd9,
        CompAdd10;
    QString TaxIdLabel, PanLabel, BankLabel, DeclLabel;
    QString BillClause1, BillClause2, BillClause3, BillClause4;
    int16_t GstMode = 0;
    QString InvSeries;
    int16_t PrintOn = 0;
    QString PayHead1, PayHead2;
    // The payroll prints' institution texts: the payslip's form-number caption, name and
    // unit lines, plan code and office abbreviation, and the statements' signature caption.
    QString PayFormNo, PayInstName, PayInstUnit, PayPlanCode, PayOffice, PaySignature;

    bool operator==(const FirmTexts&) const = default;
};

// The signed-in user. His password (even its hash) and his rights row stay in the
// database: every step reads the stored type through the rights table when it acts.
struct SignedInUser
{
    QString UserName, UserType;

    bool operator==(const SignedInUser&) const = default;
};

// The three together, as an opening hands them.
struct Working : YearState, FirmTexts, SignedInUser
{
    bool operator==(const Working&) const = default;
};
