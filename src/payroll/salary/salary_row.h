#pragma once

#include <optional>

#include "core/paise.h"
#include "core/record_set.h"

#include <QList>
#include <QPair>
#include <QString>

// One employee's month on the salary entry: the working row read once into a value
// (EmployeeMonth, money in paise), its figures a function of that value alone, and the
// one check every path of the month runs (a grid cell, ENTRY CONFIRMED, the store).
namespace payroll {

// The message of a row whose work days and leave exceed the days of its month.
inline const char* const WorkDaysMessage = "work days +leave is more than dys of month please correct it";

// A row's figures, worked out exactly in paise: HRA and CLA in whole rupees, percents of
// the month's basic (an exact half to the even neighbour; a CLA rate of 0 keeps the
// row's CLA amount), the gross and the deductions to the paisa, the sums of their cells,
// and the net, their difference rounded once to the rupee (an exact half to the even
// rupee). The screen, the month's save and so every print of the month take these
// figures.
struct SalaryFigures
{
    money::Paise hra;
    money::Paise cla;
    money::Paise gross;
    money::Paise deductions;
    money::Paise net;
    // What the net's rounding to the rupee added: GROSS - TOTAL DEDUCTION + this is NET.
    money::Paise rounding() const { return net - (gross - deductions); }
    friend bool operator==(const SalaryFigures&, const SalaryFigures&) = default;
};

// One working row as the save stores it, read once: the month's days and amounts as the
// row holds them, the amounts to the paisa. An empty cell is none, and is stored empty;
// in the figures it counts 0.
struct EmployeeMonth
{
    std::optional<qint64> code; // emp_code; none for a row without one
    QString name;               // emp_name, to name the row in a refusal
    // The days of the month, worked and on leave, as counted.
    std::optional<double> days, absent, workDays, earnedLeave, casualLeave, specialLeave, medicalLeave;
    // The basic, the month's basic and the typed allowances and deductions.
    std::optional<money::Paise> basic, totalBasic, monthBasic, medical, washing, conveyance, others, convAllowance,
        previousDues, gpf, cpf, gli, houseRent, waterTax, payAdvance, festivalAdvance, medicalAdvance, otherDeduction,
        bankLoan, incomeTax;
    // The CLA and HRA rates the row is worked out with (percents of the total basic),
    // its 50 % of basic and its interim relief: the month's own, not the master's.
    std::optional<double> claRate, hraRate;
    std::optional<money::Paise> halfBasic, interimRelief;
    // The CLA amount the row holds: what a CLA rate of 0 keeps.
    std::optional<money::Paise> claAmount;
    // The field of a figure the row held past the largest amount (read as none), for
    // monthRefusal to name; empty when every figure could be read.
    QString pastLimit;

    // The basic the month pays: its own month's basic (a joiner's days worked), else the
    // total basic (0 when both are empty).
    money::Paise paidBasic() const { return monthBasic ? *monthBasic : totalBasic.value_or(money::Paise()); }
    // The wages the PF shares are taken of: the basic the month pays.
    money::Paise pfWages() const { return paidBasic(); }
    // The standing deductions GPF + CPF + GLI, stored as `penf`; none when one is empty.
    std::optional<money::Paise> standing() const;
};

// The working row `row` read into its value. A figure past the largest amount is read
// as none and named in `pastLimit`, for monthRefusal to refuse.
EmployeeMonth readEmployeeMonth(const RecordSet& rows, int row);

// The row's figures, a function of its rates, allowances and deductions alone; none
// when a figure would go past the largest amount a document holds (money::MaxAmount),
// so that nothing is ever worked out beyond it.
std::optional<SalaryFigures> salaryFigures(const EmployeeMonth& e);

// The total basic the row's parts give: its basic and its 50 % of basic (an empty part
// counts 0). None when the row holds neither part: such a row carries only its total,
// and keeps it.
std::optional<money::Paise> totalOfParts(const EmployeeMonth& e);

// What refuses the employee's month, or nothing: work days and leave above the days of
// the month (WorkDaysMessage), or with the absent days above them, a typed figure or a worked-out one past the largest
// amount, a total basic that is not its parts. The grid's cells, ENTRY CONFIRMED and
// the store refuse by this one function.
std::optional<QString> monthRefusal(const EmployeeMonth& e);
// The month's basic that pays only the days worked and on leave of a row whose days fall
// short of its month (a joiner's month): the total basic's share of those days, to the
// paisa. None when the days fill the month or the row holds no days.
std::optional<money::Paise> daysWorkedBasic(const EmployeeMonth& e);
// What ENTRY CONFIRMED asks of a row whose work days the program proposed short of the
// month: whether to pay the days worked through the month's basic it proposes
// (daysWorkedBasic), in the figures the row would then show. None when the days fill
// the month.
std::optional<QString> daysWorkedQuestion(const EmployeeMonth& e);
// The name of the row in a refusal: its name, else "EMPLOYEE <code>".
QString employeeWords(const EmployeeMonth& e);

// The row boxes and the field each is written into, in the order they are written.
// An empty box leaves its field as it was. A box text that is not an amount (read
// whole: "2,000" is 2000, "1500x" is none) or is below 0 writes nothing at all: the
// index of the first such box is returned, for the form to refuse it with the program's
// cell reader, which names the box and the text.
std::optional<int> writeRowBoxes(RecordSet& rows, int row, const QList<QPair<QString, QString>>& fieldTexts);

// The absent days typed move the work days: WORK DAYS becomes DAYS less ABSENT less the
// leave (never below 0), so a month holds what was worked, taken and missed. Nothing for
// a row without its days.
void followAbsence(RecordSet& rows, int row);
// Leave typed moves the work days only as far as the month needs: WORK DAYS is lowered
// to DAYS less ABSENT less the leave where it stands above that (a full month's 31 with
// EL 2.5 becomes 28.5), and left as it is where the month still holds it (a joiner's
// 11). Nothing for a row without its days.
void followLeave(RecordSet& rows, int row);
// followAbsence after ABSENT, followLeave after EL, CL, SP LEAVE or MED LEAVE; nothing
// after another field.
void followDays(RecordSet& rows, int row, const QString& field);

// What `rows` would say of row `row` with `field` holding `value`: monthRefusal of the
// row so changed, an absence or leave moving its work days (followDays) (the rows themselves are not touched).
std::optional<QString> refusalWith(const RecordSet& rows, int row, const QString& field, const QVariant& value);

// Writes figures into the row's HRA_AMT, CLA_AMT, GROSS, TOTAL_DEDUCT, NET_ROUND (the
// net's rounding, so that the row adds up across) and NET_AMOUNT.
void writeFigures(RecordSet& rows, int row, const SalaryFigures& f);
// Works the row out: its total basic made what its parts give (totalOfParts), then
// writeFigures of its figures (a row whose figures would pass the limit keeps those it
// held). True when work days, leave and absence exceed the days of the month.
bool recalculateRow(RecordSet& rows, int row);
// Every row worked out, as SAVE stores them.
void recalculateRows(RecordSet& rows);

} // namespace payroll
