#pragma once

#include "db/schema.h"
#include "testenv.h"

#include <gtest/gtest.h>

// A fresh program folder with the tables of working year 4.
class TradingYearTest : public ::testing::Test
{
protected:
    TradingYearTest()
    {
        QString error;
        QSqlDatabase d = env.db();
        if (!schema::createYear(d, 4, &error))
            ADD_FAILURE() << error.toStdString();
    }
    TestEnv env;
};
