/*
 * Stores, deletes and reloads a purchase or sales return, with the ReturnKind supplying the
 * tables, the accounts and the posting sides. saveReturn runs its checks before it writes; then,
 * within one step, it settles the number, opens the story, replaces the rows, posts the ledger and
 * closes the story. deleteReturn follows the same path with a reversal in place of the posting and
 * retires the number. loadReturn reads back the lines and percents but not the worked-out amounts,
 * so those must stay derivable from lines and percents.
 */
#include "trading/counter/older_return_store.h"

#include "accounts/posting/document_story.h"
#include "accounts/posting/income_account.h"
#include "core/money.h"
#include "db/sql.h"
#include "trading/bill/bill_postings.h"

#include <QSqlRecord>
#include <utility>

namespace trading::older {

namespace {

// Both the line table and the totals table are keyed by this column, so one number reaches both
// halves of a return.
const QString Number = QStringLiteral("BILL_NO");

billnumber::Series series(const ReturnKind& kind) { return billnumber::fixedSeries(kind.lines, Number); }

// The return's story, which the registers read: its lines and totals after each act.
story::Kind told(const ReturnKind& kind) { return story::olderReturnKind(kind.lines, kind.totals); }

// loadReturn parses the stored time with this same pattern; a change here alone would make every
// reloaded time invalid.
QString timeText(const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); }

// Removes the return's lines and totals; the status counts them.
Status removeRows(db::Tx& tx, const ReturnKind& kind, qint64 number)
{
    // Adds up both tables: a return of three lines and one totals row gives 4. A failure in the
    // first table ends the work before the second is touched.
    const Status lines = db::remove(tx, db::TableRef::fixed(kind.lines), {db::eq(Number, number)});
    if (!lines)
        return lines;
    const Status totals = db::remove(tx, db::TableRef::fixed(kind.totals), {db::eq(Number, number)});
    if (!totals)
        return totals;
    return Status::success(lines.rows() + totals.rows());
}

// Repeats the number, date, time, table and party on every line as well as in the totals row.
// loadReturn depends on that to rebuild the head from the first line when there is no totals row.
Status writeRows(db::Tx& tx, const ReturnKind& kind, const OlderReturn& r, const Figures& f, qint64 number)
{
    const QString time = timeText(r.time);
    for (const ReturnLine& l : r.lines) {
        const Status s = db::insert(tx, db::TableRef::fixed(kind.lines),
                                    lineColumns({number, r.date, time, r.tableNo, r.party}, l, QString()));
        if (!s)
            return s;
    }
    db::Values values{{Number, number},
                      {QStringLiteral("BILL_DT"), r.date},
                      {QStringLiteral("TBL_NO"), r.tableNo},
                      {QStringLiteral("TIME"), time},
                      {QStringLiteral("WT_NAME"), r.party}};
    values += figureColumns(f);
    return db::insert(tx, db::TableRef::fixed(kind.totals), values);
}

// Gives the account's group for the party's ledger row. A missing account and an empty group both
// come back as a single space, so the caller sees a failed status only when the read itself
// failed.
Result<QString> groupOf(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    const QString group = *row ? (*row)->value(0).toString() : QString();
    return group.isEmpty() ? QStringLiteral(" ") : group;
}

// The VAT percent the return was saved with. A return stored before the percent was
// kept gives the one its stored VAT amount came from on its taxable total, which works
// out the same whole-rupee VAT again.
double storedVatPercent(const QSqlRecord& h, money::Paise taxable)
{
    // A kept 0 is not null, so a return saved without VAT stays at 0. Otherwise the percent is
    // derived: a VAT of 13 on a taxable 250.00 gives 13 * 100 / 250 = 5.2. The test for a positive
    // taxable total keeps the division from zero.
    const QVariant kept = h.value(QStringLiteral("vatp"));
    if (!kept.isNull())
        return kept.toDouble();
    const double vat = h.value(QStringLiteral("sv_amt")).toDouble();
    return vat > 0 && taxable.isPositive() ? vat * 100.0 / taxable.rupees() : 0;
}

} // namespace

// A blank name is answered without a query. The name is trimmed before it is looked up, and the
// group found is compared trimmed and without regard to case.
Result<bool> isParty(QSqlDatabase db, int yearCode, const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), name.trimmed())}});
    if (!row)
        return row.status();
    return *row && partyGroups().contains((*row)->value(0).toString().trimmed(), Qt::CaseInsensitive);
}

