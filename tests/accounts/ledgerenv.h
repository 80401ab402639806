#pragma once

#include "accountsenv.h"

#include <QDate>
#include <QSqlError>

// The year's accounts and ledger rows written straight into the tables, as any writer
// leaves them, for the ledger reports to read back.
class LedgerEnv : public AccountsEnv
{
public:
    // Its rows are single accounts' postings for the reports (and deliberate raw
    // changes to them), not whole documents: the ledger does not balance.
    LedgerEnv() { allowUnbalancedLedger(); }

    void account(const QString& name, const QString& group, const QVariant& opBal = 0, const QString& adc = "D")
    {
        exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, ADC) VALUES (?, ?, ?, ?)").arg(yt("ACCOUNT")),
             {name, group, opBal, adc});
    }
    struct Row
    {
        QString date; // ISO
        QString name;
        double debit = 0;
        double credit = 0;
        QString group = {};
        QString type = QStringLiteral("JOURNAL");
        double voucher = 1;
        QString party = QStringLiteral(" ");
    };
    void post(const Row& r)
    {
        exec(QStringLiteral("INSERT INTO %1 (LRDATE, NAME, DEBIT, CREDIT, m_group, etype, VOUCHER, ac_name1, DESCRIPTION)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(yt("LEDGER")),
             {r.date.isEmpty() ? QVariant() : QVariant(r.date), r.name, r.debit, r.credit, r.group, r.type, r.voucher,
              r.party, QStringLiteral("narr ") + r.name});
    }
    // The kept monthly totals and the same worked out from the rows, each as
    // "name|group|month|debit paise|credit paise" for the keys with a non-zero total.
    QStringList keptMonths() const
    {
        return texts(QStringLiteral("SELECT lower(NAME), lower(MGROUP), YM, SUM(DEBIT_P), SUM(CREDIT_P) FROM %1 "
                                    "GROUP BY 1, 2, 3 HAVING SUM(DEBIT_P) <> 0 OR SUM(CREDIT_P) <> 0 ORDER BY 1, 2, 3")
                         .arg(yt("LEDGER_MONTHS")));
    }
    QStringList monthsFromRows() const
    {
        return texts(QStringLiteral("SELECT lower(coalesce(NAME, '')), lower(coalesce(m_group, '')), "
                                    "coalesce(substr(LRDATE, 1, 7), '~'), "
                                    "SUM(CAST(round(coalesce(DEBIT, 0) * 100) AS INTEGER)), "
                                    "SUM(CAST(round(coalesce(CREDIT, 0) * 100) AS INTEGER)) FROM %1 "
                                    "GROUP BY 1, 2, 3 HAVING SUM(CAST(round(coalesce(DEBIT, 0) * 100) AS INTEGER)) <> 0 "
                                    "OR SUM(CAST(round(coalesce(CREDIT, 0) * 100) AS INTEGER)) <> 0 ORDER BY 1, 2, 3")
                         .arg(yt("LEDGER")));
    }

private:
    QStringList texts(const QString& sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            ADD_FAILURE() << q.lastError().text().toStdString();
        QStringList out;
        while (q.next()) {
            QStringList parts;
            for (int i = 0; i < q.record().count(); ++i)
                parts << q.value(i).toString();
            out << parts.join(QLatin1Char('|'));
        }
        return out;
    }
};
