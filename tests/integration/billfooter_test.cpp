// The trading bills' footer on the stocked year, opened from the menu and typed by keys
// over every screen that shares it: a payment above the net is refused at the payment
// box, by Enter and by Tab alike, in the words the save refuses it in, and nothing is
// asked or stored; the dues follow the payment whichever key leaves the box and take no
// typing. On the GST screens the sundry's mark beside "@" is worked out from its effect:
// it takes no typing, Enter passes over it, and the store keeps the effect's mark.
#include "common/grid/entrygrid.h"
#include "common/firm/appstate.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "stocked.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/trading_bill.h"
#include "trading/trading_bill_screen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Screen
{
    const char* what;
    QStringList menu;
    const char* form;
    const char* sundryTable; // the GST bills' sundries; none on a VAT bill
    const char* stored;      // the stocked bill's number (a VAT bill takes the number after the GST one's)
};

const Screen Screens[] = {
    {"GST purchase", {"SAL", "PURC", "PURADD"}, "FRMPUR2", "PSUND", "1"},
    {"GST sales return", {"SAL", "slr", "SRADD"}, "FRMSRR2", "SRSUND", "1"},
    {"GST purchase return", {"SAL", "PR", "PRADD"}, "FRMPRR2", "PRSUND", "1"},
    {"VAT purchase", {"SAL", "VATB", "VATPUR"}, "FRMPURN", nullptr, "2"},
    {"VAT sale return", {"SAL", "VATB", "VATSRR"}, "FRMSRRN", nullptr, "2"},
    {"VAT purchase return", {"SAL", "VATB", "VATPRR"}, "FRMPRRN", nullptr, "2"},
};

// What the year's table holds in that column, row by row.
QStringList yearColumn(const char* base, const char* column)
{
    QSqlQuery q(db::data());
    const QString table = schema::quoted(schema::yearName(app().YearCode, QLatin1String(base)));
    QStringList out;
    if (q.exec(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), table)))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

qint64 yearRows(const char* base)
{
    QSqlQuery q(db::data());
    const QString table = schema::quoted(schema::yearName(app().YearCode, QLatin1String(base)));
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next())
        return q.value(0).toLongLong();
    return -1;
}

// The screen opened from the menu, its stocked bill loaded by keys: a click into the date box, Up
// to the number box, the number and Enter.
BillScreen* loadedBill(Stocked& s, const Screen& k)
{
    EXPECT_TRUE(s.p.choose(k.menu));
    settle();
    auto* f = dynamic_cast<BillScreen*>(forms().loaded(QLatin1String(k.form)));
    if (!f)
        return nullptr;
    Program::activate(f);
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    EXPECT_TRUE(f->TXTKOT->hasFocus());
    QTest::keyClick(f->TXTKOT, Qt::Key_A, Qt::ControlModifier);
    s.p.env.msgs.clear();
    EXPECT_TRUE(typeIntoFocus(QLatin1String(k.stored) + QLatin1Char('\n')));
    EXPECT_TRUE(s.p.env.msgs.texts().isEmpty()) << s.p.env.msgs.texts().join(" | ").toStdString();
    return f;
}

// Clicks into the payment box until it holds the keyboard (leaving a date box leads on
// to the party first) and types over what it shows.
void typePayment(BillScreen* f, const QString& text)
{
    for (int click = 0; click < 3 && QApplication::focusWidget() != f->TXTPAYMENT; ++click)
        QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f->TXTPAYMENT);
    QTest::keyClick(f->TXTPAYMENT, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTPAYMENT, text);
}

} // namespace

