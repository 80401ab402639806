#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The IPD and OPD registers: one row per bill of a period, one column per charge head,
// each bill's total, the column totals and the grand total. A register is a value
// built by a query; the register screens draw it as a grid and the export writes it as
// a workbook, both from registerGrid().
//
// The heads are the charge names the register marks in the charge master (RPT_V): the
// names met in the period's bill lines, compared as the database compares names
// (letter case ignored). A bill line belongs to the head its name matches in that same
// comparison, and every line of a bill under one head adds to that head's amount.
// Column totals are whole rupees: the exact sum of the column, rounded once, a half
// going to the even neighbour; row totals and the grand total are exact sums to the
// paisa.
namespace hospital {

// The period of a register: the two days (both included) and the texts of the period
// dialog's boxes as typed, which the headings show.
struct RegisterPeriod
{
    QDate from, to;
    QString fromText, toText;
    bool operator==(const RegisterPeriod&) const = default;
};

struct RegisterBill
{
    qint64 billNo = 0;
    // The fixed columns' texts after SL, as the grid shows them (the bill number among
    // them).
    QStringList cells;
    // Per head: the sum of the bill's lines of that head; none when the bill has none.
    QList<std::optional<double>> amounts;
    double total = 0;
    bool operator==(const RegisterBill&) const = default;
};

enum class RegisterKind { Ipd, Opd };

struct BillRegister
{
    RegisterKind kind = RegisterKind::Opd;
    QString title; // "IPD REGISTER", "OPD REGISTER"
    RegisterPeriod period;
    // The doctor text the bills were narrowed to; empty for every doctor.
    QString doctor;
    QStringList fixedHeadings; // the fixed columns after SL
    QStringList heads;         // the heads' whole names, in name order
    QList<RegisterBill> bills; // in bill number order
    QList<qint64> columnTotals; // per head, whole rupees
    double grandTotal = 0;
    bool operator==(const BillRegister&) const = default;
};

// A register of that kind and period without heads or bills: its title and fixed
// headings (what a register shows when it could not be read).
BillRegister registerFrame(RegisterKind kind, const RegisterPeriod& period);

// The IPD register of the year's NFEE bills: marks the period's heads in the year's
// FEEN (marks of earlier registers stay, so their heads remain columns) and reads the
// marked heads and the bills, all in the unit of work it is handed.
Result<BillRegister> ipdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period);

// The OPD register of the year's SALES bills: the marks of the year's SCHEEM become
// the heads met in the period's bills (every other mark cleared), then the marked heads
// and the bills are read, all in the unit of work it is handed.
Result<BillRegister> opdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period);

// The OPD register of one doctor: the bills whose doctor (DCLASS) is the doctor text,
// every bill when the text is blank; every row of the year's SCHEEM is a head. Reads
// only; the marks are not touched.
Result<BillRegister> opdDoctorRegister(QSqlDatabase db, int yearCode, const RegisterPeriod& period,
                                       const QString& doctor);

// An amount as the register shows it: plain decimal text without grouping or trailing
// zeros ("250", "1234.5", "-3").
QString registerAmountText(double amount);

// The register as the grid shows it, heading row first: SL, the fixed columns, the
// first six characters of each head, "TOTAL"; one row per bill; a blank row; the TOTAL
// row ("TOTAL" in column 1, the column totals, the grand total, which is blank for a
// register without bills); the END row ("END" in column 1). Column 0 numbers every row
// after the heading row.
QList<QStringList> registerGrid(const BillRegister& reg);

} // namespace hospital
