#pragma once

#include "core/paise.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <QString>
#include <cstdint>
#include <optional>

// How numbers and dates turn into text and back at the edges of the screens. Every
// form calls these; none re-implements them.
namespace numtext {

// The number a text begins with: blanks anywhere in it are skipped, a sign, digits,
// one decimal point and an exponent are read, and reading stops at the first other
// character ("12a" gives 12, "1 2" gives 12, "abc" gives 0, "1,500" gives 1).
double val(const QString& text);

// The one reader of number text that val and number share. It reads from the start of
// the text: a sign, digits, one decimal point and an exponent ("e" or "d"); blanks are
// skipped before the number, and with BlanksAnywhere inside it too; with Grouped,
// digit-grouping commas inside the whole part are passed over. Nothing when no digit
// was read or the value is not a finite double ("inf", "nan", "1e999").
enum class Reading { BlanksAnywhere, Grouped };
struct Scanned
{
    double value;
    int end; // index just past the last character of the number
};
std::optional<Scanned> scanNumber(const QString& text, Reading how);

// A text that is wholly a number, as a stored amount is written: blanks around it,
// digit grouping ("1,500.00", "1,23,456"), a sign, an exponent. Nothing for any other
// text ("12a", "abc", "", "inf", "nan", "1e999").
std::optional<double> number(const QString& text);

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 gives 2,
// 3.5 gives 4); no value when the result is outside the type's range.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);
// The same rounding without a range.
double roundHalfEven(double value);

// A single-precision value as the screens show it: its shortest text of at most 7
// significant digits ("0.5", "10", "0.25").
QString singleText(float value);

// A stored figure with every digit it holds: its shortest text of at most 15
// significant digits (1234567.89, 12.5, 10), so the box reads back to the stored value.
QString everyDigit(double value);
// A stored percent (a discount, a tax rate, a VAT percent) as its box or cell shows it:
// every digit it holds (0.125, 12.5, 18), as a percent box takes it when typed, so a
// reloaded document shows and works out the percent it was saved with.
QString percentText(double percent);

// Indian digit grouping with two decimals: 1,23,45,678.00. The two decimals are the
// first two fraction digits of the amount's 15-digit text, raised by one when the third
// is 6 to 9. No value for amounts below 0 or from 100,000,000 up.
std::optional<QString> indComma(double amount);
// The same grouping at any size a report shows, below 0 with its sign: indComma's text
// where it has one, else the amount to the paisa (half away from zero) grouped alike
// (1,27,24,27,295.00). A value no paise count can hold gives its plain number.
QString indianAmount(double amount);

// Money as every screen shows it, in boxes, grid cells, footers and messages: the rupees
// in Indian grouping, always two decimals, to the paisa (half away from zero), a sign
// below 0 ("0.00", "850.50", "1,00,00,00,650.70", "10,00,00,00,00,000.00", "-7,500.50").
// Every amount the program holds shows whole; a figure no paise count can hold shows its
// plain number. Prints keep their layouts' own patterns.
QString moneyText(money::Paise amount);
QString moneyText(double rupees);

// The copies of the Indian grouping that the entry grids use. They differ from
// indComma and from each other on purpose: each is what its screen has always shown.
// A value a copy has no form for is shown as its plain number, sign and every digit
// kept, never as the previous cell's text.

// A grid cell's text cut down to what its value is read from: digits and points are
// kept, anything else (grouping commas, a sign, letters) is skipped, and a blank ends
// the text ("1,23,456.50" gives "123456.50", "12 kg" gives "12", "-5" gives "5",
// " 5" gives ""). The quantity, rate and amount cells (NUMCqt, NUMCrt, NUMCamt) and
// the payment share it.
QString NUMC(const QString& cellText);
// The value of such a cell: the number the cut-down text begins with, 0 for none.
double cellValue(const QString& cellText);

// The grid total's label, to the paisa: the rupees in Indian grouping, then the paise
// when the total has any (150.5 gives 150.50, 1000000499.99 gives 1,00,00,00,499.99).
// A whole total shows ".00" below one lakh (1,234.00) and no decimals from one lakh up
// (1,23,45,678). A negative total shows its plain number.
QString lbltotText(double gridtot);

// A stored quantity, rate, amount or payment shown in the cell or box a reloaded bill
// fills: the whole rupees grouped by their digit count (1,500; 12,000; 1,25,000;
// 12,50,000; 1,25,00,000), then the fraction with at least two decimals and as many
// more as the stored value needs, so the text reads back to that value exactly
// (number()). Whole values from one lakh up end without ".00" when wholeFromLakh (the
// quantity and the payment) and with it otherwise. A negative value and one from ten
// crore up show their plain number.
QString reloadText(double value, bool wholeFromLakh);

// The format patterns "#,##,###.00" and "##,###.00" (the same text): digits grouped in
// threes with commas, always two decimals (to the paisa, half away from zero), no digit
// before the point when the whole part is 0 (0 gives ".00", 0.5 ".50", 1234567.5
// "1,234,567.50", -500 "-500.00", -0.4 "-.40").
QString hashesText(double value);

// A quantity, rate or amount as the entry grid's editor writes it back into its cell:
// the whole rupees in Indian grouping (4,50,000), then ".00" when `decimals` is set. A
// fraction keeps its digits after the point (2.5 gives "2.50" with decimals, "2.5"
// without), so the cell reads back through cellValue as the value it was made from. A
// value from ten crore up, or below 0, is written as its plain number.
QString gridCellText(double value, bool decimals);

// A number as plain decimal text, to the paisa, without grouping or trailing zeros
// (1500, 1250.5, -0.4).
QString plainNumber(double value);
// The same to three decimals, as a rate holds it (12.125, 0.5, 18).
QString threePlaces(double value);

// The trading bills' item grid writes its rates and quantities as Indian grouping with
// two decimals (1,23,456.50). A value below 0 or from ten crore up shows its plain
// number, sign and every digit kept.
// The rate after discount: rounded to the paisa, half away from zero (1197.525 gives
// 1,197.53).
QString RT1C(double rate);
// A quantity: the first two decimals of its 15-digit text, raised by one paisa when the
// third decimal is 6 to 9 (1.056 gives 1.06, 1.055 gives 1.05, 1.0559 gives 1.05); the
// raise carries into the whole part (99.996 gives 100.00).
QString data_qt(double qty);

// The pattern "#.##": rounded to two decimals (half away from zero), no grouping, no
// digit before the point for a whole part of 0, the point always written, no trailing
// zeros (1234.5 gives "1234.5", 18 gives "18.", 0.75 gives ".75", 0 gives ".").
QString pointPattern(double value);


// Dates: the DD/MM/YYYY box text, the "dd-mm-yyyy" text and ISO text.
QString boxText(const QDate& date);  // "31/03/2025"
QString dashText(const QDate& date); // "31-03-2025"
QString isoText(const QDate& date);  // "2025-03-31"
// Day first, by position: characters 1-2 day, 4-5 month, 7-10 year. Invalid when the
// text is not a real date.
QDate fromBoxText(const QString& text);
// "dd-mm-yyyy", "dd/mm/yyyy" or ISO text; invalid otherwise.
QDate fromAnyText(const QString& text);

// The time of day as the system writes it in its long time format, without the time
// zone the format may carry ("8:46:10 PM", "20:46:10"; never "20:46:10 UTC"): the text
// that time boxes show and bills store.
QString longTimeText(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace numtext