TEST(BillFooter, APaymentAboveTheNetIsRefusedAtItsBoxAndTheDuesFollowWhicheverKeyLeavesIt)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    for (const Screen& k : Screens) [&] {
        SCOPED_TRACE(k.what);
        BillScreen* f = loadedBill(s, k);
        ASSERT_NE(f, nullptr);
        const std::optional<double> net = numtext::number(f->LBLNETAMT->text());
        const std::optional<double> paid = numtext::number(f->TXTPAYMENT->text());
        const QString dues = f->TXTDUES->text();
        ASSERT_TRUE(net && *net > 40 && paid && numtext::number(dues)) << f->LBLNETAMT->text().toStdString() << " | " << f->TXTPAYMENT->text().toStdString() << " | "
            << dues.toStdString();
        const qint64 ledger = yearRows("LEDGER");

        // Above the net, grouped or not, by Enter or by Tab: refused in the save's words,
        // before any question, the keyboard kept and the dues as they stood.
        // "1,250"-like: the net and 250 more, its digits grouped with no paise.
        const QString above = numtext::moneyText(*net + 250).chopped(3);
        for (const QString& typed : {above, QStringLiteral("99999999999")})
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
                SCOPED_TRACE(typed.toStdString() + (key == Qt::Key_Tab ? " Tab" : " Enter"));
                typePayment(f, typed);
                s.p.env.msgs.clear();
                QTest::keyClick(QApplication::focusWidget(), key);
                EXPECT_EQ(s.p.env.msgs.texts(), QStringList{trading::PaymentAboveNet});
                EXPECT_EQ(QApplication::focusWidget(), f->TXTPAYMENT);
                EXPECT_EQ(f->TXTPAYMENT->text(), typed);
                EXPECT_EQ(f->TXTDUES->text(), dues) << "the dues show no figure the save refuses";
            }
        EXPECT_EQ(yearRows("LEDGER"), ledger);

        // A part payment left by Tab: the dues follow it at once, as Enter works them out.
        typePayment(f, QStringLiteral("40"));
        s.p.env.msgs.clear();
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Tab);
        EXPECT_TRUE(s.p.env.msgs.texts().isEmpty());
        EXPECT_NE(QApplication::focusWidget(), f->TXTPAYMENT);
        const QString tabbed = f->TXTDUES->text();
        EXPECT_EQ(numtext::number(dues).value_or(0) - numtext::number(tabbed).value_or(0), 40 - *paid)
            << dues.toStdString() << " then " << tabbed.toStdString();
        // The dues are worked out: they take no typing.
        EXPECT_TRUE(f->TXTDUES->isReadOnly() || !f->TXTDUES->isEnabled());
        if (QApplication::focusWidget() == f->TXTDUES) {
            QTest::keyClicks(f->TXTDUES, "5");
            EXPECT_EQ(f->TXTDUES->text(), tabbed);
        }
        // Enter in the box works out the same dues; No to the save keeps the bill.
        typePayment(f, QStringLiteral("40"));
        s.p.env.msgs.questionsAnswerNo = true;
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Return);
        s.p.env.msgs.questionsAnswerNo = false;
        EXPECT_EQ(f->TXTDUES->text(), tabbed);
        EXPECT_EQ(yearRows("LEDGER"), ledger);
        s.p.env.msgs.clear();
        s.p.env.answer(MessageBox::Yes);
        f->close();
        settle();
        s.p.env.msgs.answers.clear();
    }();
}

TEST(BillFooter, TheSundrysMarkIsWorkedOutFromItsEffectAndTakesNoTyping)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    using trading::SundryAmount, trading::SundryAt, trading::SundryName, trading::SundryPercent;
    for (const Screen& k : Screens) [&] {
        if (!k.sundryTable)
            return;
        SCOPED_TRACE(k.what);
        BillScreen* f = loadedBill(s, k);
        ASSERT_NE(f, nullptr);
        auto* grid = f->findChild<EntryGrid*>(QStringLiteral("MF6"));
        ASSERT_NE(grid, nullptr);
        // PACKING, a percentage sundry, picked by its first letters on the first line.
        clickCell(grid, 0, SundryName - 1);
        ASSERT_TRUE(typeIntoFocus("pa\n"));
        ASSERT_EQ(grid->text(0, SundryName - 1), "PACKING");
        EXPECT_EQ(grid->text(0, SundryPercent - 1), "%");
        // Enter walks the name, "@" and on to the amount, past the mark.
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(grid->currentColumn(), SundryAt - 1);
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(grid->currentColumn(), SundryAmount - 1);
        // Typed on, the mark stays what the effect gives, with the amount as it stood.
        const QString amount = grid->text(0, SundryAmount - 1);
        clickCell(grid, 0, SundryPercent - 1);
        s.p.env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus("12x\n"));
        EXPECT_EQ(grid->text(0, SundryPercent - 1), "%");
        EXPECT_EQ(grid->text(0, SundryAmount - 1), amount);
        // Saved, the store keeps the effect's mark.
        typePayment(f, f->TXTPAYMENT->text());
        s.p.env.answer(MessageBox::Yes);
        s.p.env.answer(MessageBox::No);
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Return);
        s.p.env.msgs.answers.clear();
        EXPECT_EQ(yearColumn(k.sundryTable, "DES3"), QStringList{"%"}) << s.p.env.msgs.texts().join(" | ").toStdString();
        s.p.env.msgs.clear();
        s.p.env.answer(MessageBox::Yes);
        f->close();
        settle();
        s.p.env.msgs.answers.clear();
    }();
}
