#include "hospital/ipd/ipd_lines.h"

#include "core/money.h"
#include "core/numtext.h"

namespace hospital {

QList<CountedLine> countedLines(const QList<IpdLine>& grid)
{
    QList<CountedLine> out;
    QDate date;
    QString code;
    QString name;
    for (int i = 0; i < grid.size(); ++i) {
        const IpdLine& cell = grid[i];
        const QDate own = numtext::fromBoxText(cell.date);
        if (own.isValid())
            date = own;
        const bool ownAmount = numtext::val(cell.amount) > 0;
        const bool ownCode = numtext::val(cell.deptCode) > 0;
        const bool ownName = !cell.deptName.isEmpty();
        if (ownCode)
            code = cell.deptCode;
        if (ownName)
            name = cell.deptName;
        if (!ownAmount && !ownCode && !ownName)
            continue;
        CountedLine line;
        line.row = i + 1;
        line.date = date;
        line.time = cell.time;
        line.description = cell.description;
        const double qty = numtext::val(cell.qty);
        line.qty = qty < 0 ? 1 : qty;
        line.rate = money::Paise::fromRupees(qMax(numtext::val(cell.rate), 0.0));
        // A line is money to the paisa: an amount typed or worked out finer is rounded
        // here, so the stored line, the total and its posting agree.
        line.amount = ownAmount ? money::Paise::fromRupees(numtext::cellValue(cell.amount)) : money::Paise();
        line.deptCode = code;
        line.deptName = name;
        line.feeMode = cell.feeMode;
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

money::Paise ipdTotal(const QList<IpdLine>& grid) { return linesTotal(countedLines(grid)); }

IpdFigures ipdFigures(const QList<IpdLine>& grid, double discountPercent, double fine, money::Paise payment)
{
    return linesFigures(countedLines(grid), discountPercent, fine, payment);
}

IpdFigures linesFigures(const QList<CountedLine>& lines, double discountPercent, double fine, money::Paise payment)
{
    IpdFigures f;
    f.total = linesTotal(lines);
    f.discountPercent = discountPercent > 0 ? discountPercent : 0;
    f.discount = money::Paise::fromRupees(f.total.rupees() * f.discountPercent / 100.0);
    f.fine = fine;
    const money::PaiseNet n = money::billNet(f.total, f.discount, money::Paise::fromRupees(f.fine));
    f.net = n.net;
    f.rounding = n.rounding;
    f.payment = payment;
    f.dues = f.net - f.payment;
    return f;
}

QString storedFigureText(double value) { return QString::number(value, 'g', 15); }

QString DTCH(const QString& boxText)
{
    const QString text = boxText.left(10).leftJustified(10, QLatin1Char(' '));
    if (text.contains(QLatin1Char(' ')))
        return DateHasBlank;
    if (numtext::val(text.mid(6, 4)) <= 2000)
        return DateNotTenDigits;
    const QString shape = text.mid(2, 1) + text.mid(5, 1);
    bool digits = true;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        digits = digits && text[i].isDigit();
    if (!digits || shape != QStringLiteral("//") || !numtext::fromBoxText(text).isValid())
        return DateInvalid;
    return {};
}

ChargePeriod dtcalto(const QDate& start, int count, const QString& feeMode, double charge)
{
    ChargePeriod p;
    if (count >= 1) {
        const QDate lastMonth = start.addMonths(count - 1);
        p.end = QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());
    } else {
        p.end = start.addDays(-1);
    }
    p.amount = feeMode == QLatin1String("Y") ? charge : count * charge;
    return p;
}

} // namespace hospital
