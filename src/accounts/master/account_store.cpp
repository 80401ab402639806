#include "accounts/master/account_store.h"

#include "core/numtext.h"
#include "db/sql.h"
#include "users/rights.h"

namespace accounts {

namespace {

db::TableRef accountTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")); }

// Where a bill table keeps the party's lines; nullptr where it has no such column.
struct PartyColumns
{
    const char* table;
    const char* name;
    const char *add1, *add2, *add3, *add4, *tel, *fax, *mobile, *email, *lst, *cst, *tin;
};

// The purchase lines name the party's lines as the account does. The OPD bill lines
// and the GST return lines keep address lines 1 to 3 in DFNAME, DAD1 and DAD3 and have
// no fourth line; the OPD lines keep the mobile in D_MOB and carry no phone, print
// name, mail, CST or TIN.
constexpr PartyColumns partyTables[] = {
    {"SALES", "WT_NAME", "DFNAME", "DAD1", "DAD3", nullptr, nullptr, nullptr, "D_MOB", nullptr, "LST", nullptr,
     nullptr},
    {"PURCHASE", "WT_NAME", "ADD1", "ADD2", "ADD3", "ADD4", "PH", "FAX", "MOB", "EMAIL", "LST", "CST", "TIN"},
    {"SRR", "WT_NAME", "DFNAME", "DAD1", "DAD3", nullptr, "TEL", "FAX", "MOBILE", "EMAIL", "LST", "CST", "TIN"},
    {"PRR", "WT_NAME", "DFNAME", "DAD1", "DAD3", nullptr, "TEL", "FAX", "MOBILE", "EMAIL", "LST", "CST", "TIN"},
};

// Tables whose rows name an account in one column and carry nothing else of it. The
// receipts against bills name the paying account in WT_NAME, the receipt voucher in
// ac_NAME: both are the receipt's account.
constexpr std::pair<const char*, const char*> nameColumns[] = {
    {"PAYMENT", "ac_NAME"}, {"RECEIVE", "ac_NAME"}, {"RECEIVE", "WT_NAME"}, {"JOURNAL", "ac_NAME"},
    {"CONTRA", "ac_NAME"},  {"LEDGER", "NAME"},     {"LEDGER", "ac_name1"},
};

db::Values partyValues(const PartyColumns& c, const Account& a)
{
    const std::pair<const char*, const QString*> lines[] = {
        {c.add1, &a.ADD1}, {c.add2, &a.ADD2}, {c.add3, &a.ADD3},     {c.add4, &a.ADD4},
        {c.tel, &a.TEL},   {c.fax, &a.FAX},   {c.mobile, &a.MOBILE}, {c.email, &a.EMAIL},
        {c.lst, &a.LST},   {c.cst, &a.CST},   {c.tin, &a.TIN},
    };
    // The name always; a line only where the account holds one. The bill keeps its own
    // mobile and address where the account has none (a patient's account is stored
    // with blank lines), so a rename never blanks what the bill recorded.
    db::Values v{{QLatin1String(c.name), a.NAME}};
    for (const auto& [column, value] : lines)
        if (column && !value->trimmed().isEmpty())
            v.append({QLatin1String(column), *value});
    return v;
}

} // namespace

Result<QStringList> groupNames(QSqlDatabase db)
{
    return db::selectTexts(db, db::TableRef::fixed(QStringLiteral("GP")), QStringLiteral("NAME"));
}

Result<std::optional<Group>> findGroup(QSqlDatabase db, const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("GP")),
                                     {{QStringLiteral("NAME"), QStringLiteral("A_GROUP")},
                                      {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<Group>();
    return std::optional<Group>(Group{(*row)->value(0).toString(), (*row)->value(1).toString()});
}

Result<QStringList> accountNames(QSqlDatabase db, int yearCode)
{
    const auto rows = db::select(db, accountTable(yearCode), {{QStringLiteral("NAME")}, {}, {QStringLiteral("NAME")}});
    if (!rows)
        return rows.status();
    QStringList names;
    for (const QSqlRecord& r : *rows)
        if (!r.isNull(0))
            names << r.value(0).toString();
    return names;
}

Result<std::optional<Account>> findAccount(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, accountTable(yearCode), {{}, {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<Account>();
    return std::optional<Account>(fromRecord(**row));
}

Result<deletewords::Named> accountNamed(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto found = findAccount(db, yearCode, name.trimmed());
    if (!found)
        return found.status();
    deletewords::Named named;
    named.document = QStringLiteral("ACCOUNT ") + name.trimmed();
    if (!found->has_value())
        return named;
    const Account& a = **found;
    if (!a.AC_GROUP.trimmed().isEmpty())
        named.note = QStringLiteral("\nGROUP ") + a.AC_GROUP.trimmed();
    if (a.OP_BAL.value && a.OP_BAL.value->isPositive()) {
        const QString side = a.ADC.trimmed().toUpper();
        named.note += QStringLiteral("\nOPENING BALANCE %1 %2")
                          .arg(numtext::moneyText(*a.OP_BAL.value),
                               side == QLatin1String("D")   ? QStringLiteral("DR")
                               : side == QLatin1String("C") ? QStringLiteral("CR")
                                                            : side);
    }
    return named;
}

Status saveAccount(db::Tx& tx, int yearCode, const Account& account, const QString& oldName)
{
    if (!tx.ok())
        return tx.status();
    if (const QString refusal = openingBalanceRefusal(account.OP_BAL); !refusal.isEmpty())
        return Status::refusal(refusal, RefusedOpeningBalance);
    return db::oneStep(tx, [&](db::Tx& work) -> Status {
        const db::TableRef table = accountTable(yearCode);
        // Names compare without regard to letter case, as every reader finds them: the
        // opened account may change the case of its own name, never take another's.
        const bool sameAccount = !oldName.isEmpty() && oldName.compare(account.NAME, Qt::CaseInsensitive) == 0;
        if (!sameAccount) {
            const auto taken = findAccount(tx.db(), yearCode, account.NAME);
            if (!taken)
                return taken.status();
            if (taken->has_value())
                return Status::refusal(NameTaken, RefusedName);
        }
        if (!oldName.isEmpty()) {
            const Status removed = db::remove(work, table, {db::eq(QStringLiteral("NAME"), oldName)});
            if (!removed)
                return removed;
        }
        const Status added = db::insert(work, table, rowValues(account));
        if (!added)
            return added;
        if (!oldName.isEmpty()) {
            const Status carried = carryRename(work, yearCode, oldName, account);
            if (!carried)
                return carried;
        }
        return Status::success(added.rows());
    });
}

Status carryRename(db::Tx& tx, int yearCode, const QString& oldName, const Account& account)
{
    int rows = 0;
    for (const PartyColumns& c : partyTables) {
        const Status s = db::update(tx, db::TableRef::year(yearCode, QLatin1String(c.table)), partyValues(c, account),
                                    {db::eq(QLatin1String(c.name), oldName)});
        if (!s)
            return s;
        rows += s.rows();
    }
    for (const auto& [tableName, column] : nameColumns) {
        const Status s = db::update(tx, db::TableRef::year(yearCode, QLatin1String(tableName)),
                                    {{QLatin1String(column), account.NAME}}, {db::eq(QLatin1String(column), oldName)});
        if (!s)
            return s;
        rows += s.rows();
    }
    return Status::success(rows);
}

Result<bool> hasPostings(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto posting = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("LEDGER")),
                                         {{QStringLiteral("NAME")}, {db::eq(QStringLiteral("NAME"), name)}, {}, 1});
    if (!posting)
        return posting.status();
    return posting->has_value();
}

Status deleteAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType,
                     const QString& userName)
{
    if (!tx.ok())
        return tx.status();
    if (const Status may = rights::check(userName, rights::Step::DeleteAccount); !may)
        return may;
    const auto posted = hasPostings(tx.db(), yearCode, name);
    if (!posted)
        return posted.status();
    if (*posted)
        return Status::refusal(HasPostings);
    return db::remove(tx, accountTable(yearCode),
                      {db::eq(QStringLiteral("NAME"), name), db::eq(QStringLiteral("ENTRY_TY"), entryType)});
}

} // namespace accounts
