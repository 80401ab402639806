#include "masters/trading/frmsuba.h"

#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "common/form/keys/sundrytaker.h"
#include "core/numtext.h"
#include "masters/search_store.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Absolute = QStringLiteral("Absolute");
const QString Percentage = QStringLiteral("Percentage");
const QString AmountBox = QStringLiteral("SUNDRY DEFAULT VALUE");

MasterForm::Config sundryConfig()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("MM");
    c.findTag = CallerTag::FRMSUBA;
    c.codeLabel = QStringLiteral("SUBJECT CODE");
    c.nameLabel = QStringLiteral("SUNDRY NAME");
    c.label1 = {480, 360, 1695, 255};
    c.code = {3300, 360, 852, 288};
    c.label2 = {480, 960, 2295, 255};
    c.name = {3300, 960, 3132, 288};
    c.frame = {840, 4560, 4452, 732};
    c.activeSize = {7000, 6000};
    // The master's own words: a sundry, as its box names it (the waiter master's words
    // would send the clerk to the wrong master).
    c.emptyCodeMessage = QStringLiteral("Sundry Code is Empty");
    c.emptyNameMessage = QStringLiteral("Sundry Name is Empty");
    c.duplicateMessage = QStringLiteral(" Sundry Name is Already Exsist@");
    c.escapeOnDelete = true;
    // "Absolute" stands in the effect frame, which Tab reaches before the buttons'
    // frame; "Percentage" belongs to the form and comes last.
    c.tabOrder = {"TXTCODE", "TXTNAME", "txtsnd_ty", "TXTSNDAMT", "LISTSUND", "Option1",
                  "Command1", "Command2", "Command3", "Command4", "Command5", "Option2"};
    return c;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, const QRect& twips)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QLatin1String(name));
    o->setGeometry(twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    o->setFont(controls::sansSerif(9.75));
    return o;
}

} // namespace

