#include "masters/hospital/frmfna.h"

#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "platform/forms/wholefigure.h"
#include "masters/hospital/department_store.h"
#include "masters/trading/item_store.h"
#include "masters/search_store.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString PriceCaption = QStringLiteral("CHARGE/PRICE");

const QString EmptyPrimaryGroup = QStringLiteral("PRIMARY GROUP Iss Empty\nTYPE Y, OR N FOR A CHARGE OF A DEPARTMENT");

MasterForm::Config chargeConfig()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("CHARGE MASTER");
    c.findTag = CallerTag::FRMFNA;
    // Label1 captions the price box here; the code box has a caption of its own.
    c.codeLabel = QStringLiteral("CHARGE/PRICE");
    c.codeWhat = QStringLiteral("CODE");
    c.nameLabel = QStringLiteral("CHARGE NAME");
    c.label1 = {480, 1440, 1815, 255};
    c.code = {2280, 300, 852, 405};
    c.label2 = {480, 800, 1815, 255};
    c.name = {2280, 800, 3132, 405};
    c.frame = {2160, 4920, 4452, 732};
    c.activeSize = {7000, 7000};
    c.emptyNameMessage = QStringLiteral("Waiter Name is Empty");
    c.duplicateMessage = QStringLiteral("CHARGES ALREADY EXSIST");
    c.savedMessage = QStringLiteral("CHARGE %1 SAVED");
    c.escapeOnDelete = true;
    // A charge is typed from its code, the first and every next one alike.
    c.nextEntryAtCode = true;
    c.tabOrder = {"TXTCODE", "TXTNAME", "TXT_PR", "TXTPRY", "TXTEXUND", "List2", "Command1",
                  "Command2", "Command5", "Command4", "Command3", "TXT_DP_CODE"};
    return c;
}

} // namespace

FRMFNA::FRMFNA() : MasterForm(Name, chargeConfig())
{
    Label3 = addLabel(this, "Label3", QStringLiteral("CODE"), {480, 430, 1695, 255});
    TXT_PR = addBox(this, "TXT_PR", {2280, 1320, 1455, 405});
    cellreader::readsNumber(TXT_PR, PriceCaption);
    controls::holdsWhole(TXT_PR, QLatin1String(controls::LongestAmount));
    wholefigure::marksMoney(TXT_PR);
    Label4 = addLabel(this, "Label4", QStringLiteral("PRIMARY GROUP"), {480, 1920, 1695, 255});
    TXTPRY = addBox(this, "TXTPRY", {2280, 1800, 375, 405});
    cellreader::marksText(TXTPRY, cellreader::Plain::Choice);
    TXT_DP_CODE = addBox(this, "TXT_DP_CODE", {3360, 1800, 375, 405});
    cellreader::marksText(TXT_DP_CODE, cellreader::Plain::Code);
    LBLUGP = addLabel(this, "LBLUGP", QStringLiteral("UNDER GROUP"), {480, 2400, 1695, 255});
    TXTEXUND = addBox(this, "TXTEXUND", {2280, 2280, 3375, 405});
    cellreader::marksText(TXTEXUND, cellreader::Plain::Choice);
    List2 = controls::list(this, "List2", {2280, 2760, 3375, 1860}, controls::sansSerif(12), QColor(255, 192, 255));
    List2->raise();
    // The name as the clerk last typed it, to tell it from one a load or a pick put there.
    connect(TXTNAME, &QLineEdit::textEdited, this, [this](const QString& text) { m_typedName = text; });

    using masters::Charge;
    MasterBinding<Charge> b;
    b.gather = [this] { return charge(); };
    b.save = [this](db::Tx& tx, const Charge& c) -> Result<MasterWritten> {
        const Result<masters::Saved> saved = masters::saveCharge(tx, yearCode(), c, numberingOf(c.code));
        if (!saved)
            return saved.status();
        return MasterWritten::of(saved->rows, saved->nameExists);
    };
    b.nameOf = [this](QSqlDatabase db, qint64 code) { return masters::chargeName(db, yearCode(), code); };
    b.nextCode = [this](QSqlDatabase db) { return masters::nextChargeCode(db, yearCode()); };
    b.FILLFIELDS = [this](const masters::search::Found& f) { fillFields(f); };
    b.CLEAR_FIELDS = [this] { clearFields(); };
    b.CLEAR_FIELDS1 = [this] { codeWithoutCharge(); };
    b.CHECK_FIELDS = [this] { return checkFields(); };
    bind(std::move(b));
}

void FRMFNA::onLoad()
{
    LBLUGP->hide();
    TXTEXUND->hide();
    // The departments are listed once, when the form opens; a table that cannot be read
    // lists none, and the department code can still be typed.
    List2->clear();
    List2->addItems(masters::departments(database()).valueOr({}));
    List2->hide();
    BILLGEON();
}

