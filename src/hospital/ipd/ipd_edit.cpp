#include "hospital/ipd/ipd_edit.h"

#include "accounts/posting/document_story.h"
#include "accounts/master/account_store.h"
#include "accounts/posting/posting.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_lookup.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_save.h"
#include "users/rights.h"

namespace hospital {

namespace {

const QString NotChanged = QStringLiteral("THE BILL WAS NOT CHANGED: ");

enum class Action { Cancel, Delete };

Result<money::Paise> postedOnBill(QSqlDatabase db, int yearCode, qint64 billNo, const QString& payAccount);

// What a stored bill took on itself: kept with its totals (BILL_PAID), or, on a bill
// stored before that was kept, its own payment posting.
Result<money::Paise> ownTaking(QSqlDatabase db, int yearCode, qint64 billNo, const QSqlRecord& totals)
{
    if (!totals.isNull(QStringLiteral("BILL_PAID")))
        return money::Paise::fromRupees(totals.value(QStringLiteral("BILL_PAID")).toDouble());
    return postedOnBill(db, yearCode, billNo, totals.value(QStringLiteral("PAY_MODE")).toString());
}

// The stay's receipts as they stand now, to the paisa.
Result<money::Paise> receiptsNow(QSqlDatabase db, int yearCode, const QString& ipdNo)
{
    const auto receipts = admissionReceipts(db, yearCode, ipdNo);
    if (!receipts)
        return receipts.status();
    return receipts->total;
}

// The day a cancel made now is posted on: not before the bill's own day.
Result<QDate> ipdCancelDay(db::Tx& tx, int yearCode, qint64 billNo)
{
    const auto billDay = db::scalar(tx.db(),
                                    QStringLiteral("SELECT MAX(BLDate) FROM %1 WHERE BILL_NO = ?")
                                        .arg(db::TableRef::year(yearCode, QStringLiteral("NFEE")).sqlName()),
                                    {billNo});
    if (!billDay)
        return billDay.status();
    return accounts::actDay(tx.db(), yearCode, numtext::fromAnyText(billDay->toString()));
}

Status changeBill(db::Tx& tx, int yearCode, const QString& userName, qint64 billNo, Action action)
{
    if (const Status may = rights::check(userName, action == Action::Cancel ? rights::Step::CancelIpdBill : rights::Step::DeleteIpdBill); !may)
        return may;

    return db::oneStep(tx, NotChanged, [&](db::Tx& inner) {
        const auto before = story::open(inner.db(), yearCode, story::ipdKind(), billNo);
        if (!before)
            return before.status();
        // Every row of the bill (its FEE_BILL) is reversed on the act's day: what the bill
        // took itself goes back to the patient; the stay's receipts stay.
        const Status postings =
            reverseBill(inner, yearCode, {QStringLiteral("FEE_BILL"), billNo}, QStringLiteral("IPD BILL"),
                        action == Action::Cancel ? accounts::LaterAct::Cancel : accounts::LaterAct::Delete);
        if (!postings)
            return postings;
        int changed = postings.rows();
        const db::Where mine{db::eq(QStringLiteral("BILL_NO"), billNo)};
        // The lines keep the cancel's day, the day its reversal is posted on, so that the
        // register counts the bill on its own day and the cancel on the act's.
        QString cancelDay;
        if (action == Action::Cancel) {
            const auto day = ipdCancelDay(inner, yearCode, billNo);
            if (!day)
                return day.status();
            cancelDay = numtext::isoText(*day);
        }
        for (const char* base : {"NFEE", "FEESALE"}) {
            const db::TableRef table = db::TableRef::year(yearCode, QLatin1String(base));
            db::Values marks{{QStringLiteral("BREMARK"), IpdCancelMark}};
            if (QLatin1String(base) == QLatin1String("NFEE"))
                marks.append({QString::fromLatin1(IpdCancelDayColumn), QVariant(cancelDay)});
            const Status s = action == Action::Cancel ? db::update(inner, table, marks, mine)
                                                      : db::remove(inner, table, mine);
            if (!s)
                return s;
            changed += s.rows();
        }
        // A number without a bill changes nothing and says so, rather than reporting a
        // cancellation that did not happen.
        if (changed == 0)
            return inner.inOwnWords(Status::failure(IpdEditNoBill));
        // The deleted bill's number stays its own: its rows keep naming it.
        if (action == Action::Delete)
            if (Status s = billnumber::retire(inner, ipdBillSeries(yearCode), billNo); !s)
                return s;
        if (Status s = story::close(inner, yearCode, story::ipdKind(), billNo, *before,
                                    action == Action::Cancel ? story::Act::Cancelled : story::Act::Deleted);
            !s)
            return s;
        return Status::success(changed);
    });
}

} // namespace

Result<std::optional<PaidOnBill>> paidOnIpdBill(QSqlDatabase db, int yearCode, qint64 billNo)
{
    using Out = std::optional<PaidOnBill>;
    const auto bill = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("FEESALE")),
                                      {{QStringLiteral("PAT_NAME"), QStringLiteral("PAY_MODE"), QStringLiteral("BILL_DT"),
                                        QStringLiteral("BREMARK")},
                                       {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!bill)
        return bill.status();
    if (!bill->has_value() || (*bill)->value(3).toString().trimmed().compare(IpdCancelMark, Qt::CaseInsensitive) == 0)
        return Out();
    PaidOnBill paid;
    paid.patient = (*bill)->value(0).toString().trimmed();
    paid.account = (*bill)->value(1).toString().trimmed();
    paid.date = numtext::fromAnyText((*bill)->value(2).toString());
    // The bill's lines carry the patient's name; its totals row leaves it empty.
    if (paid.patient.isEmpty() && !paid.account.isEmpty()) {
        const auto line = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("NFEE")),
                                          {{QStringLiteral("NAME")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
        if (!line)
            return line.status();
        if (line->has_value())
            paid.patient = (*line)->value(0).toString().trimmed();
    }
    return paidFromLedger(db, yearCode, paid, QStringLiteral("FEE_BILL"), billNo, QStringLiteral("IPD"));
}

QDate editPeriodEnd(const QDate& from, double days, const QString& feeMode)
{
    if (feeMode.trimmed() == FixedFeeMode)
        return from.isValid() ? from.addYears(1).addDays(-1) : QDate();
    return dtcalto(from, days);
}

namespace {

// A stored line's TO as the edit shows it: a date in the grid's form, the period's end
// for a line the IPD bill stored with the time it was typed (any text that is no date).
KeptLine keptOf(const IpdLine& l)
{
    KeptLine k{l.deptCode, l.deptName, std::nullopt, QString()};
    const QDate stored = numtext::fromAnyText(l.time.trimmed());
    const QDate end = stored.isValid() ? stored : editPeriodEnd(l.date, l.qty, l.feeMode);
    const QString shown = end.isValid() ? numtext::boxText(end) : QString();
    if (shown != l.time) {
        k.storedTo = l.time;
        k.shownTo = shown;
    }
    return k;
}

} // namespace

Result<std::optional<IpdEditView>> loadIpdEditBill(QSqlDatabase db, int yearCode, qint64 number)
{
    auto loaded = loadIpdBill(db, yearCode, number);
    if (!loaded)
        return loaded.status();
    if (!loaded->hasLines())
        return std::optional<IpdEditView>{};
    IpdEditView v;
    v.bill = loaded->bill;
    const QList<QSqlRecord>& rows = loaded->rows.lines;
    // The times, the bank and the cheque date the bill was stored without show one blank.
    const auto blankIfNull = [](const QSqlRecord& r, const char* column, QString& box) {
        if (r.isNull(QLatin1String(column)))
            box = QStringLiteral(" ");
    };
    blankIfNull(rows.first(), "D_TM", v.bill.admissionTime);
    if (v.bill.dischargeDate.isValid())
        blankIfNull(rows.first(), "D_DTM", v.bill.dischargeTime);
    if (loaded->rows.totals) {
        blankIfNull(*loaded->rows.totals, "DBANK", v.bill.bank);
        blankIfNull(*loaded->rows.totals, "DBKDT", v.bill.chequeDate);
    }
    for (int i = 0; i < rows.size(); ++i) {
        IpdLine& l = v.bill.lines[i];
        const KeptLine kept = keptOf(l);
        if (kept.storedTo)
            l.time = kept.shownTo;
        v.grid << QStringList{l.description,
                              l.date.isValid() ? numtext::boxText(l.date) : QString(),
                              l.time,
                              l.feeMode.trimmed(),
                              storedFigureText(l.qty),
                              numtext::moneyText(l.rate),
                              numtext::moneyText(l.amount)};
        v.total += money::Paise::fromRupees(rows[i].value(QStringLiteral("AMOUNT")).toDouble());
        v.kept.append(kept);
    }
    if (loaded->rows.totals) {
        v.dues = money::Paise::fromRupees(loaded->rows.totals->value(QStringLiteral("dues")).toDouble());
        v.remark = loaded->rows.totals->value(QStringLiteral("BREMARK")).toString();
        // The bill is paid by what it took itself and by every receipt of the stay, also
        // those taken after it was made: the dues shown and saved again count them all.
        const auto own = ownTaking(db, yearCode, number, *loaded->rows.totals);
        if (!own)
            return own.status();
        const auto receipts = receiptsNow(db, yearCode, v.bill.ipdNo);
        if (!receipts)
            return receipts.status();
        v.payment = *own + *receipts;
    }
    return std::optional<IpdEditView>{std::move(v)};
}

Result<deletewords::Named> ipdBillNamed(QSqlDatabase db, int yearCode, qint64 billNo)
{
    const auto loaded = loadIpdEditBill(db, yearCode, billNo);
    if (!loaded)
        return loaded.status();
    if (!loaded->has_value())
        return deletewords::Named{QStringLiteral("IPD BILL NO. %1").arg(billNo)};
    const IpdEditView& view = **loaded;
    deletewords::Named named = deletewords::document(QStringLiteral("IPD BILL"), billNo, view.bill.name,
                                                     editFigures({view.bill, view.payment, view.kept}).net);
    const auto paid = paidOnIpdBill(db, yearCode, billNo);
    if (!paid)
        return paid.status();
    if (paid->has_value())
        named.note = paidNote(**paid, PatientNamed::Already);
    return named;
}

money::Paise editLineTotal(double count, money::Paise charge, const QString& feeMode)
{
    if (feeMode.trimmed() == FixedFeeMode)
        return charge;
    return money::Paise::fromRupees(count * charge.rupees());
}

namespace {

const IpdFigureNames EditColumns{QStringLiteral("NO OF DAYS"), QStringLiteral("CHARGE"), QStringLiteral("TOTAL")};

Result<IpdLine> editRow(const QStringList& c, const KeptLine& d)
{
    return readIpdCells({c.value(FROM), c.value(TO), c.value(PARTICULARS), c.value(NO_OF_DAYS), c.value(CHARGE),
                         c.value(TOTAL), d.code, d.name, c.value(FM)},
                        EditColumns);
}

} // namespace

Result<QList<IpdLine>> editGridLines(const QList<QStringList>& grid, const QList<KeptLine>& kept)
{
    QList<IpdLine> out;
    for (int r = 0; r < grid.size(); ++r) {
        const auto line = editRow(grid[r], kept.value(r));
        if (!line)
            return line.status();
        out.append(*line);
    }
    return out;
}

QString toAsStored(const QString& shownTo, const KeptLine& kept)
{
    return kept.storedTo && shownTo == kept.shownTo ? *kept.storedTo : shownTo;
}

bool keepsStoredTime(const QString& shownTo, const KeptLine& kept)
{
    return kept.storedTo && shownTo == kept.shownTo && !numtext::fromBoxText(kept.storedTo->trimmed()).isValid();
}

QString endsAfterDischarge(const QString& what, const QDate& end, const QDate& discharged, const QString& feeMode)
{
    if (!end.isValid() || !discharged.isValid() || end <= discharged || feeMode.trimmed() == FixedFeeMode)
        return QString();
    return QStringLiteral("%1 ENDS THE CHARGE ON %2, AFTER THE DISCHARGE ON %3: A CHARGE ENDS WITHIN THE STAY")
        .arg(what, numtext::boxText(end), numtext::boxText(discharged));
}

QString chargeAheadQuestion(const QString& what, const QDate& end, const QDate& discharged, const QDate& today,
                            const QString& feeMode)
{
    const QString anyway = QStringLiteral(". TAKE IT ALL THE SAME ?");
    if (const QString late = endsAfterDischarge(what, end, discharged, feeMode); !late.isEmpty())
        return late + anyway;
    if (!end.isValid() || !today.isValid() || end <= today || feeMode.trimmed() == FixedFeeMode)
        return QString();
    return QStringLiteral("%1 ENDS THE CHARGE ON %2, AFTER TODAY %3: ITS LAST DAYS HAVE NOT YET PASSED")
               .arg(what, numtext::boxText(end), numtext::boxText(today))
           + anyway;
}

QString lineEndsAfterDischarge(const IpdLine& line, int row, const QDate& discharged)
{
    const QDate end = numtext::fromBoxText(line.time.trimmed());
    return endsAfterDischarge(QStringLiteral("LINE %1'S TO \"%2\"").arg(row).arg(line.time.trimmed()), end,
                              discharged, line.feeMode);
}

std::optional<LatePastDischarge> linePastDischarge(const IpdEditBill& e)
{
    // What is checked is what is stored: a time the IPD bill kept, left as it was, is no
    // period of the stay, whatever end the screen showed for it.
    for (const CountedLine& l : chargeableLines(e.bill.lines)) {
        IpdLine stored = e.bill.lines.value(l.row - 1);
        stored.time = toAsStored(stored.time, e.kept.value(l.row - 1));
        if (QString late = lineEndsAfterDischarge(stored, l.row, e.bill.dischargeDate); !late.isEmpty())
            return LatePastDischarge{l.row - 1, late};
    }
    return std::nullopt;
}

QStringList storedLinesPastDischarge(const QList<IpdLine>& lines, const QDate& discharged)
{
    QStringList out;
    for (int i = 0; i < lines.size(); ++i) {
        const IpdLine& l = lines[i];
        const QDate end = numtext::fromAnyText(l.time.trimmed());
        if (const QString late = endsAfterDischarge(
                QStringLiteral("LINE %1'S TO \"%2\"").arg(i + 1).arg(l.time.trimmed()), end, discharged, l.feeMode);
            !late.isEmpty())
            out << late;
    }
    return out;
}

QList<CountedLine> chargeableLines(const QList<IpdLine>& lines)
{
    QList<CountedLine> out;
    for (int i = 0; i < lines.size(); ++i) {
        const IpdLine& l = lines[i];
        if (!l.amount.isPositive())
            continue;
        CountedLine c;
        c.row = i + 1;
        c.date = l.date;
        c.time = boxOrBlank(l.time);
        c.description = boxOrBlank(l.description);
        c.feeMode = boxOrBlank(l.feeMode);
        c.qty = l.qty > 0 ? l.qty : 0;
        c.rate = std::max(l.rate, money::Paise());
        c.amount = l.amount;
        c.deptCode = l.deptCode;
        c.deptName = l.deptName;
        out.append(c);
    }
    return out;
}

money::Paise editTotal(const QList<QStringList>& grid)
{
    QList<IpdLine> lines;
    for (const QStringList& row : grid)
        lines.append(editRow(row, {}).valueOr(IpdLine{}));
    return linesFigures(chargeableLines(lines), 0, {}, {}).total;
}

IpdFigures editFigures(const IpdEditBill& e)
{
    return linesFigures(chargeableLines(e.bill.lines), e.bill.discountPercent, e.bill.fine, e.payment);
}

namespace {

// The opened bill as it is stored now: refused when it is cancelled or gone.
Status openedBillStands(QSqlDatabase db, int yearCode, qint64 billNo)
{
    bool found = false;
    for (const char* base : {"NFEE", "FEESALE"}) {
        const auto rows = db::select(db, db::TableRef::year(yearCode, QLatin1String(base)),
                                     {{QStringLiteral("BREMARK")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
        if (!rows)
            return rows.status();
        for (const QSqlRecord& r : *rows) {
            found = true;
            if (r.value(0).toString().trimmed().compare(IpdCancelMark, Qt::CaseInsensitive) == 0)
                return Status::refusal(IpdEditCancelled);
        }
    }
    return found ? Status::success() : Status::refusal(IpdEditGone);
}

// What a stored bill took on itself as its own postings show it: its rows of the
// payment account it names (debits less credits). A bill stored before BILL_PAID was
// kept has only these to say what it took.
Result<money::Paise> postedOnBill(QSqlDatabase db, int yearCode, qint64 billNo, const QString& payAccount)
{
    if (payAccount.trimmed().isEmpty())
        return money::Paise();
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("LEDGER")),
                                 {{QStringLiteral("DEBIT"), QStringLiteral("CREDIT")},
                                  {db::eq(QStringLiteral("FEE_BILL"), billNo), db::eq(QStringLiteral("etype"), QStringLiteral("IPD")),
                                   db::eq(QStringLiteral("NAME"), payAccount.trimmed())}});
    if (!rows)
        return rows.status();
    money::Paise taken;
    for (const QSqlRecord& r : *rows)
        taken += money::Paise::fromRupees(r.value(0).toDouble()) - money::Paise::fromRupees(r.value(1).toDouble());
    return taken;
}

// What the opened bill took on itself, worked out from the payment box: money is posted
// once. The box shows what the bill took itself with every receipt of the stay as they
// stand (the load); the stay's receipts post themselves, so only what the payment goes
// beyond them is the bill's own taking, and an unchanged payment keeps what was posted.
Result<money::Paise> takenOnBill(QSqlDatabase db, int yearCode, const IpdEditBill& e)
{
    const auto receipts = receiptsNow(db, yearCode, e.bill.ipdNo);
    if (!receipts)
        return receipts.status();
    return std::max(money::Paise(), e.payment - *receipts);
}

Result<SavedIpdBill> saveEdit(db::Tx& tx, int yearCode, const IpdEditBill& e, billnumber::LoadedFrom loaded)
{
    const qint64 loadedNo = loaded.number();
    const IpdBill& b = e.bill;
    if (loadedNo <= 0)
        return Result<SavedIpdBill>::refusal(IpdEditNothingLoaded);
    if (!b.date.isValid() || !b.admissionDate.isValid())
        return Result<SavedIpdBill>::refusal(BillOrAdmissionDateNotCorrect, RefusedBillDate);
    IpdBillRows rows;
    rows.lines = chargeableLines(b.lines);
    if (rows.lines.isEmpty())
        return Result<SavedIpdBill>::refusal(NoBillLine);
    for (CountedLine& l : rows.lines)
        l.time = boxOrBlank(toAsStored(b.lines.value(l.row - 1).time, e.kept.value(l.row - 1)));
    if (const auto late = linePastDischarge(e))
        return Result<SavedIpdBill>::refusal(late->refusal, RefusedLinePastDischarge);
    if (Status s = openedBillStands(tx.db(), yearCode, loadedNo); !s)
        return s;
    if (Status s = docguard::checkReplaced(tx, ipdBillKind(yearCode), loaded); !s)
        return s;

    rows.billNo = loadedNo;
    rows.time = saveTimeText();
    rows.lineNumber = IpdBillRows::LineNumber::GridRow;
    rows.figures = editFigures(e);
    const auto taken = takenOnBill(tx.db(), yearCode, e);
    if (!taken)
        return taken.status();
    rows.paidOnBill = *taken;
    if (rows.paidOnBill.isPositive()) {
        const QString account = b.payMode.trimmed();
        if (account.isEmpty())
            return Result<SavedIpdBill>::refusal(NoPaymentAccount);
        const auto found = accounts::findAccount(tx.db(), yearCode, account);
        if (!found)
            return found.status();
        if (!found->has_value())
            return Result<SavedIpdBill>::refusal(NoPaymentAccount);
        rows.payAccount = (*found)->NAME;
        rows.payGroup = (*found)->AC_GROUP;
    }
    if (Status s = writeIpdBill(tx, yearCode, b, rows); !s)
        return s;
    return SavedIpdBill{rows.billNo, rows.time, int(rows.lines.size()), rows.figures};
}

} // namespace

Result<SavedIpdBill> saveIpdEditBill(db::Tx& tx, int yearCode, const IpdEditBill& bill, qint64 loadedNo)
{
    return saveIpdEditBill(tx, yearCode, bill, billnumber::LoadedFrom(loadedNo));
}

Result<SavedIpdBill> saveIpdEditBill(db::Tx& tx, int yearCode, const IpdEditBill& bill, billnumber::LoadedFrom loaded)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(NotSavedPrefix), [&](db::Tx& inner) { return saveEdit(inner, yearCode, bill, loaded); });
}

Status cancelIpdBill(db::Tx& tx, int yearCode, const QString& userName, qint64 billNo)
{
    return changeBill(tx, yearCode, userName, billNo, Action::Cancel);
}

Status deleteIpdBill(db::Tx& tx, int yearCode, const QString& userName, qint64 billNo)
{
    return changeBill(tx, yearCode, userName, billNo, Action::Delete);
}

} // namespace hospital
