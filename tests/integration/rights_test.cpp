// Who may take a destructive step is one table of rights, checked where the work is
// done: a plain user, and a user whose type may not, are refused each step by its store
// whatever called it, and by every way in a clerk has (menu, desktop, service panel).
#include "accounts/master/account_store.h"
#include "accounts/vouchers/frmpay.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "app/frmd.h"
#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "db/database.h"
#include "db/installsettings.h"
#include "db/schema.h"
#include "db/tx.h"
#include "formdriver.h"
#include "hospital/admission/admission_store.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/lab/lab_store.h"
#include "hospital/opd/frmnkoto.h"
#include "platform/forms/datebox.h"
#include "hospital/opd/frmnkotoe.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/other_charges.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "settings/frmsadm.h"
#include "trading/bill/bill_store.h"
#include "trading/registers/register_admin.h"
#include "users/adm_store.h"
#include "users/rights.h"
#include "users/usm_store.h"
#include "years/year_store.h"

#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using rights::Step;

// The name is built from the year open at the moment of the call, so app().YearCode must already
// be set when a snapshot is taken.
QString yearTable(const char* base) { return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base))); }

// Every row the steps could touch, whole.
QList<QList<QStringList>> everything(TestEnv& env)
{
    // One entry per table in a fixed order, five tables of the open year and then three fixed
    // ones, so two snapshots can be compared with a plain ==.
    QList<QList<QStringList>> all;
    for (const char* base : {"LEDGER", "SALES", "DSALE", "PAYMENT", "ACCOUNT"})
        all << tableRows(env.db(), yearTable(base), {});
    // These names carry no year. USM holds the users, so a user created or a type changed by a
    // refused step would show here.
    for (const char* fixed : {"USM", "RPT", "FFYR"})
        all << tableRows(env.db(), QLatin1String(fixed), {});
    return all;
}