void FRMFNA::wireKeys()
{
    const auto quit = [this] { ES_CALL2(); };
    events::onEnter(TXTCODE, [this] { TXTNAME->setFocus(); });
    events::onEnter(TXTNAME, [this] {
        TXT_PR->setFocus();
        TXT_PR->selectAll();
    });
    events::onEnter(TXT_PR, [this] { TXTPRY->setFocus(); });
    events::onEnter(TXTPRY, [this] { primaryGroupEnter(); });
    events::onEscape({TXTCODE, TXTNAME, TXT_PR, TXTPRY, TXT_DP_CODE, List2}, quit);

    // The department picker: typing selects the first department that begins with the
    // typed text; Enter on the empty box opens the list once, then takes the selected
    // department, as Enter in the list does. The box keeps its colour.
    PickList::Options o;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.enterWhitens = false;
    o.typedWhitens = false;
    o.enter = [this] { takeDepartment(); };
    o.take = [this] { takeDepartment(); };
    m_departments = new PickList(TXTEXUND, List2, o);
    // After the pick's own: one Esc over the list closes it alone, the next asks to quit.
    events::onEscape(TXTEXUND, [this] { departmentEscape(); });
    events::onLostFocusCheck(TXTEXUND, [this] {
        // Into the list, or out by DELETE, EXIT or FIND, which store no department.
        const QWidget* to = QApplication::focusWidget();
        if (to == List2 || to == Command3 || to == Command4 || to == Command5)
            return true;
        return departmentTaken();
    });
    buttonKeys();
}

bool FRMFNA::departmentTaken()
{
    const QString typed = TXTEXUND->text().trimmed();
    if (TXTPRY->text() != QStringLiteral("N") || typed.isEmpty())
        return true;
    int found = -1;
    for (int i = 0; i < List2->count() && found < 0; ++i)
        if (List2->item(i)->text().compare(typed, Qt::CaseInsensitive) == 0)
            found = i;
    if (found < 0)
        found = firstStartingWith(List2, typed);
    const auto department = found < 0 ? Result<std::optional<masters::Department>>(std::nullopt)
                                       : masters::departmentByName(database(), List2->item(found)->text());
    if (!department || !*department) {
        List2->hide();
        MessageBox::show(masters::departmentNotFound(typed));
        TXTEXUND->setFocus();
        return false;
    }
    if (TXTEXUND->text() != (*department)->name)
        m_departments->setText((*department)->name);
    TXT_DP_CODE->setText(QString::number((*department)->number));
    return true;
}

void FRMFNA::primaryGroupEnter()
{
    // An empty primary group is what SAVE would refuse: Enter says so here and stays,
    // so that the chain never passes the box on its way to SAVE.
    if (TXTPRY->text().isEmpty()) {
        MessageBox::show(EmptyPrimaryGroup);
        TXTPRY->setFocus();
        return;
    }
    // Only a capital N, alone, asks for a department.
    if (TXTPRY->text() != QStringLiteral("N")) {
        Command1->setFocus();
        return;
    }
    LBLUGP->show();
    TXTEXUND->show();
    m_departments->showList();
    TXTEXUND->setFocus();
}

void FRMFNA::takeDepartment()
{
    const QListWidgetItem* item = List2->currentItem();
    if (!item)
        return;
    // A department that cannot be read, or that no longer stands in the table, is not
    // taken: the boxes stay as they are and the list stays shown.
    const auto found = masters::departmentByName(database(), item->text());
    if (!found || !*found)
        return;
    m_departments->setText((*found)->name);
    TXT_DP_CODE->setText(QString::number((*found)->number));
    List2->hide();
    Command1->setFocus();
}

void FRMFNA::departmentEscape()
{
    if (ES_CALL2())
        return;
    // Answered No, the list shows the department the typing last selected.
    m_departments->showList();
    if (m_departments->lastMatch() < List2->count())
        List2->setCurrentRow(m_departments->lastMatch());
}

void FRMFNA::showPrice(double price)
{
    // An UPDATE of another field does not round a price stored past the paisa.
    wholefigure::storedMoney(TXT_PR, price);
}

void FRMFNA::fillFields(const masters::search::Found& f)
{
    // The search hands a charge's name over as the code and its code as the name.
    m_foundName = f.code;
    m_foundCode = f.name;
    TXTNAME->setText(m_foundName);
    TXTPRY->setText(f.text3);
    m_departments->setText(f.text4);
    TXTCODE->setText(m_foundCode);
    showPrice(f.num1);
    TXT_DP_CODE->setText(numtext::everyDigit(f.num2));
    // The search hands numbers over to seven digits; the stored price and department
    // code are shown whole, so that an UPDATE of another field does not round them.
    if (const Result<qint64> code = masters::parseCode(m_foundCode)) {
        const auto stored = masters::chargeByNameAndCode(database(), yearCode(), m_foundName, *code);
        if (stored && *stored) {
            showPrice((*stored)->price);
            TXT_DP_CODE->setText(QString::number((*stored)->departmentCode, 'g', 15));
        }
    }
    TXTEXUND->show();
}

