// The payment box of every bill kind, opened from the menu and typed by keys: a bill's
// own payment is taken in whole rupees, so a payment with paise or a sign is refused at
// the box by a message naming the box and the text, with the keyboard kept and nothing
// stored; a receipt's and a lab bill's (money to the paisa) are read exactly. Not here:
// the IPD bill's payment is the stay's receipts, shown in a box no key reaches, and the
// counter sale takes no payment.
#include "common/firm/appstate.h"
#include "core/numtext.h"
#include "db/schema.h"
#include "db/database.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every row of every table of the data file, counted.
qint64 storedRows()
{
    QSqlDatabase d = db::data();
    qint64 n = 0;
    for (const QString& table : d.tables()) {
        QSqlQuery q(d);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) && q.next())
            n += q.value(0).toLongLong();
    }
    return n;
}

struct BillKind
{
    const char* what;
    QStringList menu;
    const char* form;
    const char* box;     // the payment box's name
    const char* caption; // the box as its refusals name it
    bool toThePaisa;     // read exactly, paise and all
    const char* account; // the payment account box the clerk clicks, whose Enter on the
                         // cash account goes on to the payment; none: the payment box
    const char* payers = nullptr; // a payer list over the footer, whose first payer is taken
};

} // namespace

TEST(PaymentBoxes, APaymentWithPaiseIsRefusedAtTheBoxOfEveryBillThatTakesWholeRupees)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    // Every question (a save, a print) is answered No: nothing typed here is stored.
    p.env.msgs.questionsAnswerNo = true;
    const auto yearTable = [](const char* base) {
        return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base)));
    };
    p.env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')").arg(yearTable("ACCOUNT")));
    // A patient for the receipt to take money from.
    p.env.exec(QStringLiteral("INSERT INTO %1 (ADNO, NAME, ADD1, ADATE) VALUES ('1', 'SITA DEVI', 'LAKE ROAD', ?)")
                   .arg(yearTable("AGEN")),
               {QDate::currentDate()});

    const BillKind kinds[] = {
        {"OPD bill", {"SAL", "Bill", "BLAD"}, "FRMNKOTO", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"other charges", {"SAL", "Bill", "BLLIST"}, "FRMNKOTOE", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"IPD bill reprint", {"SAL", "PUR", "BLRPT"}, "FRMNKOTE", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"GST purchase", {"SAL", "PURC", "PURADD"}, "FRMPUR2", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"GST sales return", {"SAL", "slr", "SRADD"}, "FRMSRR2", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"VAT purchase", {"SAL", "VATB", "VATPUR"}, "FRMPURN", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"VAT purchase return", {"SAL", "VATB", "VATPRR"}, "FRMPRRN", "TXTPAYMENT", "PAYMENT", false, "TXTPAYMOD"},
        {"receipt", {"SAL", "RCV", "RCAD"}, "FRMNKOTR", "TXTPAYMENT", "PAYMENT", true, "TXTPAYMOD", "MF4"},
        {"lab bill", {"SAL", "LABBILL"}, "FRMBILL", "txtpay", "AMOUNT PAID", true, nullptr},
    };
    struct Typed
    {
        const char* text;
        std::optional<double> wholeRupees, toThePaisa; // read as; none: refused
    };
    const Typed typed[] = {
        {"100.5", {}, 100.5},
        {"1,251.50", {}, 1251.5},
        {"-5", {}, {}},
        {"100", 100, 100},
    };
    for (const BillKind& k : kinds) [&] {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(p.choose(k.menu));
        Form* f = forms().loaded(QLatin1String(k.form));
        ASSERT_NE(f, nullptr);
        Program::activate(f);
        auto* box = f->findChild<QLineEdit*>(QLatin1String(k.box));
        ASSERT_NE(box, nullptr);
        if (k.payers) {
            auto* payers = f->findChild<QAbstractItemView*>(QLatin1String(k.payers));
            ASSERT_NE(payers, nullptr);
            clickCell(payers, 0, 0);
            pressEnter(payers);
        }
        if (k.account) {
            auto* account = f->findChild<QLineEdit*>(QLatin1String(k.account));
            ASSERT_NE(account, nullptr);
            // Leaving the date box goes on to the next box whatever the click: the clerk
            // clicks again.
            for (int click = 0; click < 3 && QApplication::focusWidget() != account; ++click)
                QTest::mouseClick(account, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), account)
                << "the click left the keyboard on " << QApplication::focusWidget()->objectName().toStdString();
            QTest::keyClicks(account, "c");
            pressEnter(account);
            ASSERT_EQ(QApplication::focusWidget(), box) << "the account taken goes on to the payment";
        }
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            ASSERT_TRUE(box->isVisible() && box->isEnabled()) << "the clerk can type a payment";
            retype(box, QLatin1String(t.text));
            ASSERT_EQ(QApplication::focusWidget(), box);
            p.env.msgs.clear();
            const qint64 before = storedRows();
            pressEnter(box);
            const std::optional<double> read = k.toThePaisa ? t.toThePaisa : t.wholeRupees;
            EXPECT_EQ(storedRows(), before) << "nothing is stored";
            if (!read) {
                ASSERT_FALSE(p.env.msgs.shown.empty()) << "refused with a word";
                const QString said = p.env.msgs.shown.front().text;
                EXPECT_EQ(p.env.msgs.shown.front().buttons, MessageBox::OkOnly) << said.toStdString();
                EXPECT_TRUE(said.contains(QLatin1String(k.caption)) && said.contains(QLatin1String(t.text)))
                    << said.toStdString();
                EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard stays in the box";
                EXPECT_EQ(box->text(), QLatin1String(t.text)) << "the refused text stays as typed";
                if (!k.toThePaisa && t.toThePaisa) {
                    EXPECT_EQ(said, QStringLiteral("%1 \"%2\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES")
                                        .arg(QLatin1String(k.caption), QLatin1String(t.text)));
                }
            } else {
                // Taken: the box shows the figure typed, grouped or not, never another.
                for (const MessageBoxScript::Shown& s : p.env.msgs.shown)
                    EXPECT_FALSE(s.text.contains(QLatin1String(t.text))) << s.text.toStdString();
                EXPECT_EQ(numtext::number(box->text()), read) << box->text().toStdString();
            }
        }
        p.env.msgs.clear();
    }();
}
