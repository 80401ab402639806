#pragma once

#include "common/appstate.h"
#include "db/schema.h"
#include "testenv.h"

#include <QSqlQuery>
#include <QSqlRecord>

// A seeded database with the tables of working year 4, signed in as the seeded
// super-administrator, and the five account groups the tests pick from.
class AccountsEnv : public TestEnv
{
public:
    static constexpr int Year = 4;
    // Every column of a voucher table's line and of a LEDGER row, in layout order, as the
    // tests compare stored rows whole.
    static inline const QStringList VoucherLineColumns{"BILL_NO", "BILL_DT", "ac_NAME",   "DEBIT", "CREDIT", "rem",
                                                       "sh_nar",  "BL_REM",  "M_VOUCHER", "dsl",   "DCL_DT"};
    static inline const QStringList LedgerColumns{
        "BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",  "Rv_no",   "Jv_no",   "CRv_no",  "SPARE_NO",
        "LRDATE",  "NAME",     "DESCRIPTION", "DEBIT",   "CREDIT", "SPARE_AMT", "LREF",  "m_group", "SPARE1",
        "SPARE2",  "SPARE3",   "etype",     "VOUCHER",   "ac_name1", "VCH_rem", "FEE_BILL", "LCL_DT"};
    AccountsEnv()
    {
        QString error;
        QSqlDatabase d = db();
        if (!schema::createYear(d, Year, &error))
            ADD_FAILURE() << "year tables: " << error.toStdString();
        app().YearCode = Year;
        app().UserName = QStringLiteral("ADMIN");
        app().UserType = QStringLiteral("SUADM");
        exec(QStringLiteral("DELETE FROM GP"));
        for (const auto& [name, side] : {std::pair{"Bank Accounts", "D"}, {"Cash in Hands", "D"},
                                          {"Income(Indirect)", "C"}, {"Sundry Creditors", "C"},
                                          {"Sundry Debtors", "D"}})
            exec(QStringLiteral("INSERT INTO GP (NAME, A_GROUP) VALUES (?, ?)"),
                 {QLatin1String(name), QLatin1String(side)});
    }
    static QString yt(const char* base, int year = Year)
    {
        return schema::quoted(schema::yearName(year, QLatin1String(base)));
    }
    // The named columns of every row of a table, in row order, as text; nothing for a
    // table the year does not have (the snapshots walk every year table name).
    QList<QStringList> rows(const QString& table, const QStringList& columns) const
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(QStringLiteral(", ")), table));
        QList<QStringList> out;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < columns.size(); ++i)
                row << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            out << row;
        }
        return out;
    }
};
