/*
 * Reads the cells of a bill row into a line, picks the lines that count and works out the bill's
 * figures from them. readIpdCells takes one row at a time; countedLines then needs the whole list
 * in grid order, because a row can inherit from those above it. ipdTotal and ipdFigures pick the
 * lines first, while linesFigures expects lines already picked. The date and text helpers below
 * keep no state.
 */
#include "hospital/ipd/ipd_lines.h"

#include "core/money.h"
#include "core/numtext.h"

#include <cmath>

namespace hospital {

namespace {

// A figure cell read as a typed figure is: whole, or nothing for a text that is no
// number.
std::optional<double> figureOf(const QString& text)
{
    // An empty cell counts as 0, so a row left partly blank is not refused.
    if (text.trimmed().isEmpty())
        return 0.0;
    return money::typed(text);
}

// A department code counts when it is a number above 0.
bool codeCounts(const QString& code)
{
    const auto n = numtext::number(code.trimmed());
    return n && *n > 0;
}

} // namespace

Result<IpdLine> readIpdCells(const IpdCells& c, const IpdFigureNames& names)
{
    IpdLine l;
    l.date = numtext::fromAnyText(c.date.trimmed());
    l.time = c.time;
    l.description = c.description;
    l.deptCode = c.deptCode;
    l.deptName = c.deptName;
    l.feeMode = c.feeMode;
    double figures[3] = {};
    const std::pair<const QString*, const QString*> cells[] = {
        {&c.qty, &names.qty}, {&c.rate, &names.rate}, {&c.amount, &names.amount}};
    // The first unreadable cell, in the order quantity, rate, amount, refuses the whole row. The
    // amount comes from its own cell and is not checked against quantity times rate.
    for (int i = 0; i < 3; ++i) {
        const auto v = figureOf(*cells[i].first);
        if (!v)
            return Result<IpdLine>::refusal(money::refusal(*cells[i].second, *cells[i].first));
        figures[i] = *v;
    }
    l.qty = figures[0];
    // A line is money to the paisa: a figure finer is rounded here, so the stored line,
    // the total and its posting agree.
    l.rate = money::Paise::fromRupees(figures[1]);
    l.amount = money::Paise::fromRupees(figures[2]);
    return l;
}

QList<CountedLine> countedLines(const QList<IpdLine>& lines)
{
    QList<CountedLine> out;
    QDate date;
    QString code;
    QString name;
    for (int i = 0; i < lines.size(); ++i) {
        const IpdLine& l = lines[i];
        // Date and department carry down even from a row that is itself passed over: a row holding
        // only a date gives that date to the undated rows after it.
        if (l.date.isValid())
            date = l.date;
        const bool ownAmount = l.amount.isPositive();
        const bool ownCode = codeCounts(l.deptCode);
        const bool ownName = !l.deptName.isEmpty();
        if (ownCode)
            code = l.deptCode;
        if (ownName)
            name = l.deptName;
        if (!ownAmount && !ownCode && !ownName)
            continue;
        CountedLine line;
        line.row = i + 1;
        line.date = date;
        line.time = l.time;
        line.description = l.description;
        // A negative quantity becomes 1, but 0 stays 0.
        line.qty = l.qty < 0 ? 1 : l.qty;
        line.rate = std::max(l.rate, money::Paise());
        line.amount = ownAmount ? l.amount : money::Paise();
        line.deptCode = code;
        line.deptName = name;
        line.feeMode = l.feeMode;
        out.append(line);
    }
    return out;
}

namespace {

money::Paise linesTotal(const QList<CountedLine>& lines)
{
    money::Paise total;
    for (const CountedLine& l : lines)
        total += l.amount;
    return total;
}

} // namespace

money::Paise ipdTotal(const QList<IpdLine>& lines) { return linesTotal(countedLines(lines)); }

IpdFigures ipdFigures(const QList<IpdLine>& lines, double discountPercent, money::Paise fine, money::Paise payment)
{
    return linesFigures(countedLines(lines), discountPercent, fine, payment);
}

IpdFigures linesFigures(const QList<CountedLine>& lines, double discountPercent, money::Paise fine,
                        money::Paise payment)
{
    IpdFigures f;
    f.total = linesTotal(lines);
    // A negative percent gives no discount. The discount is taken on the total alone, before the
    // fine comes in.
    f.discountPercent = discountPercent > 0 ? discountPercent : 0;
    f.discount = f.total.percent(f.discountPercent);
    f.fine = fine;
    const money::PaiseNet n = money::billNet(f.total, f.discount, f.fine);
    f.net = n.net;
    f.rounding = n.rounding;
    f.payment = payment;
    // Not held at 0: a net of 1000 with 1200 paid leaves dues of -200.
    f.dues = f.net - f.payment;
    return f;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
QString storedFigureText(double value) { return QString::number(value, 'g', 15); }

QString DTCH(const QString& boxText)
{
    // Padding to ten characters makes a short text fail as blank and keeps the indexing below in
    // range.
    const QString text = boxText.left(10).leftJustified(10, QLatin1Char(' '));
    if (text.contains(QLatin1Char(' ')))
        return DateHasBlank;
    // The year's digits as a number; a year that is not all digits reads 0.
    if (text.mid(6, 4).toInt() <= 2000)
        return DateNotTenDigits;
    const QString shape = text.mid(2, 1) + text.mid(5, 1);
    bool digits = true;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        digits = digits && text[i].isDigit();
    if (!digits || shape != QStringLiteral("//") || !numtext::fromBoxText(text).isValid())
        return DateInvalid;
    return {};
}

QDate dtcalto(const QDate& start, double days)
{
    if (!start.isValid() || !(days > 0) || days > 1e6)
        return {};
    // The start day counts as day one and a part day as a whole one: 2.5 days from 01/04 end on
    // 03/04.
    return start.addDays(qint64(std::ceil(days)) - 1);
}

QString dischargeTimeOf(const IpdBill& bill)
{
    return bill.dischargeDate.isValid() ? bill.dischargeTime : QString();
}

} // namespace hospital