FRMSUBA::FRMSUBA() : MasterForm(Name, sundryConfig())
{
    Label4 = addLabel(this, "Label4", QStringLiteral("SUNDRY TYPE"), {480, 1560, 2295, 255});
    txtsnd_ty = addBox(this, "txtsnd_ty", {3300, 1560, 1935, 288});
    cellreader::marksText(txtsnd_ty, cellreader::Plain::Choice);
    Label5 = addLabel(this, "Label5", QStringLiteral("SUNDRY DEFAULT VALUE"), {480, 2160, 2655, 255});
    TXTSNDAMT = addBox(this, "TXTSNDAMT", {3300, 2040, 1935, 288});
    // The default value is a percent ("2.5 %") or an amount, as the effect chosen says;
    // a text that is neither, or a value below 0, is refused at Enter naming it.
    cellreader::readsNumber(TXTSNDAMT, AmountBox, cellreader::Typed::PercentOrAmount);
    LISTSUND = controls::list(this, "LISTSUND", {3300, 2520, 1935, 1560}, controls::sansSerif(12),
                              QColor(255, 192, 255));

    Frame2 = new QGroupBox(QStringLiteral("BILL SUNDRY TYPE"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(360, 3120, 4935, 1215));
    Frame2->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(255, 0, 0); }"));
    Option1 = option(Frame2, "Option1", Absolute, {360, 480, 1455, 255});
    // The second option lies over the frame but belongs to the form.
    Option2 = option(this, "Option2", Percentage, {2880, 3480, 2055, 495});
    Option2->raise();
    // Enter from the type lands on the effect chosen; the keys that change it are said
    // beside the options, so the mouse is never the only way to "Absolute".
    auto* keysHint = new QLabel(QStringLiteral("SPACE OR AN ARROW SWITCHES Absolute / Percentage"), Frame2);
    keysHint->setObjectName(QStringLiteral("LabelEffectKeys"));
    keysHint->setGeometry(twips::rect(240, 900, 4640, 255));
    keysHint->setFont(controls::sansSerif(8.25));
    // The two switch each other off; choosing one sets the effect to its caption.
    auto* group = new QButtonGroup(this);
    group->addButton(Option1);
    group->addButton(Option2);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SUEF = Option1->text();
        cellreader::readsNumber(TXTSNDAMT, AmountBox, on ? cellreader::Typed::Unsigned : cellreader::Typed::PercentOrAmount);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) SUEF = Option2->text(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { SUEF = Option1->text(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { SUEF = Option2->text(); });
    LISTSUND->raise();

    MasterBinding<masters::Sundry> b;
    b.gather = [this] { return sundry(); };
    b.save = [this](db::Tx& tx, const masters::Sundry& s) -> Result<MasterWritten> {
        const Result<masters::Saved> saved = masters::saveSundry(tx, yearCode(), s, numberingOf(s.number));
        if (!saved)
            return saved.status();
        return MasterWritten::of(saved->rows, saved->nameExists);
    };
    b.update = [this](db::Tx& tx, const masters::Sundry& s) { return masters::updateSundry(tx, yearCode(), s); };
    b.remove = [this](db::Tx& tx, const masters::Sundry& s) {
        return masters::deleteSundry(tx, yearCode(), s.number);
    };
    // A typed number shows its sundry whole, type, value and effect, so that UPDATE
    // writes back what the screen shows.
    b.showCode = [this](QSqlDatabase db, qint64 number) -> Result<bool> {
        const Result<std::optional<masters::Sundry>> stored = masters::sundryByNo(db, yearCode(), number);
        if (!stored)
            return stored.status();
        if (!*stored)
            return false;
        showSundry(**stored);
        return true;
    };
    b.nextCode = [this](QSqlDatabase db) { return masters::nextSundryNo(db, yearCode()); };
    b.FILLFIELDS = [this](const masters::search::Found& f) { fillFields(f); };
    b.CLEAR_FIELDS = [this] { clearFields(); };
    b.CLEAR_FIELDS1 = [this] { clearAfterCode(); };
    b.CHECK_FIELDS = [this] { return checkFields(); };
    b.afterSave = [this] { afterSave(); };
    bind(std::move(b));
}

void FRMSUBA::onLoad()
{
    BILLGEON();
    LISTSUND->clear();
    LISTSUND->addItems({QStringLiteral("Additive"), QStringLiteral("Substractive")});
    Option2->setChecked(true);
    SUEF = Percentage;
    LISTSUND->hide();
}

void FRMSUBA::wireKeys()
{
    // Esc asks to quit; answered No in the type box, it opens the type list. A letter
    // opens the list on the type it begins ("S" Substractive), so Enter takes what was
    // typed; a letter no type begins is refused with a word.
    // An open type list closes alone first, the keys back in the type box.
    const auto listClosed = [this] {
        if (!LISTSUND->isVisible())
            return false;
        LISTSUND->hide();
        txtsnd_ty->setFocus(Qt::OtherFocusReason);
        return true;
    };
    events::onEscape(txtsnd_ty, [this, listClosed] {
        if (!listClosed() && !ES_CALL2())
            m_types->open();
    });
    events::onKeyPress(txtsnd_ty, [this](QKeyEvent* e) {
        const QString typed = e->text();
        // A type taken from the list leaves the keyboard here for the Enter that moves
        // on; a clerk who types the value straight away must not lose it, so a figure
        // typed over a taken type goes on to the value box as its first key.
        if (!txtsnd_ty->text().isEmpty() && typed.size() == 1
            && (typed.front().isDigit() || typed.front() == u'.')) {
            TXTSNDAMT->setFocus();
            QCoreApplication::sendEvent(TXTSNDAMT, e);
            return true;
        }
        if (typed.size() != 1 || !typed.front().isLetterOrNumber())
            return false;
        m_typedType.clear();
        if (!typeLetter(typed))
            return true;
        m_types->open();
        LISTSUND->setCurrentRow(firstStartingWith(LISTSUND, m_typedType));
        return true;
    });
    // The letters go on in the open list: the type they begin stays selected, and the
    // whole word takes it, closing the list, so Enter then moves on to the value.
    events::onKeyPress(LISTSUND, [this](QKeyEvent* e) {
        const QString typed = e->text();
        if (typed.size() != 1 || !typed.front().isLetterOrNumber())
            return false;
        if (!typeLetter(typed))
            return true;
        const int at = firstStartingWith(LISTSUND, m_typedType);
        LISTSUND->setCurrentRow(at);
        if (LISTSUND->item(at)->text().compare(m_typedType, Qt::CaseInsensitive) == 0)
            takeType();
        return true;
    });
    events::onEscape(LISTSUND, [this, listClosed] {
        if (!listClosed())
            ES_CALL2();
    });
    PickList::Options o;
    o.typing = PickList::Typing::OpensList;
    o.emptyEnter = PickList::EmptyEnter::Opens;
    o.openMovesIn = true;
    o.enterWhitens = false;
    o.enter = [this] { chosenEffect()->setFocus(); };
    // A type chosen in the list by Enter goes on to the effect, as Enter on a taken type
    // does: the clerk's one Enter takes it and moves on.
    o.take = [this] {
        takeType();
        chosenEffect()->setFocus();
    };
    m_types = new PickList(txtsnd_ty, LISTSUND, o);
    // Down in the type box opens the list there, Up and Down then choose in it.
    events::onKeyPress(txtsnd_ty, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Down)
            return false;
        m_types->open();
        return true;
    });
    // The effect is asked before the value, so the value is typed as the effect chosen
    // reads it (112.30 of an Absolute freight is an amount): Enter on the type lands on
    // the option chosen, where Space or an arrow chooses the other one and "A" or "P" the
    // one it begins; Enter there goes on to the value, and Enter in the value to SAVE.
    FieldChain* chain = chainKeys({TXTCODE, TXTNAME, txtsnd_ty, Option1, Option2, TXTSNDAMT, Command1});
    for (QRadioButton* o : {Option1, Option2}) {
        chain->setEnterAction(o, [this] { TXTSNDAMT->setFocus(); });
        events::onKeyPress(o, [this](QKeyEvent* e) { return effectKey(e); });
    }
    chain->setEnterAction(TXTSNDAMT, [this] { Command1->setFocus(); });
    chain->setUpAction(TXTSNDAMT, [this] { chosenEffect()->setFocus(); });
    buttonKeys();
}

