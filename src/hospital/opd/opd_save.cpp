#include "hospital/opd/opd_save.h"

#include "hospital/bill_store.h"

#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "common/document/billnumber.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"


namespace hospital {

namespace {

const QString Blank = QStringLiteral(" ");
const QString TypeWord = QStringLiteral("OPD");
const QString Debtors = QStringLiteral("Sundry Debtors");

// The number a cell's text begins with (digit grouping passed over), 0 when none.
double leading(const QString& text)
{
    const auto n = numtext::scanNumber(text, numtext::Reading::Grouped);
    return n ? n->value : 0;
}

QString box(const QString& text) { return boxOrBlank(text); }

struct StoredLine
{
    int sl;
    QString item;
    double qty, rate, amount, tax;
};

QList<StoredLine> storedLines(const OpdBill& bill)
{
    QList<StoredLine> out;
    for (int i = 0; i < bill.lines.size(); ++i) {
        const OpdLine& l = bill.lines[i];
        if (!isStoredLine(l))
            continue;
        // Every amount is stored, posted and printed to the paisa.
        out.append({i + 1, l.charge.isEmpty() ? Blank : l.charge, qMax(leading(l.qty), 0.0),
                    money::round(qMax(leading(l.rate), 0.0)), money::round(qMax(leading(l.amount), 0.0)),
                    qMax(leading(l.tax), 0.0)});
    }
    return out;
}

Result<QString> groupOf(QSqlDatabase db, int yearCode, const QString& account)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), account)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return QString();
    return (*row)->value(0).toString();
}

