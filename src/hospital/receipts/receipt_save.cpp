#include "hospital/receipts/receipt_save.h"

#include "accounts/master/account_store.h"
#include "accounts/posting/posting.h"
#include "common/document/billload.h"
#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "common/form/checks/yearcheck.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/payment_accounts.h"
#include "hospital/receipts/receipt_lookup.h"
#include "db/sql.h"

#include <QMap>
#include <QTime>

namespace hospital {

namespace {

const QString BillNo = QStringLiteral("BILL_NO");

db::TableRef yearRows(int yearCode, const char* base) { return db::TableRef::year(yearCode, QLatin1String(base)); }

bool samePayer(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Adds `amount` to the payment of the payer's OPD bill of that number and works its
// dues out again from its net amount. Only a bill made out to the payer moves: a number
// that names no bill of theirs changes nothing; an empty payment counts as 0.
Status addToBillPayment(db::Tx& tx, int yearCode, qint64 billNo, const QString& payer, money::Paise amount)
{
    if (billNo <= 0)
        return Status::success();
    const db::TableRef dsale = yearRows(yearCode, "DSALE");
    const auto bill = db::selectFirst(tx.db(), dsale, {{QStringLiteral("payment"), QStringLiteral("net_amount"),
                                                       QStringLiteral("WT_NAME")},
                                                      {db::eq(BillNo, billNo)}});
    if (!bill)
        return bill.status();
    if (!bill->has_value() || !samePayer((*bill)->value(2).toString(), payer))
        return Status::success();
    // The bill's payment moves by the amount posted, paise included, within the largest
    // amount a document holds (receipts may pay a bill beyond its dues, never past that).
    const money::Paise payment = money::Paise::fromRupees((*bill)->value(0).toDouble()) + amount;
    const money::Paise net = money::Paise::fromRupees((*bill)->value(1).toDouble());
    if (!payment.fits())
        return Status::refusal(docguard::limitRefusal(QStringLiteral("PAYMENT OF OPD BILL NO. %1").arg(billNo), payment));
    return db::update(tx, dsale,
                      {{QStringLiteral("payment"), payment.rupees()}, {QStringLiteral("dues"), (net - payment).rupees()}},
                      {db::eq(BillNo, billNo)});
}

// Brings the stored payment and dues of the admission's IPD bills up to date: an IPD
// bill's payment is what it took itself (BILL_PAID) and every receipt of the stay, as
// its save and its edit work it out. A bill stored before it kept its own taking, or
// cancelled, is left as it stands.
Status refreshStayBills(db::Tx& tx, int yearCode, const QString& ipdNo)
{
    if (ipdNo.trimmed().isEmpty())
        return Status::success();
    const auto receipts = admissionReceipts(tx.db(), yearCode, ipdNo.trimmed());
    if (!receipts)
        return receipts.status();
    const db::TableRef feesale = yearRows(yearCode, "FEESALE");
    const auto bills = db::select(tx.db(), feesale,
                                  {{BillNo, QStringLiteral("net_amount"), QStringLiteral("BILL_PAID"), QStringLiteral("BREMARK")},
                                   {db::eq(QStringLiteral("ADNO"), ipdNo.trimmed())}});
    if (!bills)
        return bills.status();
    for (const QSqlRecord& bill : *bills) {
        if (bill.isNull(2) || bill.value(3).toString().trimmed().startsWith(QLatin1String("CANCEL"), Qt::CaseInsensitive))
            continue;
        const money::Paise payment =
            money::Paise::fromRupees(bill.value(2).toDouble()) + receipts->total;
        const money::Paise dues = money::Paise::fromRupees(bill.value(1).toDouble()) - payment;
        if (Status s = db::update(tx, feesale, {{QStringLiteral("payment"), payment.rupees()}, {QStringLiteral("dues"), dues.rupees()}},
                                  {db::eq(BillNo, bill.value(0).toLongLong())});
            !s)
            return s;
    }
    return Status::success();
}

// The admission a stored receipt was taken for; empty for none.
Result<QString> storedAdmission(QSqlDatabase db, int yearCode, qint64 receiptNo)
{
    const auto row = db::selectFirst(db, yearRows(yearCode, "DREC"), {{QStringLiteral("ADNO")}, {db::eq(BillNo, receiptNo)}});
    if (!row)
        return row.status();
    return row->has_value() ? (*row)->value(0).toString().trimmed() : QString();
}

// Takes the receipt's stored lines off the bills they paid, so a re-save counts each
// payment once.
Status takeBackPayments(db::Tx& tx, int yearCode, qint64 receiptNo)
{
    const auto lines = db::select(tx.db(), yearRows(yearCode, "RECEIVE"),
                                  {{QStringLiteral("AMOUNT"), QStringLiteral("D_SALE_BILL"), QStringLiteral("WT_NAME")},
                                   {db::eq(BillNo, receiptNo)}});
    if (!lines)
        return lines.status();
    for (const QSqlRecord& line : *lines)
        if (Status s = addToBillPayment(tx, yearCode, line.value(1).toLongLong(), line.value(2).toString(),
                                        -money::Paise::fromRupees(line.value(0).toDouble()));
            !s)
            return s;
    return Status::success();
}

// What a line's bill number names for the receipt's payer: an OPD bill made out to the
// payer's name (with what it owes, or cancelled), or the IPD bill of the admission the
// receipt is for.
struct PaidBill
{
    bool payers = false;
    bool cancelled = false;
    std::optional<money::Paise> opdDues; // an OPD bill's net less its payment
};
Result<PaidBill> billOfPayer(QSqlDatabase db, int yearCode, const Receipt& r, qint64 billNo)
{
    const auto opd = db::selectFirst(db, yearRows(yearCode, "DSALE"),
                                     {{QStringLiteral("WT_NAME"), QStringLiteral("BREMARK"), QStringLiteral("net_amount"),
                                       QStringLiteral("payment")},
                                      {db::eq(BillNo, billNo)}});
    if (!opd)
        return opd.status();
    // A cancelled bill keeps no patient's name: it is named as cancelled, never as
    // another payer's.
    if (opd->has_value() && isCancelMark((*opd)->value(1).toString()))
        return PaidBill{.cancelled = true, .opdDues = std::nullopt};
    if (opd->has_value() && samePayer((*opd)->value(0).toString(), r.name))
        return PaidBill{.payers = true,
                        .opdDues = money::Paise::fromRupees((*opd)->value(2).toDouble())
                                   - money::Paise::fromRupees((*opd)->value(3).toDouble())};
    if (r.payerCode.trimmed().isEmpty())
        return PaidBill();
    const auto ipd = db::selectFirst(db, yearRows(yearCode, "FEESALE"),
                                     {{QStringLiteral("ADNO")}, {db::eq(BillNo, billNo)}});
    if (!ipd)
        return ipd.status();
    return PaidBill{.payers = ipd->has_value() && (*ipd)->value(0).toString().trimmed() == r.payerCode.trimmed(),
                    .opdDues = std::nullopt};
}

// What the stored receipt of that number paid on the bill, which its re-save takes off
// the bill's payment first.
Result<money::Paise> paidByStored(QSqlDatabase db, int yearCode, billnumber::LoadedFrom loaded, qint64 billNo)
{
    if (!loaded.any())
        return money::Paise();
    const auto lines = db::select(db, yearRows(yearCode, "RECEIVE"),
                                  {{QStringLiteral("AMOUNT")},
                                   {db::eq(BillNo, loaded.number()), db::eq(QStringLiteral("D_SALE_BILL"), billNo)}});
    if (!lines)
        return lines.status();
    money::Paise paid;
    for (const QSqlRecord& l : *lines)
        paid += money::Paise::fromRupees(l.value(0).toDouble());
    return paid;
}

// The group of the account (the payment account, the payer); empty when the year has no
// such account.
Result<QString> accountGroup(QSqlDatabase db, int yearCode, const QString& name)
{
    if (name.trimmed().isEmpty())
        return QString();
    const auto account = accounts::findAccount(db, yearCode, name);
    if (!account)
        return account.status();
    if (!account->has_value())
        return QString();
    return (*account)->AC_GROUP.isEmpty() ? QStringLiteral(" ") : (*account)->AC_GROUP;
}

// Why the receipt may not be stored (empty when it may), or a failing look-up.
Result<QString> refusal(QSqlDatabase db, int yearCode, const Receipt& r, billnumber::LoadedFrom loaded)
{
    const QList<CountedReceiptLine> lines = countedLines(r);
    if (!r.date.isValid())
        return ReceiptDateNotCorrect;
    if (const QString why = datecheck::chequeDateRefusal(r.chequeDate); !why.isEmpty())
        return why;
    // Every figure as its box reads it, before any line is counted: no amount, payment or
    // extra amount below 0 (never stored as 0.00), the discount a percent from 0 to 100.
    for (int i = 0; i < r.lines.size(); ++i)
        if (r.lines[i].amount.isNegative())
            return QStringLiteral("LINE %1: ").arg(i + 1)
                   + money::belowZeroRefusal(QStringLiteral("AMOUNT"), numtext::moneyText(r.lines[i].amount));
    for (const auto& [box, figure] : {std::pair{QStringLiteral("PAYMENT"), r.payment},
                                      std::pair{QStringLiteral("EXTRA AMOUNT"), r.extra}})
        if (figure.isNegative())
            return money::belowZeroRefusal(box, numtext::moneyText(figure));
    if (const QString outside = cellreader::percentRefusal(r.discountPercent, QStringLiteral("DISCOUNT %"),
                                                           cellreader::Share::Discount);
        !outside.isEmpty())
        return outside;
    if (lines.isEmpty())
        return NoReceiptLine;
    // A receipt receives money: one whose lines come to nothing is no receipt.
    if (!receiptTotals(r).gross.isPositive())
        return ReceiptNotAboveZero;
    for (const CountedReceiptLine& l : lines)
        if (l.payType.trimmed().isEmpty())
            return paymentTypeMissing(l.sl);
    if (r.name.trimmed().isEmpty())
        return ReceiptNameMissing;
    if (const auto payer = payerRefusal(db, yearCode, r.name); !payer || !payer->isEmpty())
        return payer;
    // A line pays a bill of this payer only: another patient's bill is never touched, and
    // a cancelled bill is paid by nobody.
    for (const CountedReceiptLine& l : lines) {
        if (l.billNo <= 0)
            continue;
        const auto bill = billOfPayer(db, yearCode, r, l.billNo);
        if (!bill)
            return bill.status();
        if (bill->cancelled)
            return cancelledBill(l.billNo);
        if (!bill->payers) {
            // A deleted bill was the payer's all the same: the refusal says what became
            // of it, never that it was someone else's.
            const auto deleted = deletedOpdBill(db, yearCode, l.billNo);
            if (!deleted)
                return deleted.status();
            if (deleted->has_value())
                return deletedOpdBillText(l.billNo, **deleted) + QStringLiteral(": A RECEIPT CANNOT PAY IT");
            return notPayersBill(l.billNo, r.name);
        }
    }
    const auto payGroup = accountGroup(db, yearCode, r.payMode);
    if (!payGroup)
        return payGroup.status();
    if (payGroup->isEmpty())
        return PaymentModeMissing;
    // The ledger posts the lines; the header's payment, which the IPD bill counts as
    // paid, is the same money.
    const ReceiptTotals totals = receiptTotals(r);
    if (totals.payment != totals.gross)
        return paymentNotTotal(totals.payment.rupees(), totals.gross.rupees());
    // The number a receipt was loaded from is replaced only while it holds that
    // receipt: never a receipt voucher's, never a cancelled receipt.
    if (!loaded.any())
        return QString();
    const auto state = receiptNumberState(db, yearCode, loaded.number());
    if (!state)
        return state.status();
    if (*state == ReceiptNumber::Voucher)
        return voucherOwnNumber(loaded.number());
    if (*state == ReceiptNumber::Cancelled)
        return billload::cancelledRefusal(QStringLiteral("RECEIPT"), loaded.number());
    return QString();
}

Result<SavedReceipt> save(db::Tx& tx, int yearCode, const Receipt& r, billnumber::LoadedFrom loadedFromStorage)
{
    const QList<CountedReceiptLine> lines = countedLines(r);
    // The debit rows carry the payment account's own group.
    const auto payGroup = accountGroup(tx.db(), yearCode, r.payMode);
    if (!payGroup)
        return payGroup.status();

    // The receipt it replaces as it was loaded, its date in the year, every amount within
    // the one limit.
    QList<money::Paise> figures{r.payment, r.extra};
    for (const CountedReceiptLine& l : lines)
        figures << l.amount;
    const ReceiptTotals sums = receiptTotals(r);
    figures << sums.gross << sums.net << sums.payment;
    const docguard::Kind kind = receiptKind(yearCode);
    if (Status s = docguard::checkReplaced(tx, kind, loadedFromStorage); !s)
        return s;
    if (Status s = docguard::checkDate(tx, yearCode, kind.what, r.date); !s)
        return s.isRefusal() ? Status::refusal(s.error(), RefusedReceiptDate) : s;
    if (Status s = docguard::checkFigures(kind.what, figures); !s)
        return s;
    if (Status s = docguard::checkQuantities(kind.what, {r.discountPercent}); !s)
        return s;

    SavedReceipt saved;
    const auto no = billnumber::numberAtSave(tx, billnumber::yearSeries(yearCode, QStringLiteral("RECEIVE")),
                                             r.receiptNo, loadedFromStorage);
    if (!no)
        return no.status();
    saved.receiptNo = *no;
    saved.time = numtext::longTimeText(QTime::currentTime());
    saved.lines = int(lines.size());
    saved.totals = receiptTotals(r);

    const db::TableRef receive = yearRows(yearCode, "RECEIVE");
    const db::TableRef drec = yearRows(yearCode, "DREC");
    const db::Where mine{db::eq(BillNo, saved.receiptNo)};
    const auto earlierStay = storedAdmission(tx.db(), yearCode, saved.receiptNo);
    if (!earlierStay)
        return earlierStay.status();
    const docguard::Kind kept = receiptKind(yearCode);
    const auto stood = docguard::timedRows(tx.db(), kept, saved.receiptNo);
    if (!stood)
        return stood.status();
    if (Status s = takeBackPayments(tx, yearCode, saved.receiptNo); !s)
        return s;
    if (Status s = db::remove(tx, receive, mine); !s)
        return s;
    if (Status s = db::remove(tx, drec, mine); !s)
        return s;

    const QString name = storedText(r.name);
    const QString code = storedText(r.payerCode);
    // The payer is an account (a patient's, made on first use) and his row carries its
    // group, so the trial balance's group rows add up to their accounts.
    if (Status s = ensurePatientAccount(tx, yearCode, r.name, r.address1, r.address2, r.address3); !s)
        return s;
    const auto payerGroup = accountGroup(tx.db(), yearCode, name);
    if (!payerGroup)
        return payerGroup.status();
    const QString one = QStringLiteral("1");
    const QString blank = QStringLiteral(" ");
    QList<accounts::Posting> postings;
    auto posting = [&](const QString& account, const QString& group, money::Paise debit, money::Paise credit,
                       const QString& party, const QString& narration) {
        accounts::Posting p;
        p.date = r.date;
        p.account = account;
        p.group = group;
        p.debit = debit;
        p.credit = credit;
        p.docNo = saved.receiptNo;
        p.typeWord = ReceiptTypeWord;
        p.party = party;
        p.narration = narration;
        p.more = {{QStringLiteral("Rv_no"), saved.receiptNo}, {QStringLiteral("LREF"), code}};
        return p;
    };
    for (const CountedReceiptLine& l : lines) {
        if (Status s = db::insert(tx, receive, receiptLineRow(r, saved.receiptNo, saved.time, l)); !s)
            return s;
        if (Status s = addToBillPayment(tx, yearCode, l.billNo, r.name, l.amount); !s)
            return s;
        const QString narration = receiptNarration(r, saved.receiptNo, l.billNo);
        postings.append(posting(r.payMode, *payGroup, l.amount, {}, name, narration));
        postings.append(posting(name, *payerGroup, {}, l.amount, r.payMode, narration));
    }
    const ReceiptTotals& t = saved.totals;
    const db::Values header{
        {QStringLiteral("BILL_NO"), saved.receiptNo},
        {QStringLiteral("BILL_DT"), r.date},
        {QStringLiteral("TBL_NO"), one},
        {QStringLiteral("TIME"), saved.time},
        {QStringLiteral("WT_NAME"), name},
        {QStringLiteral("gross"), t.gross.rupees()},
        {QStringLiteral("discp"), r.discountPercent},
        {QStringLiteral("discount"), t.discount.rupees()},
        {QStringLiteral("sv_amt"), r.extra.rupees()},
        {QStringLiteral("net_amount"), t.net.rupees()},
        {QStringLiteral("noteS"), storedText(r.chequeNo)},
        {QStringLiteral("PAY_MODE"), r.payMode},
        {QStringLiteral("payment"), t.payment.rupees()},
        {QStringLiteral("dues"), t.dues.rupees()},
        {QStringLiteral("BREMARK"), blank},
        {QStringLiteral("DBANK"), storedText(r.bank)},
        {QStringLiteral("DBKDT"), storedText(r.chequeDate)},
        {QStringLiteral("ADNO"), code}};
    if (Status s = db::insert(tx, drec, header); !s)
        return s;
    if (Status s = docguard::keepTimeWhenUnchanged(tx, kept, saved.receiptNo, *stood); !s)
        return s;
    // A change on a later day than the receipt's rows posts its difference on its day.
    if (Status s = accounts::repost(tx, yearCode, {QStringLiteral("BILL_NO"), saved.receiptNo, ReceiptTypeWord}, postings);
        !s)
        return s;
    // The IPD bills of the stay (and of the stay the receipt was for before) count it.
    if (Status s = refreshStayBills(tx, yearCode, code); !s)
        return s;
    if (*earlierStay != code.trimmed())
        if (Status s = refreshStayBills(tx, yearCode, *earlierStay); !s)
            return s;
    return saved;
}

QString storedAmount(double amount) { return numtext::moneyText(amount); }

} // namespace

Result<std::optional<BeyondDues>> paidBeyondDues(QSqlDatabase db, int yearCode, const Receipt& r,
                                                 billnumber::LoadedFrom loaded)
{
    using Out = std::optional<BeyondDues>;
    QMap<qint64, money::Paise> paying;
    for (const CountedReceiptLine& l : countedLines(r))
        if (l.billNo > 0)
            paying[l.billNo] += l.amount;
    for (auto it = paying.cbegin(); it != paying.cend(); ++it) {
        const auto bill = billOfPayer(db, yearCode, r, it.key());
        if (!bill)
            return bill.status();
        if (!bill->payers || !bill->opdDues)
            continue;
        // What this receipt paid on the bill before comes off at its re-save.
        const auto earlier = paidByStored(db, yearCode, loaded, it.key());
        if (!earlier)
            return earlier.status();
        if (const money::Paise owed = *bill->opdDues + *earlier; it.value() > owed)
            return Out(BeyondDues{it.key(), it.value(), owed});
    }
    return Out();
}

QString BeyondDues::question() const
{
    return QStringLiteral("BILL NO %1 OWES %2: THE RECEIPT PAYS IT %3. TAKE MORE THAN ITS DUES?")
        .arg(QString::number(billNo), storedAmount(owed.rupees()), storedAmount(paid.rupees()));
}

docguard::Kind receiptKind(int yearCode)
{
    return {QStringLiteral("RECEIPT"),
            {{yearRows(yearCode, "RECEIVE")}, {yearRows(yearCode, "DREC")}},
            QStringLiteral("BREMARK")};
}

QString notPayersBill(qint64 billNo, const QString& payer)
{
    return QStringLiteral("BILL NO %1 IS NOT A BILL OF %2").arg(billNo).arg(payer.trimmed());
}

QString cancelledBill(qint64 billNo)
{
    return QStringLiteral("BILL NO %1 IS CANCELLED: A RECEIPT CANNOT PAY IT").arg(billNo);
}

QString payerIsPaymentAccount(const QString& payer)
{
    return QStringLiteral("%1 IS A CASH OR BANK ACCOUNT, NOT A PAYER: MONEY MOVED BETWEEN CASH AND BANK IS A CONTRA "
                          "VOUCHER (TRANSACTION > CONTRA > ADD)")
        .arg(payer);
}

Result<QString> payerRefusal(QSqlDatabase db, int yearCode, const QString& payer)
{
    // Money that moves from cash to a bank (or back) is no patient's receipt.
    const auto group = accountGroup(db, yearCode, payer);
    if (!group)
        return group.status();
    return isPaymentGroup(*group) ? payerIsPaymentAccount(payer.trimmed()) : QString();
}

QString paymentTypeMissing(int sl) { return QStringLiteral("LINE %1 HAS NO PAYMENT TYPE").arg(sl); }

QString paymentNotTotal(double payment, double total)
{
    return QStringLiteral("THE PAYMENT %1 IS NOT THE TOTAL OF THE LINES %2: MEND THE LINES OR THE PAYMENT")
        .arg(storedAmount(payment), storedAmount(total));
}

db::Values receiptLineRow(const Receipt& r, qint64 receiptNo, const QString& time, const CountedReceiptLine& l)
{
    return {{QStringLiteral("BILL_NO"), receiptNo},
            {QStringLiteral("BILL_DT"), r.date},
            {QStringLiteral("TIME"), time},
            {QStringLiteral("TBL_NO"), QStringLiteral("1")},
            {QStringLiteral("WT_NAME"), storedText(r.name)},
            {QStringLiteral("SL"), l.sl},
            {QStringLiteral("ICODE"), QString("")},
            {QStringLiteral("ITEM"), l.payType},
            {QStringLiteral("QTY"), 0},
            {QStringLiteral("RATE"), 0},
            {QStringLiteral("AMOUNT"), l.amount.rupees()},
            {QStringLiteral("TAX"), 0},
            {QStringLiteral("DFNAME"), storedText(r.address1)},
            {QStringLiteral("DAD1"), storedText(r.address2)},
            {QStringLiteral("DCLASS"), storedText(r.tableName)},
            {QStringLiteral("BREMARK"), QStringLiteral(" ")},
            {QStringLiteral("DAD3"), storedText(r.address3)},
            {QStringLiteral("D_SALE_BILL"), l.billNo},
            {QStringLiteral("ADNO"), storedText(r.payerCode)}};
}

Result<SavedReceipt> saveReceipt(db::Tx& tx, int yearCode, const Receipt& receipt, billnumber::LoadedFrom loadedFromStorage)
{
    // Figures beyond the one limit are refused before any is added up.
    QList<money::Paise> figures{receipt.payment, receipt.extra};
    for (const CountedReceiptLine& l : countedLines(receipt))
        figures << l.amount;
    if (Status s = docguard::checkFigures(QStringLiteral("RECEIPT"), figures); !s)
        return s.prefixed(QStringLiteral("THE RECEIPT WAS NOT SAVED: "));
    const auto why = refusal(tx.db(), yearCode, receipt, loadedFromStorage);
    if (!why)
        return why.status().prefixed(QStringLiteral("THE RECEIPT WAS NOT SAVED: "));
    if (!why->isEmpty())
        return Result<SavedReceipt>::refusal(*why);
    return db::oneStep(tx, QStringLiteral("THE RECEIPT WAS NOT SAVED: "),
                       [&](db::Tx& inner) { return save(inner, yearCode, receipt, loadedFromStorage); });
}

} // namespace hospital
