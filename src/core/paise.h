#pragma once

#include "core/money.h"

#include <QtGlobal>
#include <compare>

namespace money {

// An amount of money as a whole number of paise: what a bill, a saved total and a
// ledger row hold, so that sums and comparisons are exact. Rupees as a double appear
// only at the edges: a stored column that is a double, a figure shown or printed.
class Paise
{
public:
    constexpr Paise() = default;
    constexpr explicit Paise(qint64 paise) : m_paise(paise) {}

    // The amount of a double of rupees, rounded to the paisa as money::paise rounds it.
    static Paise fromRupees(double rupees) { return Paise(money::paise(rupees)); }
    static constexpr Paise wholeRupees(qint64 rupees) { return Paise(rupees * 100); }

    constexpr qint64 count() const { return m_paise; }
    // The amount to whole rupees, an exact half going to the even rupee (1250.50 gives
    // 1250, 1251.50 gives 1252), as a payment is taken.
    Paise toWholeRupees() const;
    constexpr double rupees() const { return double(m_paise) / 100.0; }
    constexpr bool isZero() const { return m_paise == 0; }
    constexpr bool isPositive() const { return m_paise > 0; }
    constexpr bool isNegative() const { return m_paise < 0; }
    // Within the one limit an amount may hold (money::MaxAmount, either sign).
    constexpr bool fits() const
    {
        constexpr qint64 most = qint64(MaxAmount) * 100;
        return m_paise >= -most && m_paise <= most;
    }

    // `percent` per cent of the amount, to the paisa, half a paisa away from zero (a tax,
    // a discount): 5% of 10.10 is 0.51.
    Paise percent(double percent) const { return fromRupees(double(m_paise) * percent / 10000.0); }

    constexpr Paise operator-() const { return Paise(-m_paise); }
    constexpr Paise& operator+=(Paise other)
    {
        m_paise += other.m_paise;
        return *this;
    }
    constexpr Paise& operator-=(Paise other)
    {
        m_paise -= other.m_paise;
        return *this;
    }
    friend constexpr Paise operator+(Paise a, Paise b) { return a += b; }
    friend constexpr Paise operator-(Paise a, Paise b) { return a -= b; }
    friend constexpr Paise operator*(Paise a, qint64 times) { return Paise(a.m_paise * times); }
    friend constexpr auto operator<=>(Paise, Paise) = default;
    friend constexpr bool operator==(Paise, Paise) = default;

private:
    qint64 m_paise = 0;
};

// The amount as a plain number, as few decimals as it needs ("12.5", "-3").
inline QString plainText(Paise amount) { return plainText(amount.count()); }

// A bill's net as billNet works it out (money.h), held in paise.
struct PaiseNet
{
    Paise afterDiscount; // whole rupees
    Paise net;           // whole rupees
    Paise rounding;      // what the roundings added to gross - discount + extra
};
PaiseNet billNet(Paise gross, Paise discount, Paise extra);

} // namespace money