// The names arrive group by group, hence the sort over the whole list at the end. A group whose
// read fails adds no names and raises no error, so a short list does not prove that the accounts
// are missing.
QStringList partyNames(QSqlDatabase db, int yearCode)
{
    QStringList names;
    const db::TableRef account = db::TableRef::year(yearCode, QStringLiteral("ACCOUNT"));
    for (const QString& group : partyGroups())
        names += db::selectTexts(db, account, QStringLiteral("NAME"), {db::eq(QStringLiteral("AC_GROUP"), group)})
                     .valueOr({});
    names.sort(Qt::CaseInsensitive);
    return names;
}

// This is a proposal and reserves nothing: saveReturn settles the number again through
// numberAtSave, and the return may be stored under another one.
Result<qint64> proposeNumber(QSqlDatabase db, const ReturnKind& kind, qint64 handedOver)
{
    db::Tx tx(db);
    if (!tx.ok())
        return tx.status();
    return billnumber::BILLGEON(tx, series(kind), handedOver);
}

// Builds the party's row, the return account's row and the rounding. With a net of 950.00 and a
// rounding of 0.40, the goods are 949.60: the party is debited 950.00, the account credited
// 949.60, and 0.40 is left for the rounding. For a sales return the sides are exchanged and the
// account's 949.60 debit comes first.
QList<accounts::Posting> postingsOf(const ReturnKind& kind, const OlderReturn& r, const QString& partyGroup)
{
    accounts::Posting party;
    party.date = r.date;
    party.account = r.party;
    party.group = partyGroup;
    party.docNo = r.number;
    party.numberColumn = kind.numberColumn;
    party.typeWord = kind.typeWord;
    party.party = kind.account;
    // Copied while the party's row has no amount yet; copied after the debit is set, the account's
    // row would carry both a debit and a credit.
    accounts::Posting account = party;
    account.account = kind.account;
    account.group = kind.group;
    account.party = r.party;
    // The party takes the whole-rupee net, the return account the goods to the paisa
    // (the total less the discount, with the VAT), ROUND OFF what the rounding made.
    const Footer f = r.figures().footer;
    const money::Paise net = f.net;
    const money::Paise goods = f.net - f.rounding;
    party.debit = net;
    account.credit = goods;
    // The pattern for the rounding names the return's party as its other side, as the return
    // account's row does, where the party's own row names the return account.
    accounts::Posting like = party;
    like.party = r.party;
    // Worked out as the purchase return's (the party debited), then turned over for the
    // sales return, which credits the party.
    QList<accounts::Posting> rows{party, account};
    rows << accounts::adjustmentPostings(like, {}, {}, net - goods);
    if (!kind.partyDebited)
        for (accounts::Posting& row : rows)
            std::swap(row.debit, row.credit);
    // The debited row first, as the return has always been posted.
    if (!kind.partyDebited)
        std::swap(rows[0], rows[1]);
    return rows;
}

docguard::Kind returnGuardKind(const ReturnKind& kind)
{
    // Both tables are listed because loadReturn accepts a return that has rows in either one. The
    // printed heading names the document where the kind has one, else the screen heading does.
    return {kind.printHeading.isEmpty() ? kind.heading : kind.printHeading,
            {{db::TableRef::fixed(kind.lines), Number}, {db::TableRef::fixed(kind.totals), Number}}};
}

// Rate and amount are stored in rupees and turned back into paise by loadReturn, which also orders
// the lines by SL.
db::Values lineColumns(const LineHead& head, const ReturnLine& l, const QVariant& itemCode)
{
    return {{Number, head.number},
            {QStringLiteral("BILL_DT"), head.date},
            {QStringLiteral("TIME"), head.time},
            {QStringLiteral("TBL_NO"), head.tableNo},
            {QStringLiteral("WT_NAME"), head.party},
            {QStringLiteral("SL"), l.row},
            {QStringLiteral("ICODE"), itemCode},
            {QStringLiteral("ITEM"), l.item},
            {QStringLiteral("QTY"), l.qty},
            {QStringLiteral("RATE"), l.rate.rupees()},
            {QStringLiteral("AMOUNT"), l.amount.rupees()},
            {QStringLiteral("TAX"), l.tax}};
}

