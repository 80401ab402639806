/*
 * Converts an account between its typed form, its stored row and its display texts, and decides
 * whether the opening balance may be saved. The balance travels as a Taken value that holds the
 * typed text, the amount if one was read, and a refusal. The methods here only transform or judge
 * what they are given; they write nothing to the database.
 */
#include "accounts/master/account.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

namespace accounts {

namespace {

// Null and empty strings both become a single space, while text that is already only spaces is
// left as it is.
QString blankWhenEmpty(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

} // namespace

// The account is taken by value, so the caller's own copy keeps its empty fields. NAME, AC_GROUP,
// ADC and ENTRY_TY are passed through unchanged.
Account inStoredForm(Account a)
{
    a.CODE = blankWhenEmpty(a.CODE);
    // An empty opening balance is 0, shown so; a text that is no amount, or one below 0,
    // stays as typed for the save to refuse by name, as Enter in its box does.
    if (a.OP_BAL.ok() && a.OP_BAL.typed.trimmed().isEmpty())
        a.OP_BAL.typed.clear();
    // The pointers refer to fields of the local copy, so assigning through them changes the
    // account returned below.
    for (QString* s : {&a.ADD1, &a.ADD2, &a.ADD3, &a.ADD4, &a.TEL, &a.FAX, &a.MOBILE, &a.EMAIL, &a.CP, &a.IT_PAN,
                       &a.LST, &a.CST, &a.TIN})
        *s = blankWhenEmpty(*s);
    return a;
}

namespace {

// One shared name makes the reading and every refusal call the box the same thing.
const QString OpeningBalanceBox = QStringLiteral("OPENING BALANCE");

} // namespace

cellreader::Taken<money::Paise> openingBalanceTyped(const QString& text)
{
    // The box's own reading: what Enter in it refuses, the save refuses by the same rule.
    return cellreader::takenMoney(cellreader::read(text, OpeningBalanceBox), OpeningBalanceBox);
}

// Returns the first reason to refuse the balance, or an empty string when it can be saved. A
// refusal from the reading itself comes first, and the test for a missing value has to precede the
// sign and size tests, which dereference it.
QString openingBalanceRefusal(const cellreader::Taken<money::Paise>& balance)
{
    if (!balance.refusal.isEmpty())
        return balance.refusal;
    if (!balance.value)
        return money::refusal(OpeningBalanceBox, balance.typed);
    if (balance.value->isNegative())
        return money::belowZeroRefusal(OpeningBalanceBox, openingBalanceText(balance));
    if (!balance.value->fits())
        return money::refusal(OpeningBalanceBox, openingBalanceText(balance));
    return {};
}

QString openingBalanceText(const cellreader::Taken<money::Paise>& balance)
{
    // Typed text wins, so the user sees their own wording again, even one that was refused. The
    // amount is formatted only when the typed text is blank and a value exists.
    if (!balance.typed.trimmed().isEmpty() || !balance.value)
        return balance.typed;
    return money::plainText(*balance.value);
}

db::Values rowValues(const Account& a)
{
    // A balance without a value is written as 0 here, so openingBalanceRefusal has to be consulted
    // before these values are stored.
    return {
        {QStringLiteral("NAME"), a.NAME},
        {QStringLiteral("CODE"), a.CODE},
        {QStringLiteral("AC_GROUP"), a.AC_GROUP},
        {QStringLiteral("OP_BAL"), a.OP_BAL.value.value_or(money::Paise()).rupees()},
        {QStringLiteral("ADC"), a.ADC},
        {QStringLiteral("ADD1"), a.ADD1},
        {QStringLiteral("ADD2"), a.ADD2},
        {QStringLiteral("ADD3"), a.ADD3},
        {QStringLiteral("ADD4"), a.ADD4},
        {QStringLiteral("TEL"), a.TEL},
        {QStringLiteral("FAX"), a.FAX},
        {QStringLiteral("MOBILE"), a.MOBILE},
        {QStringLiteral("EMAIL"), a.EMAIL},
        {QStringLiteral("CP"), a.CP},
        {QStringLiteral("IT_PAN"), a.IT_PAN},
        {QStringLiteral("LST"), a.LST},
        {QStringLiteral("CST"), a.CST},
        {QStringLiteral("TIN"), a.TIN},
        {QStringLiteral("ENTRY_TY"), a.ENTRY_TY}};
}

// Reads back the same columns that rowValues writes, by name, so their order in the query does not
// matter. A new column has to be added in both methods.
Account fromRecord(const QSqlRecord& r)
{
    auto text = [&r](const char* column) { return r.value(QLatin1String(column)).toString(); };
    Account a;
    a.NAME = text("NAME");
    a.CODE = text("CODE");
    a.AC_GROUP = text("AC_GROUP");
    // The column holds rupees, so the figure is turned into paise here, the reverse of the
    // rupees() call in rowValues.
    a.OP_BAL = cellreader::Taken<money::Paise>::of(money::Paise::fromRupees(r.value(QStringLiteral("OP_BAL")).toDouble()));
    a.ADC = text("ADC");
    a.ADD1 = text("ADD1");
    a.ADD2 = text("ADD2");
    a.ADD3 = text("ADD3");
    a.ADD4 = text("ADD4");
    a.TEL = text("TEL");
    a.FAX = text("FAX");
    a.MOBILE = text("MOBILE");
    a.EMAIL = text("EMAIL");
    a.CP = text("CP");
    a.IT_PAN = text("IT_PAN");
    a.LST = text("LST");
    a.CST = text("CST");
    a.TIN = text("TIN");
    a.ENTRY_TY = text("ENTRY_TY");
    return a;
}

} // namespace accounts
