#pragma once

#include "testenv.h"

#include <QSqlQuery>

// Every REMIN row in the order written, each as the texts of its eight columns.
inline QList<QStringList> reminRows(const TestEnv& env)
{
    QSqlQuery q(env.db());
    q.exec(QStringLiteral("SELECT REMI_NO, RDATE, DES, CP, DTIME, ITIME, D_MOB, D_REP FROM REMIN ORDER BY rowid"));
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 8; ++i)
            row << q.value(i).toString();
        out << row;
    }
    return out;
}