// On reload loadReturn takes only the percents from these columns, and sv_amt when vatp is null;
// gross, discount and net are not read back there.
db::Values figureColumns(const Figures& f)
{
    return {{QStringLiteral("gross"), f.totals.total.rupees()},          {QStringLiteral("discp"), f.footer.discountPercent},
            {QStringLiteral("discount"), f.footer.discount.rupees()},   {QStringLiteral("sv_amt"), f.footer.vat.rupees()},
            {QStringLiteral("NET_AMOUNT"), f.footer.net.rupees()}, {QStringLiteral("vatp"), f.footer.vatPercent}};
}

// The checks that need no database come first, and each refusal returns before the step that
// writes begins. The result can differ from r.number, so the caller must go on with the number
// returned.
Result<qint64> saveReturn(db::Tx& tx, int yearCode, const ReturnKind& kind, const OlderReturn& r,
                          billnumber::LoadedFrom loaded)
{
    if (!r.date.isValid())
        return Status::refusal(DateNotCorrect, RefusedReturnDate);
    if (r.lines.isEmpty())
        return Status::refusal(NoLineToSave);
    if (const QString refused = linesRefusal(r.lines); !refused.isEmpty())
        return Status::refusal(refused);
    if (const QString refused = percentsRefusal(r.percents); !refused.isEmpty())
        return Status::refusal(refused);
    // The return posts its whole net to the party: the party is an account of the party
    // list's groups.
    const QString party = r.party.trimmed();
    const Result<bool> known = isParty(tx.db(), yearCode, party);
    if (!known)
        return known.status();
    if (!*known)
        return Status::refusal(PartyNotSelected);
    // The figures are the lines' with the return's percents.
    OlderReturn stored = r;
    // Used for the checks and the totals row. postingsOf works the figures out again from
    // `stored`, which differs from `r` only in its number, so ledger and totals agree.
    const Figures figures = r.figures();
    if (const QString refused = billRefusal({.gross = figures.totals.total,
                                             .net = figures.footer.net,
                                             .dues = figures.footer.net,
                                             .party = party,
                                             .discPercent = figures.footer.discountPercent});
        !refused.isEmpty())
        return Status::refusal(refused);
    // Each rate is guarded beside its amount, because a small quantity can hide a large rate:
    // 0.001 at 5,000,000.00 comes to only 5,000.00.
    QList<money::Paise> guarded{figures.totals.total, figures.footer.net};
    QList<double> quantities;
    for (const ReturnLine& l : r.lines) {
        guarded << l.rate << l.amount;
        quantities << l.qty;
    }
    const docguard::Kind guard = returnGuardKind(kind);
    // Has to run before the step below, which removes the rows of the return being replaced.
    if (Status s = docguard::checkReplaced(tx, guard, loaded); !s)
        return s;
    // Only a refusal gets the date's reason code. A failed read is passed on as it is, so the
    // screen does not take it for a wrong date.
    if (Status s = docguard::checkDate(tx, yearCode, guard.what, r.date); !s)
        return s.isRefusal() ? Status::refusal(s.error(), RefusedReturnDate) : s;
    if (Status s = docguard::checkFigures(guard.what, guarded); !s)
        return s;
    if (Status s = docguard::checkQuantities(guard.what, quantities); !s)
        return s;
    return db::oneStep(tx, [&](db::Tx& step) -> Result<qint64> {
        // From here on *number counts, not r.number: if 12 was proposed but is taken and 13 is
        // free, the rows, ledger and story all go under 13.
        const auto number = billnumber::numberAtSave(step, series(kind), r.number, loaded);
        if (!number)
            return number.status();
        // Opened while the replaced rows still stand; after removeRows the earlier state could no
        // longer be read from the tables.
        const auto before = story::open(step.db(), yearCode, told(kind), *number);
        if (!before)
            return before.status();
        // The replaced return's ledger rows are posted again below (accounts::repost).
        if (loaded.any()) {
            const Status removed = removeRows(step, kind, loaded.number());
            if (!removed)
                return removed;
        }
        // postingsOf takes its docNo from the return, so the settled number has to be in `stored`
        // before the posting.
        stored.number = *number;
        const Status rows = writeRows(step, kind, stored, figures, *number);
        if (!rows)
            return rows;
        // The return account may not exist in this year yet, so it is provided for before the
        // posting names it. The party needs no such step, since isParty has already found it.
        const Status account = accounts::ensureAccount(step, yearCode, kind.account, kind.group);
        if (!account)
            return account;
        const auto group = groupOf(step.db(), yearCode, r.party);
        if (!group)
            return group.status();
        // A change on a later day than the return's rows posts its difference on its day.
        const Status posted =
            accounts::repost(step, yearCode, {kind.numberColumn, *number, kind.typeWord}, postingsOf(kind, stored, *group));
        if (!posted)
            return posted;
        // Comes after the new rows are written, so that the story closes on the return as it is
        // now stored.
        if (Status s = story::close(step, yearCode, told(kind), *number, *before, story::Act::Saved); !s)
            return s;
        return *number;
    });
}