bool FRMSUBA::typeLetter(const QString& letter)
{
    const QString typed = m_typedType + letter;
    if (firstStartingWith(LISTSUND, typed) >= 0) {
        m_typedType = typed;
        return true;
    }
    MessageBox::show(QStringLiteral("SUNDRY TYPE IS Additive OR Substractive: \"%1\" WAS NOT TAKEN").arg(letter),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    if (LISTSUND->isHidden())
        txtsnd_ty->setFocus();
    return false;
}

QRadioButton* FRMSUBA::chosenEffect() const { return Option1->isChecked() ? Option1 : Option2; }

void FRMSUBA::chooseEffect(QRadioButton* option)
{
    if (!option->isChecked())
        markTyped();
    option->setChecked(true);
    SUEF = option->text();
    option->setFocus();
}

bool FRMSUBA::effectKey(QKeyEvent* e)
{
    QRadioButton* other = chosenEffect() == Option1 ? Option2 : Option1;
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        chooseEffect(other);
        return true;
    default:
        break;
    }
    const QString typed = e->text();
    // A figure typed on the effect is the value, typed straight away: it goes on to the
    // value box as its first key, the effect staying as chosen.
    if (typed.size() == 1 && (typed.front().isDigit() || typed.front() == u'.')) {
        TXTSNDAMT->setFocus();
        QCoreApplication::sendEvent(TXTSNDAMT, e);
        return true;
    }
    if (typed.size() != 1 || !typed.front().isLetterOrNumber())
        return false;
    for (QRadioButton* o : {Option1, Option2})
        if (o->text().startsWith(typed, Qt::CaseInsensitive)) {
            chooseEffect(o);
            return true;
        }
    MessageBox::show(QStringLiteral("BILL SUNDRY TYPE IS Absolute OR Percentage: \"%1\" WAS NOT TAKEN").arg(typed),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    chosenEffect()->setFocus();
    return true;
}

void FRMSUBA::takeType()
{
    if (const QListWidgetItem* item = LISTSUND->currentItem())
        txtsnd_ty->setText(item->text());
    LISTSUND->hide();
    txtsnd_ty->setFocus();
}

void FRMSUBA::fillFields(const masters::search::Found& f)
{
    TXTCODE->setText(f.code);
    showSundry({0, f.name, f.text1, f.text2, f.num1});
}

void FRMSUBA::showSundry(const masters::Sundry& s)
{
    TXTNAME->setText(s.name);
    txtsnd_ty->setText(s.type);
    // The effect first: it says how the value box reads the value.
    SUEF = s.effect;
    // An effect that is neither caption leaves both options as they were.
    if (SUEF == Option1->text())
        Option1->setChecked(true);
    else if (SUEF == Option2->text())
        Option2->setChecked(true);
    TXTSNDAMT->setText(numtext::everyDigit(s.amount));
}

// The next record starts from the defaults: "Percentage", as the master opens,
// whatever the last record chose.
void FRMSUBA::clearFields()
{
    TXTCODE->clear();
    clearAfterCode();
    Option2->setChecked(true);
    SUEF = Percentage;
}

void FRMSUBA::clearAfterCode()
{
    TXTNAME->clear();
    txtsnd_ty->clear();
    TXTSNDAMT->clear();
}

int FRMSUBA::checkFields()
{
    if (checkCodeAndName() != -1)
        return 0;
    if (txtsnd_ty->text().isEmpty()) {
        MessageBox::show(QStringLiteral("Sundry Type is Empty"));
        txtsnd_ty->setFocus();
        return 0;
    }
    // The amount is read whole or refused naming the text, the keyboard back in its box;
    // an empty box stays empty and is stored as 0.
    if (!cellreader::readBox(TXTSNDAMT))
        return 0;
    return -1;
}

Result<masters::Sundry> FRMSUBA::sundry() const
{
    const Result<qint64> number = masters::parseCode(cellreader::readText(TXTCODE));
    if (!number)
        return number.status();
    // Read as checkFields read it; the check has refused any other text.
    const cellreader::Reading amount = cellreader::boxReading(TXTSNDAMT);
    if (!amount.ok())
        return Status::failure(amount.refusal);
    return masters::Sundry{*number, cellreader::readText(TXTNAME), cellreader::readText(txtsnd_ty), SUEF, *amount.figure()};
}

std::span<const FRMSUBA::HandBack> FRMSUBA::handBacks()
{
    static const HandBack bills[] = {
        {CallerTag::PURCHASE, "FRMPUR2"},
        {CallerTag::PURCHASE_RETURN, "FRMPRR2"},
        {CallerTag::SALES_RETURN, "FRMSRR2"},
    };
    return bills;
}

void FRMSUBA::afterSave()
{
    // The word is read now: the last opening's, or FIND's once FIND was used since.
    const CallerTag tag = callerWord();
    for (const HandBack& b : handBacks())
        if (tag == b.tag) {
            handBack(QLatin1String(b.form));
            Unload();
            return;
        }
    if (tag == CallerTag::SALES) {
        Unload();
        return;
    }
    nextEntry();
}

void FRMSUBA::handBack(const QString& billForm)
{
    // A bill closed since its F3 is not loaded again for the hand-back.
    auto* bill = dynamic_cast<SundryTaker*>(forms().loaded(billForm));
    if (!bill)
        return;
    bill->addToSundryList(TXTNAME->text());
    bill->DATA_FLEX_SN(TXTNAME->text());
}