// A new installation, its working year holding an OPD bill and a payment voucher, and
// an ordinary user CLERK.
void startWithDocuments(Program& p)
{
    p.start();
    {
        db::Tx tx(p.env.db());
        // CLERK is added through usm::addUser, which takes no acting user, so the setup does not
        // depend on the rights under test. The ASSERT macros leave the function with a bare
        // return, so this helper has to return void.
        ASSERT_TRUE(usm::addUser(tx, "CLERK", "Secret1").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    // The documents are made while SUPERVISOR is logged in. The tests below address both the OPD
    // bill and the payment voucher as number 1.
    Program::billAndRentPayment(QDate::currentDate());
}

} // namespace

// Each case is run twice straight against its store, with no screen between: once as CLERK and
// once as a seed user whose type lacks the right. Each attempt must give the exact refusal of the
// table of rights, and the rows must be the same at the end as before the first attempt.
TEST(Rights, EveryDestructiveStoreRefusesAPlainUserAndATypeThatMayNot)
{
    Program p;
    startWithDocuments(p);
    // The lambdas in the table capture year and users by reference, so both must be declared
    // before it and live as long as it does.
    const int year = app().YearCode;
    const auto users = db::employee();
    struct Case
    {
        const char* what;
        // The step drives both the check that the table denies the type and the refusal text
        // expected, so it must be the step the store itself checks, not merely a similar one.
        Step step;
        const char* otherUser; // a seed user whose type may not
        // One signature for all stores lets a single loop run them. Only the password case uses
        // the third argument; stores that return more than a Status are narrowed with status().
        std::function<Status(db::Tx&, const QString& user, const QString& password)> act;
    };
    const Case cases[] = {
        {"clear data", Step::ClearData, "ADMIN",
         [&](db::Tx& tx, const QString& u, const QString&) { return years::clearYear(tx, year, {true, true, true}, u); }},
        {"create a year", Step::CreateYear, "ADMIN",
         [&](db::Tx& tx, const QString& u, const QString&) {
             return years::createNextYear(tx, year, {"01/04/2040", "31/03/2041", "X", {}}, u).status();
         }},
        {"clean data", Step::CleanData, "MANAGER",
         [&](db::Tx& tx, const QString& u, const QString&) { return adm::cleanData(tx, year, u).status(); }},
        {"create a user", Step::AddUser, "SUPERVISOR",
         [](db::Tx& tx, const QString& u, const QString&) { return adm::createUser(tx, u, "INTRUDER", "pw"); }},
        {"set another's password", Step::SetUserPassword, "MANAGER",
         [](db::Tx& tx, const QString& u, const QString& pw) {
             // The caller's own password is the right one, so a refusal here can only match the
             // expected text if it comes from the rights and not from a wrong password.
             return adm::changePassword(tx, {u, pw, "SUPERVISOR", "taken", "SUPERVISOR", {}});
         }},
        {"cancel the OPD bill", Step::CancelOpdBill, "ADMIN",
         [&](db::Tx& tx, const QString& u, const QString&) { return hospital::cancelOpdBill(tx, year, 1, users, u); }},
        {"cancel it as other charges", Step::CancelOpdBill, "ADMIN",
         [&](db::Tx& tx, const QString& u, const QString&) {
             // The same bill 1 as in the case before, reached through the other charges' store.
             // Both entrances answer to the one step CancelOpdBill.
             return hospital::cancelOtherCharges(tx, year, 1, users, u);
         }},
        {"delete it as other charges", Step::DeleteOpdBill, "MANAGER",
         [&](db::Tx& tx, const QString& u, const QString&) {
             // MANAGER stands here where the two cancel cases use ADMIN, because ADMIN may delete
             // an OPD bill and would fail the check that the type lacks the right.
             return hospital::deleteOtherCharges(tx, year, 1, users, u);
         }},
        {"cancel an IPD bill", Step::CancelIpdBill, "SUPERVISOR",
         [&](db::Tx& tx, const QString& u, const QString&) { return hospital::cancelIpdBill(tx, year, u, 1); }},
        {"delete an IPD bill", Step::DeleteIpdBill, "SUPERVISOR",
         [&](db::Tx& tx, const QString& u, const QString&) { return hospital::deleteIpdBill(tx, year, u, 1); }},
        {"delete an admission", Step::DeleteAdmission, "MANAGER",
         [&](db::Tx& tx, const QString& u, const QString&) {
             // The setup asks only for an OPD bill and a rent payment, yet the answer expected for
             // an admission is still the refusal of rights. A store that looked for the document
             // first and reported it missing would fail here, so the rights check has to come
             // before the lookup.
             return hospital::deleteAdmission(tx, year, "1", u).status();
         }},
        {"delete a lab bill", Step::DeleteLabBill, "MANAGER",
         [](db::Tx& tx, const QString& u, const QString&) { return hospital::deleteLabBill(tx, u, 1); }},
        {"delete an account", Step::DeleteAccount, "SUPERVISOR",
         [&](db::Tx& tx, const QString& u, const QString&) { return accounts::deleteAccount(tx, year, "RENT", "", u); }},
        {"delete the payment voucher", Step::DeleteVoucher, "SUPERVISOR",
         [&](db::Tx& tx, const QString& u, const QString&) {
             // Payment and journal vouchers share one function and differ by the kind passed in;
             // receipt vouchers have functions of their own and so need their own cases.
             return accounts::deleteVoucher(tx, accounts::paymentVoucher(), year, 1, users, u);
         }},
        {"cancel a journal voucher", Step::CancelVoucher, "MANAGER",
         [&](db::Tx& tx, const QString& u, const QString&) {
             return accounts::cancelVoucher(tx, accounts::journalVoucher(), year, 1, users, u);
         }},
        {"delete a receipt voucher", Step::DeleteVoucher, "MANAGER",
         [&](db::Tx& tx, const QString& u, const QString&) {
             return accounts::deleteReceiptVoucher(tx, year, 1, users, u);
         }},
        {"cancel a receipt voucher", Step::CancelVoucher, "SUPERVISOR",
         [&](db::Tx& tx, const QString& u, const QString&) {
             return accounts::cancelReceiptVoucher(tx, year, 1, users, u);
         }},
        {"delete a GST purchase", Step::DeleteTradingBill, "ADMIN",
         [&](db::Tx& tx, const QString& u, const QString&) {
             return trading::deleteTradingBill(tx, trading::GstPurchase, year, 1, u);
         }},
        {"clear the counter's period", Step::ClearCounterPeriod, "MANAGER",
         [&](db::Tx& tx, const QString& u, const QString&) {
             // The period runs from the first to the last day of the open year.
             return trading::clearPeriod(tx, year, app().YearStart, app().YearEnd, u);
         }},
    };
    const auto before = everything(p.env);
    for (const Case& c : cases) {
        const struct
        {
            // CLERK's type is taken as Ordinary, while the seed user's type is read from USM, so
            // the expected text follows the type the installation really gave him.
            QString user, password, type;
        } refused[] = {{"CLERK", "Secret1", rights::Ordinary},
                       {c.otherUser, Program::Password,
                        p.env.scalar("SELECT P_TYPE FROM USM WHERE USER_NAME = ?", {QLatin1String(c.otherUser)}).toString()}};
        for (const auto& r : refused) {
            SCOPED_TRACE(std::string(c.what) + " by " + r.user.toStdString());
            // This is an ASSERT so that the step is not tried when the table does allow the type.
            // If a right is granted to one of these users, the case needs another otherUser.
            ASSERT_FALSE(rights::allows(c.step, r.type));
            db::Tx tx(db::data());
            const Status s = c.act(tx, r.user, r.password);
            EXPECT_TRUE(s.isRefusal());
            // The kind of failure and its wording are both checked, so an ordinary error, such as
            // a missing document, does not pass for a refusal.
            EXPECT_EQ(s.error(), rights::refusalText(c.step, r.type));
            // A step that wrongly went through is committed, so its changes are in the tables for
            // the comparison after the loop.
            if (s.ok()) {
                ASSERT_TRUE(tx.commit().ok());
            }
        }
    }
    EXPECT_EQ(everything(p.env), before);
    // The loop compares the stores with refusalText itself and would accept any wording both
    // share. This check pins the actual words once.
    EXPECT_TRUE(rights::refusalText(Step::ClearData, rights::Ordinary)
                    .startsWith("YOU ARE NOT AUTHORISED: A USER OF TYPE USER MAY NOT CLEAR DATA"));
}

// The menu, the desktop's OPD screen, the OPD cancellation of the Transaction menu, the
// voucher screen and the service panel each refuse a plain user; ADMIN, who may delete
// an OPD bill there, is refused its cancel on both OPD screens.
TEST(Rights, EveryWayInRefusesAUserWhoMayNot)
{
    Program p;
    startWithDocuments(p);
    ASSERT_TRUE(installsettings::setServiceCode("DESK-CODE-0042").ok());
    // One snapshot serves both users: it is taken before the first login and compared after the
    // last, across the restarts.
    const auto before = everything(p.env);

    for (const char* user : {"CLERK", "ADMIN"}) {
        SCOPED_TRACE(user);
        p.restart();
        ASSERT_NE(p.logIn(user, QLatin1String(user) == QLatin1String("CLERK") ? "Secret1" : Program::Password), nullptr);
        // CLERK goes through every screen below. ADMIN goes through the two OPD screens only.
        const bool plain = QLatin1String(user) == QLatin1String("CLERK");
        // Each screen says its own words, then who may, as the stores word it.
        const QString type = plain ? rights::Ordinary : rights::Admin;
        const auto refusal = [&](Step step, const QString& words) { return rights::refusalText(step, type, words); };

        // The desktop's OPD screen: CANCELLED on the loaded bill.
        p.env.msgs.clear();
        QTest::mouseClick(p.desk()->findChild<QPushButton*>("Command7"), Qt::LeftButton);
        settle();
        // loaded() is looked up by name and the cast is unchecked, so the name and the class must
        // belong together. The null check below catches a form that did not open.
        auto* opd = static_cast<FRMNKOTO*>(forms().loaded(FRMNKOTO::Name));
        ASSERT_NE(opd, nullptr);
        Program::activate(opd);
        // F2 in the date box, the number, Enter.
        QTest::mouseClick(opd->txtdt, Qt::LeftButton);
        QTest::keyClick(opd->txtdt, Qt::Key_F2);
        // Without this check the number could be typed into whatever box has the keyboard, and the
        // failure would show only later.
        ASSERT_EQ(QApplication::focusWidget(), opd->TXTKOT);
        QTest::keyClicks(opd->TXTKOT, "1");
        pressEnter(opd->TXTKOT);
        // The name shows that bill 1 is really loaded, so the refusal that follows is about a bill
        // that could have been cancelled.
        ASSERT_EQ(opd->txtname->text(), "SITA DEVI");
        p.env.msgs.clear();
        QTest::mouseClick(opd->CMD_CANC, Qt::LeftButton);
        // The whole list of messages is compared, so a question asked before the refusal would
        // fail the test too.
        EXPECT_EQ(p.env.msgs.texts(), QStringList{refusal(Step::CancelOpdBill, hospital::CancelNotAuthorised)});
        opd->Unload();
        settle();

        // Transaction > OPD > CANCELLATION on the same bill: CANCELLED, and DELETE for
        // the plain user.
        ASSERT_TRUE(p.choose({"SAL", "Bill", "BLLIST"}));
        auto* other = static_cast<FRMNKOTOE*>(forms().loaded(FRMNKOTOE::Name));
        ASSERT_NE(other, nullptr);
        Program::activate(other);
        auto* number = other->findChild<QLineEdit*>("TXTKOT");
        retype(number, "1");
        pressEnter(number);
        p.env.msgs.clear();
        QTest::mouseClick(other->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // ADMIN may delete an OPD bill, so the DELETE button is not pressed for him; it would not
        // be refused.
        if (plain)
            QTest::mouseClick(other->findChild<QPushButton*>("Command7"), Qt::LeftButton);
        QStringList refusals{refusal(Step::CancelOpdBill, hospital::OtherChargesNotAuthorised)};
        if (plain)
            refusals << refusal(Step::DeleteOpdBill, hospital::OtherChargesNotAuthorised);
        EXPECT_EQ(p.env.msgs.texts(), refusals);
        other->Unload();
        settle();
        if (!plain)
            continue;

        // The menu's new year and Administration.
        p.env.msgs.clear();
        // The choice itself must succeed: the items can be chosen by a plain user, and the refusal
        // comes as a message in place of the form.
        EXPECT_TRUE(p.choose({"fn", "fnc"}));
        EXPECT_TRUE(p.choose({"ADM"}));
        EXPECT_EQ(p.env.msgs.texts(), (QStringList{refusal(Step::CreateYear, "You are not Authorised"),
                                                   refusal(Step::OpenAdministration, "YOU ARE NOT AUTHORISED")}));
        EXPECT_FALSE(forms().isLoaded("FRMFNCDT"));
        EXPECT_FALSE(forms().isLoaded("FRMADM"));

        // The payment voucher's DELETE.
        ASSERT_TRUE(p.choose({"SAL", "PAY", "PAY1"}));
        auto* pay = static_cast<FRMPAY*>(forms().loaded(FRMPAY::Name));
        ASSERT_NE(pay, nullptr);
        Program::activate(pay);
        retype(pay->findChild<QLineEdit*>("TXTKOT"), "1");
        pressEnter(pay->findChild<QLineEdit*>("TXTKOT"));
        p.env.msgs.clear();
        QTest::mouseClick(pay->Command7, Qt::LeftButton);
        // "YOU ARE NOT AUTHORISED: A USER OF TYPE USER MAY NOT DELETE A PAYMENT, ... (ONLY SUADM MAY)"
        EXPECT_EQ(p.env.msgs.texts(), QStringList{refusal(Step::DeleteVoucher, accounts::VoucherNotAuthorised)});
        pay->Unload();
        settle();

        // The service panel: its code opens it, its year buttons stay refused.
        FRMSADM* panel = p.openServicePanel("DESK-CODE-0042");
        ASSERT_NE(panel, nullptr);
        // isVisibleTo asks whether the frame would show along with its panel, whatever windows lie
        // above, so it tells that the code opened the panel.
        ASSERT_TRUE(panel->Frame1->isVisibleTo(panel));
        p.env.msgs.clear();
        QTest::mouseClick(panel->Command1, Qt::LeftButton);
        QTest::mouseClick(panel->Command2, Qt::LeftButton);
        // The panel's refusals are the table's own text with no words of a screen in front, unlike
        // those of the screens above.
        EXPECT_EQ(p.env.msgs.texts(), (QStringList{rights::refusalText(Step::CreateYear, rights::Ordinary),
                                                   rights::refusalText(Step::ClearData, rights::Ordinary)}));
        EXPECT_FALSE(forms().isLoaded("FRMFNCDT"));
        EXPECT_FALSE(forms().isLoaded("FRMCLEAR"));

        // The clear-data form itself, however it was reached, refuses before it asks.
        auto* clear = forms().get(QStringLiteral("FRMCLEAR"));
        // The form is shown through the registry, past the menu and the panel that refused it, so
        // its own check is all that is left to stop the step.
        forms().show(QStringLiteral("FRMCLEAR"));
        settle();
        Program::activate(clear);
        // The form is filled in completely, year code and check box, so that an incomplete entry
        // cannot be what stops it.
        retype(clear->findChild<QLineEdit*>("TEXTB"), QString::number(app().YearCode));
        auto* all = clear->findChild<QCheckBox*>("Check3");
        QTest::mouseClick(all, Qt::LeftButton);
        ASSERT_TRUE(all->isChecked());
        p.env.msgs.clear();
        // A Yes is ready in case the form does ask. The question would then stand in the list of
        // messages and the comparison below would fail.
        p.env.answer(MessageBox::Yes);
        QTest::mouseClick(clear->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        EXPECT_EQ(p.env.msgs.texts(), QStringList{rights::refusalText(Step::ClearData, rights::Ordinary)});
    }
    EXPECT_EQ(everything(p.env), before);
}

// README prints the table of rights: a row for each step, with the types that may take
// it, and no row the table does not have.
TEST(Rights, ReadmePrintsTheTableOfRights)
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The heading must match to the letter; indexOf gives -1 when it does not, which the next
    // check reports.
    const qsizetype head = lines.indexOf(QStringLiteral("| step | user types | where |"));
    ASSERT_GE(head, 0) << "README has no table of rights";
    QHash<QString, QStringList> printed; // the step in capitals -> its types
    // Two lines are skipped, the heading and the rule under it. The table ends at the first line
    // that does not start with a bar.
    for (qsizetype i = head + 2; i < lines.size() && lines[i].startsWith(QLatin1Char('|')); ++i) {
        // A row "| clear data | A, B | x |" splits into "| clear data", "A, B" and "x |". The
        // first cell keeps its leading bar and space, which mid(2) below cuts off, giving CLEAR
        // DATA in capitals.
        const QStringList cells = lines[i].split(QStringLiteral(" | "));
        ASSERT_GE(cells.size(), 3) << lines[i].toStdString();
        QStringList types = cells[1].split(QStringLiteral(", "));
        // The types are sorted here and again for the table below, so their order in the README
        // does not matter.
        types.sort();
        printed.insert(cells[0].mid(2).toUpper(), types);
    }
    for (const rights::Right& r : rights::table()) {
        QStringList types;
        for (const QString& t : r.types)
            types << rights::typeName(t);
        types.sort();
        // take() removes the row it finds and gives an empty list for a step the README lacks.
        // What remains in printed after the loop is therefore a row with no step in the table.
        EXPECT_EQ(printed.take(r.action), types) << r.action.toStdString();
    }
    EXPECT_TRUE(printed.isEmpty()) << "README rows the table does not have: "
                                   << QStringList(printed.keys()).join(" / ").toStdString();
}
