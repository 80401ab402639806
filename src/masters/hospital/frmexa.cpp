/*
 * Sets up a master form for departments: a configuration gives captions, places and messages, and
 * the constructor adds the marks and group boxes and binds the form to the department store. A
 * lookup by code or a search pick fills the boxes; gather turns them back into a Department, which
 * the save and update bindings write. checkFields fills in defaults on screen, so it has to run
 * before gather for them to reach the row.
 */
#include "masters/hospital/frmexa.h"

#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "core/numtext.h"
#include "masters/hospital/department_store.h"
#include "masters/trading/item_store.h"
#include "masters/search_store.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

MasterForm::Config departmentConfig()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("DEPT. MASTER");
    c.findTag = CallerTag::FRMEXA;
    c.codeLabel = QStringLiteral("DEPT CODE");
    c.nameLabel = QStringLiteral("DEPT NAME");
    c.label1 = {480, 360, 1695, 255};
    c.code = {2280, 360, 852, 288};
    c.label2 = {480, 960, 1815, 255};
    c.name = {2280, 960, 3132, 288};
    c.frame = {1800, 1680, 4452, 732};
    c.activeSize = {7000, 7000};
    c.emptyCodeMessage = QStringLiteral("Waiter Code is Empty");
    c.emptyNameMessage = QStringLiteral("Waiter Name is Empty");
    c.nameRefusal = masters::departmentNameRefusal;
    c.escapeQuits = false;
    c.buttonFocusColours = false;
    c.buttonColour = QColor(255, 224, 192);
    c.tabOrder = {"TXTCODE", "TXTNAME", "TXTMARKS", "TXTPRY", "TXTEXUND", "List2",
                  "Command1", "Command2", "Command3", "Command4", "Command5"};
    return c;
}

} // namespace

FRMEXA::FRMEXA() : MasterForm(Name, departmentConfig())
{
    // TOTAL MARKS is the most marks of an exam of the report card (a 50-mark test): it
    // stands under the name and is typed there.
    Label3 = addLabel(this, "Label3", QStringLiteral("TOTAL MARKS"), {480, 1320, 1815, 255});
    TXTMARKS = addBox(this, "TXTMARKS", {2280, 1320, 852, 288});
    cellreader::readsNumber(TXTMARKS, QStringLiteral("TOTAL MARKS"), cellreader::Typed::Factor);
    Label4 = addLabel(this, "Label4", QStringLiteral("PRIMARY GROUP"), {});
    TXTPRY = addBox(this, "TXTPRY", {});
    cellreader::marksText(TXTPRY, cellreader::Plain::Choice);
    LBLUGP = addLabel(this, "LBLUGP", QStringLiteral("UNDER GROUP"), {});
    TXTEXUND = addBox(this, "TXTEXUND", {});
    cellreader::marksText(TXTEXUND, cellreader::Plain::Choice);
    List2 = controls::list(this, "List2", {}, QFont());
    // Hidden boxes still take part: showCode and fillFields put the stored groups into them and
    // gather reads them back, so an update keeps groups the user can't see.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, TXTPRY, LBLUGP, TXTEXUND, List2})
        w->hide();

    using masters::Department;
    MasterBinding<Department> b;
    // A code or marks text that cannot be read comes back as a failed status, so no half-filled
    // Department reaches the store.
    b.gather = [this]() -> Result<Department> {
        const Result<qint64> number = masters::parseCode(cellreader::readText(TXTCODE));
        if (!number)
            return number.status();
        // Left empty, the marks box holds no marks.
        const cellreader::Reading m = cellreader::boxReading(TXTMARKS);
        if (!m.ok())
            return Status::failure(m.refusal);
        // Marks are narrowed to single precision, as they are wherever the box is filled: 33.3
        // goes on as about 33.2999992, which singleText is given as a float again.
        const double marks = static_cast<float>(*m.figure());
        return Department{*number, cellreader::readText(TXTNAME), marks, cellreader::readText(TXTPRY),
                          cellreader::readText(TXTEXUND)};
    };
    b.save = [this](db::Tx& tx, const Department& d) -> Result<MasterWritten> {
        const Result<masters::Saved> saved = masters::saveDepartment(tx, d, numberingOf(d.number));
        if (!saved)
            return saved.status();
        return MasterWritten::of(saved->rows, saved->nameExists);
    };
    b.update = masters::updateDepartment;
    b.remove = [](db::Tx& tx, const Department& d) { return masters::deleteDepartment(tx, d.number); };
    // Three outcomes are kept apart: a failed read returns its status, an unknown code returns
    // false with the boxes untouched, and a department found fills them and returns true.
    b.showCode = [this](QSqlDatabase db, qint64 number) -> Result<bool> {
        const Result<std::optional<Department>> d = masters::departmentByNo(db, number);
        if (!d)
            return d.status();
        if (!*d)
            return false;
        TXTNAME->setText((*d)->name);
        TXTMARKS->setText(numtext::singleText(static_cast<float>((*d)->marks)));
        TXTPRY->setText((*d)->primary);
        TXTEXUND->setText((*d)->under);
        return true;
    };
    b.nextCode = masters::nextDepartmentNo;
    b.FILLFIELDS = [this](const masters::search::Found& f) { fillFields(f); };
    b.CLEAR_FIELDS = [this] { clearFields(); };
    b.CLEAR_FIELDS1 = [this] { clearName(); };
    b.CHECK_FIELDS = [this] { return checkFields(); };
    bind(std::move(b));
}

void FRMEXA::wireKeys()
{
    // Enter goes from the marks straight to Command1, since the group boxes are hidden and cannot
    // take the focus.
    chainKeys({TXTCODE, TXTNAME, TXTMARKS, Command1});
    buttonKeys();
}

void FRMEXA::fillFields(const masters::search::Found& f)
{
    TXTCODE->setText(f.code);
    TXTNAME->setText(f.name);
    TXTMARKS->setText(numtext::singleText(static_cast<float>(f.num1)));
    TXTPRY->setText(f.text3);
    TXTEXUND->setText(f.text4);
}

// The group boxes keep their text: a department saved next takes them over.
void FRMEXA::clearFields()
{
    TXTCODE->clear();
    clearName();
}

void FRMEXA::clearName()
{
    // The code stays, so this also serves when only the rest must go. Marks restart at "0", not
    // empty.
    TXTNAME->clear();
    TXTMARKS->setText(QStringLiteral("0"));
}

int FRMEXA::checkFields()
{
    // Here -1 means passed and 0 means stop.
    if (checkCodeAndName() != -1)
        return 0;
    // Only a readable negative is replaced: "-5" becomes "0", while "abc" stays for gather to
    // judge.
    if (const Result<double> m = masters::parseNumber(TXTMARKS->text()); m && *m < 0)
        TXTMARKS->setText(QStringLiteral("0"));
    // Only empty boxes get a default, so groups brought in by a load are kept.
    if (TXTPRY->text().isEmpty())
        TXTPRY->setText(QStringLiteral("Y"));
    if (TXTEXUND->text().isEmpty())
        TXTEXUND->setText(QStringLiteral(" "));
    return -1;
}