// Leaving the code box with a code no charge has: a charge that a load showed is
// cleared off the screen, a charge being typed (its name typed by the clerk) is kept,
// so going back through the code box never drops the typing.
void FRMFNA::codeWithoutCharge()
{
    if (TXTNAME->text().isEmpty() || TXTNAME->text() != m_typedName)
        clearFields();
}

// The code box keeps its text. The price and the department code go with the charge
// they belonged to: a price typed for the next charge never joins the last one's.
void FRMFNA::clearFields()
{
    m_typedName.clear();
    TXTNAME->clear();
    TXT_PR->clear();
    TXT_DP_CODE->clear();
    TXTPRY->clear();
    m_departments->reset();
    List2->hide();
}

int FRMFNA::checkFields()
{
    // "Empty" is the empty text: a blank is a value. A refusal puts the keyboard in
    // the box it names.
    if (TXTNAME->text().isEmpty()) {
        MessageBox::show(QStringLiteral("Waiter Name is Empty"));
        TXTNAME->setFocus();
        return 0;
    }
    // The boxes in the order the screen shows them. The price is read whole
    // ("1,200.50" is 1200.50) or refused naming the text; an empty box is 0. A price
    // below 0 or past the largest amount is refused, never turned into another figure.
    if (!cellreader::readBox(TXT_PR))
        return 0;
    if (TXTPRY->text().isEmpty()) {
        MessageBox::show(EmptyPrimaryGroup);
        TXTPRY->setFocus();
        return 0;
    }
    if (!departmentTaken())
        return 0;
    if (TXTEXUND->text().isEmpty())
        m_departments->setText(QStringLiteral(" "));
    // A charge under no department (a primary group other than "N") has department
    // code 0. One under a department is sent to the department box, whose list fills
    // the code, rather than to the code box, which has no caption.
    if (TXT_DP_CODE->text().isEmpty()) {
        if (TXTPRY->text() != QStringLiteral("N")) {
            TXT_DP_CODE->setText(QStringLiteral("0"));
            return -1;
        }
        MessageBox::show(QStringLiteral("DP CODE IS BLANK"));
        primaryGroupEnter();
        return 0;
    }
    return -1;
}

Result<masters::Charge> FRMFNA::charge() const
{
    const Result<qint64> code = masters::parseCode(cellreader::readText(TXTCODE));
    if (!code)
        return code.status();
    // Read as checkFields read it; the check has refused any other text.
    const cellreader::Reading price = cellreader::boxReading(TXT_PR);
    if (!price.ok())
        return Status::failure(price.refusal);
    const Result<double> departmentCode = masters::parseNumber(cellreader::readText(TXT_DP_CODE));
    if (!departmentCode)
        return departmentCode.status();
    return masters::Charge{*code,       cellreader::readText(TXTNAME), cellreader::readText(TXTPRY),
                           cellreader::readText(TXTEXUND), *price.figure(), *departmentCode};
}

void FRMFNA::UPDATE()
{
    trimTypedName();
    if (CHECK_FIELDS() != -1)
        return;
    const Result<masters::Charge> c = charge();
    if (!c) {
        showError(c.error());
        return;
    }
    masters::ChargeUpdate done;
    const Result<MasterWritten> written = inTx([&](db::Tx& tx) -> Result<MasterWritten> {
        const Result<masters::ChargeUpdate> u = masters::updateCharge(tx, yearCode(), m_foundName, m_foundCode, *c);
        if (!u)
            return u.status();
        done = *u;
        return MasterWritten::of(u->rows);
    });
    if (!written) {
        showFailure(written.status());
        return;
    }
    switch (done.outcome) {
    case masters::ChargeUpdate::NotFound:
        MessageBox::show(NothingUpdated);
        return;
    case masters::ChargeUpdate::NameTaken:
        MessageBox::show(QStringLiteral("FEE NAME ALREADY EXSIST"));
        return;
    case masters::ChargeUpdate::Changed:
        // The charge stays on screen, and stays the one a next UPDATE changes.
        m_foundName = c->name;
        MessageBox::show(QStringLiteral("GROUP UPDATED SUCCESSFULLY"));
        return;
    case masters::ChargeUpdate::Renamed:
        // The code box keeps the code; no next code is proposed.
        m_foundName = c->name;
        MessageBox::show(QStringLiteral("DATA UPDATED"));
        CLEAR_FIELDS();
        return;
    }
}

void FRMFNA::DELETE()
{
    if (CHECK_FIELDS() != -1)
        return;
    const QString name = TXTNAME->text();
    const Result<MasterWritten> written = inTx([&](db::Tx& tx) -> Result<MasterWritten> {
        const Status removed = masters::deleteCharge(tx, yearCode(), name);
        if (!removed)
            return removed;
        return MasterWritten::of(removed.rows());
    });
    if (!written) {
        showFailure(written.status());
        return;
    }
    // A name no charge has: nothing changed and nothing said.
    if (written->rows == 0)
        return;
    // The charge's account stays; the code box keeps the code.
    MessageBox::show(QStringLiteral("DATA DELETED"));
    CLEAR_FIELDS();
}
