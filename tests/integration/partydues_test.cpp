// A bill or return whose party is itself a cash or bank account is paid (refunded) in full
// from it: no dues stand on such an account. Every GST and VAT bill and return, with a
// party of each kind (creditor, debtor, cash, bank), at its store and by the clerk's keys
// on its screen: a part payment is taken where the party may carry dues and refused in
// words, nothing written, where it may not; the whole net is taken with DUES 0 and no
// dues row in LEDGER.
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "common/firm/appstate.h"
#include "platform/forms/messagebox.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "stocked.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/bill_store.h"
#include "trading/trading_bill_screen.h"
#include "typedgstbill.h"
#include "typedvatbill.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace partydues_test {

using namespace trading;

struct PartyCase
{
    const char* party;
    bool paidInFull; // a cash or bank account
};
// The accounts each year here holds, one of each kind.
const PartyCase Parties[] = {
    {"ACME TRADERS", false}, // Sundry Creditors
    {"ACME STORES", false},  // Sundry Debtors
    {"CASH", true},          // Cash in Hands
    {"STATE BANK", true},    // Bank Accounts
};

// A bill of each GST and VAT kind to `party`, `payment` of it paid from CASH: PEN 3 at
// 100 (9 + 9 %) on the GST kinds, net 354; PAINT 2 at 500 (5 %) on the VAT kinds, net
// 1,050.
struct StoreKind
{
    const char* name;
    const TradingKind& kind;
    std::function<BillDocument(const char* party, qint64 payment)> bill;
    qint64 net;
};

BillDocument gstBill(const TradingKind& kind, const char* taxClass, const char* party, qint64 payment)
{
    return testbills::penBill(kind, taxClass, party, "CASH", payment);
}

BillDocument vatBill(const VatKind& kind, const char* party, qint64 payment)
{
    return testbills::paintBill(kind, party, payment);
}

const StoreKind StoreKinds[] = {
    {"GstPurchase", GstPurchase, [](const char* p, qint64 pay) { return gstBill(GstPurchase, "CGST PURCHASE", p, pay); }, 354},
    {"GstPurchaseReturn", GstPurchaseReturn,
     [](const char* p, qint64 pay) { return gstBill(GstPurchaseReturn, "CGST PURCHASE", p, pay); }, 354},
    {"GstSalesReturn", GstSalesReturn, [](const char* p, qint64 pay) { return gstBill(GstSalesReturn, "CGST SALE", p, pay); }, 354},
    {"VatPurchase", vatPurchase().store, [](const char* p, qint64 pay) { return vatBill(vatPurchase(), p, pay); }, 1050},
    {"VatSalesReturn", vatSaleReturn().store, [](const char* p, qint64 pay) { return vatBill(vatSaleReturn(), p, pay); }, 1050},
    {"VatPurchaseReturn", vatPurchaseReturn().store,
     [](const char* p, qint64 pay) { return vatBill(vatPurchaseReturn(), p, pay); }, 1050},
};
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

class PartyDuesAtTheStore : public YearTest, public ::testing::WithParamInterface<StoreKind>
{
public:
    PartyDuesAtTheStore()
    {
        setWorkingYear();
        for (const char* c : {"CGST PURCHASE", "CGST SALE"})
            env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES(?)", {c});
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2) VALUES('ACME TRADERS', 'Sundry Creditors', "
                 "'MAIN ROAD', ''), ('ACME STORES', 'Sundry Debtors', 'MAIN ROAD', ''), ('CASH', 'Cash in Hands', '', ''), "
                 "('STATE BANK', 'Bank Accounts', '', '')");
    }
    QString table(const QString& base) const { return schema::quoted(schema::yearName(Year, base)); }
    Status save(const BillDocument& b)
    {
        db::Tx tx(db::data());
        const auto saved = saveTradingBill(tx, Year, b, {});
        if (saved) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return saved.status();
    }
};