Status deleteReturn(db::Tx& tx, int yearCode, const ReturnKind& kind, qint64 number)
{
    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        const auto before = story::open(step.db(), yearCode, told(kind), number);
        if (!before)
            return before.status();
        const Status rows = removeRows(step, kind, number);
        // One test covers two endings: a failure, and a success with 0 rows. Both leave before the
        // ledger, the number and the story's close.
        if (!rows || rows.rows() == 0)
            return rows;
        // Its own day keeps its rows; the delete's day takes them out, and the number
        // stays the deleted return's.
        const Status reversed = accounts::reversePosted(
            step, yearCode, {kind.numberColumn, number, kind.typeWord},
            accounts::reversalFor(accounts::LaterAct::Delete, kind.typeWord, number));
        if (!reversed)
            return reversed;
        if (Status s = billnumber::retire(step, series(kind), number); !s)
            return s;
        if (Status s = story::close(step, yearCode, told(kind), number, *before, story::Act::Deleted); !s)
            return s;
        // Hands back the count from removeRows, not the outcome of the last step.
        return rows;
    });
}

Result<std::optional<OlderReturn>> loadReturn(QSqlDatabase db, const ReturnKind& kind, qint64 number)
{
    const auto head = db::selectFirst(db, db::TableRef::fixed(kind.totals), {{}, {db::eq(Number, number)}});
    if (!head)
        return head.status();
    const auto lines =
        db::select(db, db::TableRef::fixed(kind.lines), {{}, {db::eq(Number, number)}, {QStringLiteral("SL")}});
    if (!lines)
        return lines.status();
    // Either half is enough for a return to exist; only when both tables have no row for the
    // number is the answer empty.
    if (!*head && lines->isEmpty())
        return std::optional<OlderReturn>();
    OlderReturn r;
    r.number = number;
    for (const QSqlRecord& l : *lines) {
        r.lines << ReturnLine{l.value(QStringLiteral("SL")).toInt(),
                              l.value(QStringLiteral("ITEM")).toString(),
                              l.value(QStringLiteral("QTY")).toDouble(),
                              money::Paise::fromRupees(l.value(QStringLiteral("RATE")).toDouble()),
                              money::Paise::fromRupees(l.value(QStringLiteral("AMOUNT")).toDouble()),
                              l.value(QStringLiteral("TAX")).toDouble()};
    }
    // first() needs a non-empty list, which the test above guarantees whenever the totals row is
    // missing.
    const QSqlRecord& h = *head ? **head : lines->first();
    r.date = QDate::fromString(h.value(QStringLiteral("BILL_DT")).toString(), Qt::ISODate);
    r.time = QTime::fromString(h.value(QStringLiteral("TIME")).toString(), QStringLiteral("hh:mm:ss"));
    r.party = h.value(QStringLiteral("WT_NAME")).toString();
    r.tableNo = h.value(QStringLiteral("TBL_NO")).toInt();
    // The stored percents come back; every figure is worked out again from the lines.
    if (*head) {
        // Without a totals row the percents keep their defaults. The lines must already be read
        // here, because the taxable total for an underived VAT percent comes from them.
        r.percents.discount = h.value(QStringLiteral("discp")).toDouble();
        r.percents.vat = storedVatPercent(h, TOTCAL(r.lines).taxable);
    }
    return std::optional<OlderReturn>(r);
}

} // namespace trading::older
