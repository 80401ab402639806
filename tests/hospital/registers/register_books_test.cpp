// The OPD and IPD registers read each bill as the books hold it on every day: a bill on
// its own day as it stood then, a later change on the change's day as a row of its own
// carrying the difference, a cancel or delete on the act's day; so the register of each
// day adds up to that day's income in the books. The bills are saved, changed,
// cancelled and deleted through their own stores.
#include "accounts/books/day_book.h"
#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/other_charges.h"
#include "hospital/registers/bill_register.h"
#include "../opdbills.h"

#include <gtest/gtest.h>

namespace register_books_test {

money::Paise rupees(double r) { return money::Paise::fromRupees(r); }

hospital::RegisterPeriod dayOf(const QDate& d) { return {d, d, numtext::boxText(d), numtext::boxText(d)}; }

// A register row as the grid shows it after SL: its fixed cells, the amounts under the
// heads it has, its total.
QStringList shown(const hospital::BillRegister& reg, const hospital::RegisterBill& b)
{
    QStringList out = b.cells;
    for (int h = 0; h < reg.heads.size(); ++h)
        if (b.amounts[h])
            out << reg.heads[h] + QLatin1Char('=') + hospital::registerAmountText(*b.amounts[h]);
    out << hospital::registerAmountText(b.total);
    return out;
}

class RegisterBooks : public OpdBills
{
protected:
    const QDate day1{2025, 4, 5};
    const QDate day2{2025, 4, 6};

    void saveOpd(const char* no, const QDate& date, const char* name, const QList<hospital::OpdLine>& lines,
                 bool loaded = false)
    {
        hospital::OpdBill b = opdTestBill(QLatin1String(no), date, QLatin1String(name), lines);
        db::Tx tx(db::data());
        const auto saved = hospital::saveOpdBill(tx, Year, b, billnumber::LoadedFrom(loaded ? qint64(b.billNo) : 0));
        ASSERT_TRUE(saved) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit());
    }
    void act(const std::function<Status(db::Tx&)>& step)
    {
        db::Tx tx(db::data());
        const Status s = step(tx);
        ASSERT_TRUE(s) << s.error().toStdString();
        ASSERT_TRUE(tx.commit());
    }
    hospital::BillRegister opdOf(const QDate& d)
    {
        db::Tx tx(env.db());
        const auto reg = hospital::opdRegister(tx, Year, dayOf(d));
        EXPECT_TRUE(reg) << reg.error().toStdString();
        return reg.valueOr({});
    }
    hospital::BillRegister ipdOf(const QDate& d)
    {
        db::Tx tx(env.db());
        const auto reg = hospital::ipdRegister(tx, Year, dayOf(d));
        EXPECT_TRUE(reg) << reg.error().toStdString();
        return reg.valueOr({});
    }
    QDate actDay()
    {
        const auto on = accounts::actDay(env.db(), Year, day2);
        EXPECT_TRUE(on);
        EXPECT_GT(on.valueOr({}), day2);
        return on.valueOr({});
    }
};

