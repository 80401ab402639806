#pragma once

// The year's database with the account groups the OPD bill posts to and a cash account;
// bills saved through the bill's own store.
#include "accounts/books/day_book.h"
#include "accounts/posting/income_account.h"
#include "common/document/billload.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "yearenv.h"

#include <gtest/gtest.h>

// A bill as the screen gathers it, paid in full in cash by a patient of doctor DR SEN
// and mobile 98300: one line a row of texts {charge, qty, rate, amount, tax}.
inline hospital::OpdBill opdTestBill(const QString& no, const QDate& date, const QString& name,
                                     const QList<hospital::OpdLine>& lines)
{
    hospital::OpdBill b;
    b.billNo = billload::typedNumber(no);
    b.date = date;
    b.name = name;
    b.doctor = "DR SEN";
    b.mobile = "98300";
    b.lines = lines;
    b.payMode = "CASH";
    b.paid = hospital::OpdBill::linesTotal(lines);
    return b;
}

// A receipt in cash of `amount` (its text, "100.50") from `name` against OPD bill
// `billNo`, stored through the receipt's own store as its screen saves it.
inline Status saveCashReceipt(int year, const QString& name, qint64 billNo, const QString& amount, const QDate& date)
{
    hospital::Receipt r;
    r.receiptNo = 1;
    r.date = date;
    r.name = name;
    const money::Paise paid = money::Paise::fromRupees(amount.toDouble());
    r.lines = {{"CASH", paid, billNo}};
    r.payMode = "CASH";
    r.payment = paid;
    db::Tx tx(db::data());
    const Status s = hospital::saveReceipt(tx, year, r, {}).status();
    return s ? tx.commit() : s;
}

// The day book's income of a day: what the income accounts were credited less debited.
inline double incomeOf(QSqlDatabase db, int year, const QDate& on)
{
    const auto book = accounts::dayBookByGroup(db, year, {on, on});
    EXPECT_TRUE(book.ok());
    if (!book.ok())
        return 0.0;
    for (const auto& line : book->lines)
        if (line.name == accounts::IncomeGroup)
            return line.net.side == accounts::TrialSide::Credit ? line.net.amount : -line.net.amount;
    return 0.0;
}

class OpdBills : public YearTest
{
protected:
    OpdBills()
    {
        env.exec("DELETE FROM GP");
        for (const auto& [name, side] : {std::pair{"Cash in Hands", "D"}, {"Income(Indirect)", "C"},
                                          {"Sundry Debtors", "D"}, {"Expence (Indirect)", "D"}})
            env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES (?, ?)", {QLatin1String(name), QLatin1String(side)});
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')").arg(YearEnv::yt("ACCOUNT")));
    }

    // A bill as the screen gathers it: one line a row of texts {charge, qty, rate, amount, tax}.
    static hospital::OpdBill bill(const QString& no, const QDate& date, const QString& name,
                                  const QList<hospital::OpdLine>& lines)
    {
        return opdTestBill(no, date, name, lines);
    }

    qint64 save(const hospital::OpdBill& b, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved = hospital::saveOpdBill(tx, Year, b, billnumber::LoadedFrom(loaded ? b.billNo : 0));
        if (!saved) {
            ADD_FAILURE() << "save: " << saved.error().toStdString();
            return 0;
        }
        if (Status s = tx.commit(); !s)
            ADD_FAILURE() << "commit: " << s.error().toStdString();
        return saved->billNo;
    }
};
