#pragma once

#include "common/appstate.h"
#include "db/schema.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

// A seeded database with the tables of working year 4.
class MastersEnv : public TestEnv
{
public:
    static constexpr int Year = 4;
    MastersEnv()
    {
        QSqlDatabase d = db();
        QString error;
        if (!schema::createYear(d, Year, &error))
            ADD_FAILURE() << "year tables: " << error.toStdString();
        app().YearCode = Year;
    }
    // The working year's name of a table, quoted.
    static QString yt(const char* base) { return schema::quoted(schema::yearName(Year, QLatin1String(base))); }
};

// A mouse click on a list entry, as the user picks it.
inline void clickEntry(QListWidget* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