TEST_F(RegisterBooks, EachDaysOpdRegisterIsThatDaysIncomeAfterAChangeACancelAndADeleteOnALaterDay)
{
    saveOpd("1", day1, "RAM", {{"ECG", "1", "200", "200", "0"}, {"X-RAY", "1", "450", "450", "0"}});
    saveOpd("2", day1, "SITA", {{"DRESSING", "2", "150", "300", "0"}});
    saveOpd("3", day2, "GITA", {{"ECG", "1", "200", "200", "0"}});
    const hospital::BillRegister day1Before = opdOf(day1);
    ASSERT_DOUBLE_EQ(day1Before.grandTotal, 950);

    // On a later day: bill 1 gets EEG 1,880 and its X-RAY goes to 400; bill 2 is
    // cancelled; bill 3 is deleted.
    saveOpd("1", day1, "RAM",
            {{"ECG", "1", "200", "200", "0"}, {"X-RAY", "1", "400", "400", "0"}, {"EEG", "1", "1880", "1880", "0"}},
            true);
    act([&](db::Tx& tx) { return hospital::cancelOpdBill(tx, Year, 2, db::employee(), "SUPERVISOR"); });
    act([&](db::Tx& tx) { return hospital::deleteOtherCharges(tx, Year, 3, db::employee(), "ADMIN"); });
    const QDate later = actDay();

    for (const QDate& d : {day1, day2, later}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(opdOf(d).grandTotal, incomeOf(env.db(), Year, d));
    }
    // The closed day reads as it did when it closed.
    EXPECT_EQ(opdOf(day1), day1Before);
    EXPECT_DOUBLE_EQ(opdOf(day2).grandTotal, 200);

    const hospital::BillRegister acts = opdOf(later);
    const QString on = numtext::dashText(later);
    QList<QStringList> rows;
    for (const hospital::RegisterBill& b : acts.bills)
        rows << shown(acts, b);
    EXPECT_EQ(rows, (QList<QStringList>{{on, "CHANGED RAM", "1", "EEG=1880", "X-RAY=-50", "1830"},
                                        {on, "CANCELLED SITA", "2", "DRESSING=-300", "-300"},
                                        {on, "DELETED GITA", "3", "ECG=-200", "-200"}}));
    EXPECT_TRUE(acts.bills[0].isAct && acts.bills[0].changed);
    EXPECT_TRUE(acts.bills[2].deleted);
    EXPECT_DOUBLE_EQ(acts.grandTotal, 1330);

    // The whole period nets every act: each bill as it stands now.
    db::Tx tx(env.db());
    const auto whole = hospital::opdRegister(tx, Year, {day1, later, "05/04/2025", numtext::boxText(later)});
    ASSERT_TRUE(whole);
    EXPECT_DOUBLE_EQ(whole->grandTotal, 2480);

    // A re-save that changes nothing adds no row.
    saveOpd("1", day1, "RAM",
            {{"ECG", "1", "200", "200", "0"}, {"X-RAY", "1", "400", "400", "0"}, {"EEG", "1", "1880", "1880", "0"}},
            true);
    EXPECT_EQ(opdOf(later), acts);

    // Cancelled after its change, bill 1 is taken off as it stands now (its EEG too), the
    // closed day still reads as it closed, and the whole period nets to nothing.
    act([&](db::Tx& tx) { return hospital::cancelOpdBill(tx, Year, 1, db::employee(), "SUPERVISOR"); });
    EXPECT_EQ(opdOf(day1), day1Before);
    const hospital::BillRegister cancelled = opdOf(later);
    EXPECT_DOUBLE_EQ(cancelled.grandTotal, incomeOf(env.db(), Year, later));
    EXPECT_DOUBLE_EQ(cancelled.grandTotal, 1330 - 2480);
    db::Tx after(env.db());
    const auto none = hospital::opdRegister(after, Year, {day1, later, "05/04/2025", numtext::boxText(later)});
    ASSERT_TRUE(none);
    EXPECT_DOUBLE_EQ(none->grandTotal, 0);
}

TEST_F(RegisterBooks, AnIpdBillEditedOnALaterDayLeavesItsDayAsItClosedAndItsDiscountMovesOnTheEditsDay)
{
    env.exec(QStringLiteral("INSERT INTO GP (NAME, A_GROUP) VALUES ('Sundry Debtors', 'D')"));
    hospital::IpdBill b;
    b.billNo = "1";
    b.date = day1;
    b.admissionDate = QDate(2025, 4, 1);
    b.dischargeDate = day1;
    b.ipdNo = "17";
    b.name = "SUNITA";
    b.lines = {{QDate(2025, 4, 1), "09:00", "BED CHARGE", 3, rupees(500), rupees(1500), "3", "WARD"},
               {QDate(2025, 4, 2), "10:00", "X-RAY", 1, rupees(450), rupees(450), "", ""}};
    b.discountPercent = 10;
    b.payMode = "CASH";
    const auto save = [&](bool loaded) {
        db::Tx tx(db::data());
        const auto saved = hospital::saveIpdBill(tx, Year, b, billnumber::LoadedFrom(loaded ? 1 : 0));
        ASSERT_TRUE(saved) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit());
    };
    save(false);
    const hospital::BillRegister closed = ipdOf(day1);
    ASSERT_EQ(closed.bills.size(), 1);
    EXPECT_EQ(closed.bills[0].afterTotal, (QList<std::optional<double>>{195, 1755}));

    b.lines.append({QDate(2025, 4, 3), "10:00", "ECG", 1, rupees(250), rupees(250), "", ""});
    save(true);
    const QDate later = actDay();
    EXPECT_EQ(ipdOf(day1), closed);
    for (const QDate& d : {day1, later}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(ipdOf(d).grandTotal, incomeOf(env.db(), Year, d));
    }
    const hospital::BillRegister edit = ipdOf(later);
    ASSERT_EQ(edit.bills.size(), 1);
    // Its DISCHARGE DATE is the bill's own, not the edit's day.
    EXPECT_EQ(shown(edit, edit.bills[0]),
              (QStringList{"05-04-2025", "01-04-2025", "17", "CHANGED SUNITA", "1", "ECG=250", "250"}));
    // The discount and the net moved by 10 % of the ECG and the rest of it.
    EXPECT_EQ(edit.bills[0].afterTotal, (QList<std::optional<double>>{25, 225}));

    // Cancelled on that day too, the bill is taken off whole there.
    act([&](db::Tx& tx) { return hospital::cancelIpdBill(tx, Year, "ADMIN", 1); });
    EXPECT_EQ(ipdOf(day1), closed);
    EXPECT_DOUBLE_EQ(ipdOf(later).grandTotal, incomeOf(env.db(), Year, later));
    EXPECT_DOUBLE_EQ(ipdOf(later).grandTotal, 250 - 2200);
}

} // namespace register_books_test
