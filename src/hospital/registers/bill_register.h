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
// The heads are the names met in the period's bill lines, whichever master a line's
// charge came from, compared as the database compares names (letter case ignored), so
// that every line of a bill counts; a name met only in a later change that left its
// amount as it was is no head. A bill line belongs to the head its name matches
// in that same comparison, and every line of a bill under one head adds to that head's
// amount. A register tells the books' story of its period (accounts/posting/
// document_story.h): a bill counts on its own day as it stood that day, also when it was
// changed, cancelled or deleted later; a later day's change counts on the change's day,
// a row of its own (the party after "CHANGED") with by how much each head, the discount
// and the net moved; a cancel or delete counts on the act's day, a row of its own with
// the amounts negated, as the ledger posts the difference or the reversal on that day.
// An act's row shows the act's day in the OPD register's DATE; in the IPD register its
// DISCHARGE DATE is the bill's own discharge (blank while the patient is in the ward),
// not the act's day.
// A bill stored before its story was kept reads as it stands. An IPD bill cancelled before
// its cancel's day was kept (its lines marked "CANCEL", no day beside the mark) is
// left out. Building a register reads only: the masters' register marks (RPT_V) are
// not written.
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
    // The bill's own totals shown after TOTAL (BillRegister::afterTotalHeadings); none
    // when the bill has no totals row.
    QList<std::optional<double>> afterTotal;
    // The row of the bill's later act, a change, cancel or delete (its day, its party
    // after the act's mark); and whether the bill was deleted, so no row of it opens a
    // bill.
    bool isAct = false;
    bool deleted = false;
    // The row of a later day's change: by how much each figure moved.
    bool changed = false;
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
    // By the day each row counts on (a bill's own day, a later act's), then by bill
    // number, a bill's own row before its acts.
    QList<RegisterBill> bills;
    // Per head, to the paisa: the heads' totals add up to the TOTAL column's.
    QList<double> columnTotals;
    double grandTotal = 0;
    // The IPD register shows each bill's discount and net amount after TOTAL, as the
    // bill stored them; their sums are exact to the paisa.
    QStringList afterTotalHeadings;
    QList<double> afterTotalSums;
    bool operator==(const BillRegister&) const = default;
};

// A register of that kind and period without heads or bills: its title and fixed
// headings (what a register shows when it could not be read).
BillRegister registerFrame(RegisterKind kind, const RegisterPeriod& period);

// The IPD register of the year's NFEE bills, with each bill's discount and net amount
// from the year's FEESALE, read in the unit of work it is handed.
Result<BillRegister> ipdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period);

// The OPD register of the year's SALES bills, read in the unit of work it is handed.
Result<BillRegister> opdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period);

// The OPD register of one doctor: the bills whose doctor (DCLASS) is the doctor text,
// every bill when the text is blank; every row of the year's SCHEEM is a head besides
// the names met in the doctor's lines.
Result<BillRegister> opdDoctorRegister(QSqlDatabase db, int yearCode, const RegisterPeriod& period,
                                       const QString& doctor);

// An amount as the register shows it: plain decimal text without grouping or trailing
// zeros ("250", "1234.5", "-3").
QString registerAmountText(double amount);

// The register as the grid shows it, heading row first: SL, the fixed columns, the
// first six characters of each head, "TOTAL", the headings after TOTAL; one row per
// bill; a blank row; the TOTAL row ("TOTAL" in column 1, the column totals, the grand
// total and the sums after it, blank for a register without bills); the END row ("END"
// in column 1). Column 0 numbers every row
// after the heading row.
QList<QStringList> registerGrid(const BillRegister& reg);

} // namespace hospital
