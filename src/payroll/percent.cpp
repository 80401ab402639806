#include "payroll/percent.h"

#include "core/money.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <limits>

namespace payroll {

namespace {

using Wide = __int128;

// The rate in ten-thousandths of a percent point, as typed (3.67 is 36700).
qint64 rateUnits(double rate) { return std::llround(rate * 10000.0); }

// n / d rounded to the nearest, an exact half to the even neighbour (d > 0).
Wide halfEven(Wide n, Wide d)
{
    Wide q = n / d;
    Wide r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    const Wide twice = 2 * r;
    if (twice > d || (twice == d && (q % 2 != 0)))
        ++q;
    return q;
}

// n / d rounded to the nearest, an exact half away from zero (d > 0).
Wide halfAway(Wide n, Wide d)
{
    const Wide a = n < 0 ? -n : n;
    const Wide q = (2 * a + d) / (2 * d);
    return n < 0 ? -q : q;
}

// rate % of amount in units of 1e-8 paise-percent: paise * rate units, over 100 * 10000.
constexpr qint64 Scale = 100 * 10000;

} // namespace

qint64 percentWhole(double rate, money::Paise amount)
{
    const Wide n = Wide(amount.count()) * rateUnits(rate);
    return qint64(halfEven(n, Wide(Scale) * 100));
}

money::Paise percentPaise(double rate, money::Paise amount)
{
    const Wide n = Wide(amount.count()) * rateUnits(rate);
    return money::Paise(qint64(halfAway(n, Scale)));
}

QList<money::Paise> sharedPaise(double rate, const QList<money::Paise>& amounts)
{
    const Wide d = Scale;
    QList<qint64> shares;
    QList<Wide> remainders;
    Wide sum = 0;
    qint64 floors = 0;
    for (const money::Paise& a : amounts) {
        const Wide n = Wide(a.count()) * rateUnits(rate);
        sum += n;
        Wide q = n / d;
        Wide r = n % d;
        if (r < 0) {
            r += d;
            --q;
        }
        shares << qint64(q);
        remainders << r;
        floors += qint64(q);
    }
    // Rounding the sum leaves between none and one paisa a share above the shares rounded
    // down.
    qint64 left = qint64(halfAway(sum, d)) - floors;
    QList<int> order(amounts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return remainders[a] > remainders[b]; });
    for (int i : order) {
        if (left <= 0)
            break;
        ++shares[i];
        --left;
    }
    QList<money::Paise> out;
    for (const qint64 p : shares)
        out << money::Paise(p);
    return out;
}

std::optional<money::Paise> wholeShare(double rate, money::Paise amount)
{
    if (!std::isfinite(rate) || std::fabs(rate) > money::MaxAmount || !amount.fits())
        return std::nullopt;
    const Wide rupees = halfEven(Wide(amount.count()) * rateUnits(rate), Wide(Scale) * 100);
    const Wide most = Wide(qint64(money::MaxAmount));
    if (rupees > most || rupees < -most)
        return std::nullopt;
    return money::Paise::wholeRupees(qint64(rupees));
}

qint64 percentWhole(double rate, double amount) { return percentWhole(rate, money::Paise::fromRupees(amount)); }

double percentPaise(double rate, double amount)
{
    return percentPaise(rate, money::Paise::fromRupees(amount)).rupees();
}

qint64 wholeRupees(double amount) { return qint64(halfEven(money::paise(amount), 100)); }

std::optional<qint32> whole32(double amount)
{
    const qint64 w = wholeRupees(amount);
    if (w < std::numeric_limits<qint32>::min() || w > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(w);
}

} // namespace payroll
