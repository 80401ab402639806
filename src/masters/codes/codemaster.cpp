/*
 * Supplies the configurations of three code-and-name masters and one shared constructor that ties
 * them to the master store. A form looks up its row by its name, hands the configuration to the
 * MasterForm template and keeps the table. The bound functions then carry the work: gather turns
 * the boxes into a CodeName, and save, update and remove pass it to the store with the caller's
 * transaction. They ask for the working year on each call, so a change of year needs no rebinding.
 */
#include "masters/codes/codemaster.h"

#include "common/form/keys/callertag.h"
#include "common/grid/cellreader.h"
#include "masters/codes/master_tables.h"

#include <QLineEdit>
#include <cstring>

namespace {

MasterForm::Config chargeCategories()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("CHARGE MASTER");
    c.findTag = CallerTag::FRMFCAT;
    c.nameLabel = QStringLiteral("CHARGE CATEGORY");
    c.codeVisible = false;
    c.label1 = {480, 480, 2055, 255};
    c.code = {2760, 480, 852, 288};
    c.label2 = {480, 1080, 1935, 255};
    c.name = {2760, 1080, 3132, 288};
    // An empty name is saved as one blank.
    c.emptyCodeMessage = QStringLiteral("Table No is Empty");
    c.duplicateMessage = QStringLiteral("BRAND NAME ALREADY EXSIST");
    c.escapeOnDelete = true;
    c.tabOrder = {"TXTCODE", "TXTNAME", "Command5", "Command4", "Command3", "Command2", "Command1"};
    return c;
}

// The caste and payment type masters refuse an empty name and put the focus back in
// the name box after a duplicate.
MasterForm::Config refusingEmptyNames(MasterForm::Config c)
{
    // These settings are applied last and replace whatever the caller put in the same fields;
    // caption, labels, places and the duplicate message stay the caller's.
    c.emptyCodeMessage = QStringLiteral("Waiter Code is Empty");
    c.emptyNameMessage = QStringLiteral("Waiter Name is Empty");
    c.focusNameAfterDuplicate = true;
    c.escapeOnDelete = true;
    c.frame = {1680, 1560, 4452, 732};
    c.tabOrder = {"TXTCODE", "TXTNAME", "Command1", "Command2", "Command3", "Command4", "Command5"};
    return c;
}

MasterForm::Config casteCategories()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("CAST DETAILS ENTRY");
    c.findTag = CallerTag::FRMCAT;
    c.codeLabel = QStringLiteral("CAST CODE");
    c.nameLabel = QStringLiteral("CAST CATEGORY");
    c.codeVisible = false;
    c.label1 = {480, 360, 1695, 255};
    c.code = {2760, 360, 852, 288};
    c.label2 = {480, 960, 2175, 255};
    c.name = {2760, 960, 3132, 288};
    // Esc asks to quit here as in the other two members.
    c.duplicateMessage = QStringLiteral("SALE TYPE ALREADY EXSIST");
    return refusingEmptyNames(c);
}

// Sets neither codeVisible nor codeLabel, so both keep the template's defaults, while the other
// two members hide the code box.
MasterForm::Config paymentTypes()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("PAYMENT TYPE MASTER");
    c.findTag = CallerTag::FRMUNM;
    c.nameLabel = QStringLiteral("PAYMENT TYPE");
    c.label1 = {240, 360, 1695, 255};
    c.code = {2520, 360, 852, 288};
    c.label2 = {240, 960, 2055, 255};
    c.name = {2520, 960, 3132, 288};
    c.duplicateMessage = QStringLiteral("UNIT NAME ALREADY EXSIST");
    return refusingEmptyNames(c);
}

} // namespace

std::span<const CodeMaster::Member> CodeMaster::members()
{
    // Built once, on the first call, and kept until the program ends, so the span and the
    // references member() returns stay valid.
    static const Member all[] = {
        {FRMFC::Name, masters::chargeCategoryTable(), chargeCategories()},
        {FRMCC::Name, masters::casteTable(), casteCategories()},
        {frmuna::Name, masters::paymentTypeTable(), paymentTypes()},
    };
    return all;
}

// Being static, it can be called while a form is still building the argument for its base
// constructor.
const CodeMaster::Member& CodeMaster::member(const char* form)
{
    // The names are compared as text, not as pointers, so letter case counts.
    for (const Member& m : members())
        if (std::strcmp(m.form, form) == 0)
            return m;
    // Reaching this point is undefined behaviour: a new form needs its row in members() before its
    // constructor calls member(Name).
    Q_UNREACHABLE();
}

CodeMaster::CodeMaster(const Member& member) : MasterForm(member.form, member.config), m_table(member.table)
{
    using masters::CodeName;
    MasterBinding<CodeName> b;
    // The code is parsed before a CodeName exists, so save, update and remove get a whole number
    // within range. With the label "CAST CODE" and the text "abc" the failure reads: :CAST CODE
    // "abc" is not a whole number.
    b.gather = [this]() -> Result<CodeName> {
        const Result<qint64> code = masters::parseCode(cellreader::readText(TXTCODE));
        if (!code)
            return Result<CodeName>::failure(QStringLiteral(":") + config().codeLabel + QLatin1Char(' ') + code.error());
        return CodeName{*code, cellreader::readText(TXTNAME)};
    };
    // The year is the one worked in when the button is pressed.
    b.save = [this](db::Tx& tx, const CodeName& r) -> Result<MasterWritten> {
        // The name goes in twice: once as the column's value and once as the name to refuse when
        // the table has it already. numberingOf decides whether a taken code may be replaced.
        const Result<masters::Saved> saved =
            masters::insertCoded(tx, m_table, yearCode(), r.code, numberingOf(r.code), {{m_table.nameColumn, r.name}},
                                 r.name);
        if (!saved)
            return saved.status();
        // A duplicate name is not a failure status: it arrives here as nameExists with 0 rows.
        return MasterWritten::of(saved->rows, saved->nameExists);
    };
    // Only the name column is set; the code picks the rows and is never changed.
    b.update = [this](db::Tx& tx, const CodeName& r) {
        return masters::updateByCode(tx, m_table, yearCode(), r.code, {{m_table.nameColumn, r.name}}, r.name);
    };
    b.remove = [this](db::Tx& tx, const CodeName& r) {
        return masters::deleteByCode(tx, m_table, yearCode(), r.code);
    };
    b.nameOf = [this](QSqlDatabase db, qint64 code) { return masters::nameByCode(db, m_table, yearCode(), code); };
    // A proposal only: it runs outside a transaction, so the code may be taken by the time of the
    // save.
    b.nextCode = [this](QSqlDatabase db) { return masters::nextCode(db, m_table, yearCode()); };
    bind(std::move(b));
}