Result<SavedBill> save(db::Tx& tx, int yearCode, const OpdBill& bill, billnumber::LoadedFrom loadedFromStorage)
{
    if (!bill.date.isValid())
        return Result<SavedBill>::refusal(DateNotCorrect);
    const QList<StoredLine> lines = storedLines(bill);
    // Every figure within the one limit before any is added up.
    QList<double> typed{bill.discount, bill.extra, bill.paid, bill.net, bill.total};
    double sum = 0;
    for (const StoredLine& l : lines) {
        typed << l.qty << l.rate << l.amount;
        sum += l.amount;
    }
    typed << sum;
    if (Status s = docguard::checkSave(tx, yearCode, opdBillKind(yearCode), loadedFromStorage, bill.date, typed); !s)
        return s;
    money::Paise gross;
    for (const StoredLine& l : lines)
        gross += money::Paise::fromRupees(l.amount);
    // The discount and the extra amount are money: what is stored is what is posted.
    const money::Paise discount = money::Paise::fromRupees(bill.discount);
    const money::Paise extra = money::Paise::fromRupees(bill.extra);
    // The footer's net amount, made from the stored lines.
    const money::PaiseNet figures = money::billNet(gross, discount, extra);
    const money::Paise net = figures.net;
    if (bill.net <= 0 || !net.isPositive())
        return Result<SavedBill>::refusal(AmountNotAboveZero);
    if (gross.isZero())
        return Result<SavedBill>::refusal(NoChargeLine);
    const money::Paise paid =
        bill.paid > 0 ? money::Paise::fromRupees(numtext::roundHalfEven(bill.paid)) : money::Paise();
    if (paid.isPositive() && bill.payMode.trimmed().isEmpty())
        return Result<SavedBill>::refusal(NoPaymentAccount);
    const money::Paise dues = net - paid;

    SavedBill saved;
    const auto no = billnumber::numberAtSave(tx, billnumber::yearSeries(yearCode, QStringLiteral("SALES")),
                                             numtext::val(bill.billNo), loadedFromStorage);
    if (!no)
        return no.status();
    saved.billNo = *no;
    saved.time = saveTimeText();
    saved.lines = lines.size();
    saved.net = net;
    saved.dues = dues;

    const db::TableRef sales = db::TableRef::year(yearCode, QStringLiteral("SALES"));
    const db::TableRef dsale = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), saved.billNo)};
    for (const db::TableRef& t : {sales, dsale})
        if (Status s = db::remove(tx, t, mine); !s)
            return s;
    // Only this bill's own ledger rows go: another document of the same number keeps its.
    if (Status s = accounts::unpost(tx, yearCode, saved.billNo, TypeWord); !s)
        return s;

    const QString name = box(bill.name);
    const QString one = QStringLiteral("1");
    for (const StoredLine& l : lines) {
        const QVariantList row{saved.billNo, bill.date, saved.time, one, name, l.sl, QStringLiteral(""), l.item,
                               l.qty, l.rate, l.amount, l.tax, box(bill.address1), box(bill.address2),
                               box(bill.doctor), Blank, box(bill.address3), box(bill.mobile)};
        if (Status s = db::insertRow(tx, sales, row); !s)
            return s;
    }
    const QVariantList totals{saved.billNo, bill.date, one, saved.time, name, gross.rupees(), bill.discountPercent,
                              discount.rupees(), extra.rupees(), net.rupees(), box(bill.bloodPressure), bill.payMode,
                              paid.rupees(), dues.rupees(), Blank, box(bill.doctor), box(bill.mobile),
                              box(bill.address1), box(bill.ageSex), box(bill.weight)};
    if (Status s = db::insertRow(tx, dsale, totals); !s)
        return s;
    // Who made the bill and its payment account, by which the sale register filters.
    if (Status s = db::update(tx, dsale, {{QStringLiteral("D_USER"), bill.user}, {QStringLiteral("D_PAY_TY"), bill.payMode}},
                              mine);
        !s)
        return s;
    if (Status s = db::update(tx, sales, {{QStringLiteral("D_USER"), bill.user}}, mine); !s)
        return s;

    // A row of the bill: its amount debited, or credited when below 0.
    auto posting = [&](const QString& account, const QString& group, money::Paise debitLessCredit,
                       const QString& narration) {
        accounts::Posting p;
        p.date = bill.date;
        p.account = account;
        p.group = group;
        p.setDebitLessCredit(debitLessCredit);
        p.docNo = saved.billNo;
        p.typeWord = TypeWord;
        p.party = name;
        p.narration = narration;
        return p;
    };
    QList<accounts::Posting> rows;
    // A line kept without an amount (a free item) earns nothing to post.
    for (const StoredLine& l : lines)
        if (!money::isZero(l.amount))
            rows.append(posting(l.item, accounts::IncomeGroup, -money::Paise::fromRupees(l.amount), Blank));
    // The net amount is whole rupees; what its rounding added or took off goes to ROUND OFF.
    rows.append(accounts::adjustmentPostings(posting({}, {}, {}, Blank), discount, extra, figures.rounding));
    // The money rows name the bill they come from; the patient is the row's party. (The
    // B.P. box the bill keeps in noteS is no narration.)
    const QString narration = QStringLiteral("OPD BILL NO. %1").arg(saved.billNo);
    if (!bill.payMode.trimmed().isEmpty()) {
        const auto group = groupOf(tx.db(), yearCode, bill.payMode);
        if (!group)
            return group.status();
        if (paid.isPositive() && group->isEmpty())
            return Result<SavedBill>::refusal(NoPaymentAccount);
        rows.append(posting(bill.payMode, group->isEmpty() ? Blank : *group, paid, narration));
    }
    // The patient owes the dues; money taken beyond the net amount is owed back to the
    // patient, so it is credited to the patient's account.
    if (!dues.isZero())
        rows.append(posting(name, Debtors, dues, narration));
    if (Status s = accounts::post(tx, yearCode, rows); !s)
        return s;
    if (!dues.isZero())
        if (Status s = ensurePatientAccount(tx, yearCode, bill.name, bill.address1, bill.address2, bill.address3);
            !s)
            return s;
    return saved;
}

} // namespace

docguard::Kind opdBillKind(int yearCode)
{
    return {QStringLiteral("OPD BILL"),
            {{db::TableRef::year(yearCode, QStringLiteral("SALES"))}, {db::TableRef::year(yearCode, QStringLiteral("DSALE"))}},
            QStringLiteral("BREMARK")};
}

bool isStoredLine(const OpdLine& line)
{
    return leading(line.amount) > 0 || leading(line.tax) > 0 || !line.charge.trimmed().isEmpty();
}

Result<SavedBill> saveOpdBill(db::Tx& tx, int yearCode, const OpdBill& bill, billnumber::LoadedFrom loadedFromStorage)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(NotSavedPrefix), [&](db::Tx& inner) { return save(inner, yearCode, bill, loadedFromStorage); });
}

} // namespace hospital
