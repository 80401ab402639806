#pragma once

#include "app/appforms.h"
#include "users/usm_store.h"
#include "db/tx.h"
#include "formdriver.h"
#include "testenv.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// The password of the seed users.
inline const QString Seed = QStringLiteral("HOSPITAL");

// The shell's forms over a seeded database that also holds a user of the ordinary
// type, "CLERK" with the password "Secret1".
class SignInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAppForms();
        db::Tx tx(env.db());
        ASSERT_TRUE(usm::addUser(tx, "CLERK", "Secret1").ok());
        ASSERT_TRUE(tx.commit().ok());
    }

    TestEnv env;
};

// Types into the control that holds the focus, as a user would.
inline void typeHere(const QString& text)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// On the login form, from its name box: the name, Enter, the password, Enter.
inline void logIn(const QString& name, const QString& pass)
{
    typeHere(name);
    pressEnter();
    typeHere(pass);
    pressEnter();
}