TEST_P(PartyDuesAtTheStore, ACashOrBankPartyIsPaidInFullAndCarriesNoDues)
{
    const StoreKind& k = GetParam();
    const QString ledger = schema::yearName(Year, "LEDGER");
    qint64 number = 0;
    // Each save a bill of its own number.
    const auto saved = [&](const char* party, qint64 payment) {
        BillDocument b = k.bill(party, payment);
        b.proposedNo = ++number;
        return save(b);
    };
    const auto stored = [&](const char* column) {
        return env.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?").arg(QLatin1String(column), table(k.kind.totalsTable)),
                          {number});
    };
    for (const PartyCase& party : Parties) {
        SCOPED_TRACE(party.party);
        const qint64 ledgerBefore = env.count(ledger);
        // A part payment: dues of the net less 100.
        const Status part = saved(party.party, 100);
        if (party.paidInFull) {
            ASSERT_TRUE(part.isRefusal()) << "a part payment on a cash or bank party is refused";
            EXPECT_EQ(part.error(), QStringLiteral("\"%1\" IS A CASH OR BANK ACCOUNT: THE BILL IS PAID IN FULL, SO THE "
                                                   "PAYMENT MUST BE THE NET AMOUNT %2, WITH NO DUES")
                                        .arg(QLatin1String(party.party), numtext::moneyText(money::Paise::wholeRupees(k.net))));
            EXPECT_FALSE(stored("DUES").isValid()) << "nothing written";
            EXPECT_EQ(env.count(ledger), ledgerBefore);
            // No payment at all is refused alike.
            EXPECT_TRUE(saved(party.party, 0).isRefusal());
        } else {
            ASSERT_TRUE(part.ok()) << part.error().toStdString();
            EXPECT_EQ(stored("DUES").toDouble(), double(k.net - 100));
        }
        // The whole net is taken from any party, with no dues: the kind's account and the
        // payment, no row of dues on the party.
        const qint64 ledgerBeforeWhole = env.count(ledger);
        const Status whole = saved(party.party, k.net);
        ASSERT_TRUE(whole.ok()) << whole.error().toStdString();
        EXPECT_EQ(stored("DUES").toDouble(), 0.0);
        EXPECT_EQ(env.count(ledger), ledgerBeforeWhole + 2);
        EXPECT_NEAR(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + table("LEDGER")).toDouble(), 0, 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGstAndVatKind, PartyDuesAtTheStore, ::testing::ValuesIn(StoreKinds),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// The stored bill of each screen (the stocked year's), by keys: reloaded by its number,
// its party typed over with one of each kind, a part payment typed and Enter; then the
// whole net where that was refused.
struct Screen
{
    const char* form;
    QStringList menu;
    const char* number;
    const TradingKind& kind;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.form; }

const Screen Screens[] = {
    {"FRMPUR2", {"SAL", "PURC", "PURADD"}, "1", GstPurchase},
    {"FRMPRR2", {"SAL", "PR", "PRADD"}, "1", GstPurchaseReturn},
    {"FRMSRR2", {"SAL", "slr", "SRADD"}, "1", GstSalesReturn},
    {"FRMPURN", {"SAL", "VATB", "VATPUR"}, "2", vatPurchase().store},
    {"FRMSRRN", {"SAL", "VATB", "VATSRR"}, "2", vatSaleReturn().store},
    {"FRMPRRN", {"SAL", "VATB", "VATPRR"}, "2", vatPurchaseReturn().store},
};

class PartyDuesByKeys : public ::testing::TestWithParam<Screen>
{
};

TEST_P(PartyDuesByKeys, APartPaymentOnACashOrBankPartyIsRefusedAtEnterInPayment)
{
    const Screen& sc = GetParam();
    Stocked s;
    Program& p = s.p;
    ASSERT_TRUE(p.choose(sc.menu));
    auto* f = dynamic_cast<BillScreen*>(forms().loaded(QLatin1String(sc.form)));
    ASSERT_NE(f, nullptr);
    const QString totals = schema::quoted(schema::yearName(app().YearCode, sc.kind.totalsTable));
    const auto stored = [&](const char* column) {
        return p.env.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?").arg(QLatin1String(column), totals),
                            {QLatin1String(sc.number)});
    };
    for (const PartyCase& party : Parties) {
        SCOPED_TRACE(party.party);
        Program::activate(f);
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        QTest::keyClick(f->txtdt, Qt::Key_Up);
        ASSERT_TRUE(f->TXTKOT->hasFocus());
        QTest::keyClick(f->TXTKOT, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(sc.number) + QLatin1Char('\n')));
        QTest::mouseClick(f->txtname, Qt::LeftButton);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(party.party) + QLatin1Char('\n')));
        ASSERT_EQ(f->txtname->text(), QLatin1String(party.party)) << p.env.msgs.texts().join(" | ").toStdString();
        QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
        retype(f->TXTPAYMENT, QStringLiteral("10"));
        const QVariant duesBefore = stored("DUES");
        p.env.msgs.clear();
        p.env.msgs.answers = {MessageBox::Yes, MessageBox::No};
        pressEnter(f->TXTPAYMENT);
        if (!party.paidInFull) {
            ASSERT_FALSE(p.env.msgs.texts().isEmpty());
            EXPECT_TRUE(p.env.msgs.texts().front().contains(QLatin1String("SAVE"))) << p.env.msgs.texts().join(" | ").toStdString();
            EXPECT_EQ(stored("PAYMENT").toDouble(), 10.0);
            EXPECT_GT(stored("DUES").toDouble(), 0.0);
            continue;
        }
        ASSERT_FALSE(p.env.msgs.texts().isEmpty());
        const QString said = p.env.msgs.texts().front();
        EXPECT_TRUE(said.startsWith(QStringLiteral("\"%1\" IS A CASH OR BANK ACCOUNT").arg(QLatin1String(party.party))))
            << said.toStdString();
        EXPECT_EQ(p.env.msgs.texts().size(), 1) << "no save is asked";
        EXPECT_EQ(QApplication::focusWidget(), f->TXTPAYMENT) << "the keyboard stays in the payment";
        EXPECT_EQ(stored("DUES"), duesBefore) << "nothing written";
        // The whole net, as the words name it, is taken.
        const QString net = said.section(QLatin1String("NET AMOUNT "), 1).section(QLatin1Char(','), 0, -2);
        retype(f->TXTPAYMENT, net);
        p.env.msgs.clear();
        p.env.msgs.answers = {MessageBox::Yes, MessageBox::No};
        pressEnter(f->TXTPAYMENT);
        EXPECT_EQ(stored("DUES").toDouble(), 0.0) << net.toStdString() << ": " << p.env.msgs.texts().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGstAndVatScreen, PartyDuesByKeys, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.form); });

} // namespace partydues_test
