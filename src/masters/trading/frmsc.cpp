#include "masters/trading/frmsc.h"

#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "masters/trading/item_store.h"
#include "masters/search_store.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace {

MasterForm::Config itemConfig()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("OTHER CHARGE MASTER");
    c.findTag = CallerTag::FRMSC;
    c.codeLabel = QStringLiteral("OTHER CHARGES CODE ");
    c.nameLabel = QStringLiteral("OTHER CHARGES");
    c.codeVisible = false;
    c.label1 = {720, 480, 2655, 375};
    c.code = {3600, 480, 852, 288};
    c.label2 = {720, 1080, 2535, 255};
    c.name = {3600, 1080, 5535, 288};
    // The buttons stand below every box, so that the Enter chain reaches SAVE last.
    c.frame = {3840, 5640, 4695, 732};
    c.buttons = {{{120, 240, 852, 372}, {960, 240, 852, 372}, {1800, 240, 852, 372}, {2640, 240, 852, 372},
                  {3480, 240, 972, 372}}};
    // Wide enough for the group list beside the boxes: open, it covers none of them.
    c.activeSize = {14600, 7100};
    c.escapeQuits = false;
    c.buttonFocusColours = false;
    c.boxColour = Qt::white;
    c.buttonColour = QColor(255, 224, 192);
    // The boxes in the order the screen shows them, the group after the price.
    c.tabOrder = {"TXTNAME", "txtpr", "TXTGROUP", "TXTCODE", "TXTHSN", "txttx", "TXTCGST", "TXTSGST", "TXTDUN",
                  "TXTDAUN", "TXTDCNVF", "Command1", "Command2", "Command3", "Command4", "Command5", "TXTOPBAL",
                  "List1"};
    return c;
}

// A stored price, tax or stock with every digit it holds, so that an UPDATE of an
// unchanged screen writes the same number back (123456.78 stays 123456.78).
QString numberText(const QVariant& v) { return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest); }

// The kitchen order keeps an item's code as a number and finds the item by it, so a
// code is none at all or a whole number written as the order writes it back: digits,
// no leading 0.
bool kitchenCode(const QString& code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return true;
    if (c.size() > 9 || c.front() == QLatin1Char('0'))
        return false;
    for (const QChar ch : c)
        if (!ch.isDigit() || ch.unicode() > 127)
            return false;
    return true;
}

const QString PriceBox = QStringLiteral("PRICE");
const QString TaxBox = QStringLiteral("TAX");
const QString CgstBox = QStringLiteral("CGST %");
const QString SgstBox = QStringLiteral("SGST %");
const QString FactorBox = QStringLiteral("ALT. UNITS PER UNIT");
const QString OpBalBox = QStringLiteral("OPENING BALANCE");

// A tax or GST percent box as its reader read it ("5", "2.5 %"): from 0 to 100, by the
// bound of every percent (cellreader::percentRefusal).
Result<double> rate(const cellreader::Reading& r, const QString& what)
{
    if (!r.ok())
        return Result<double>::refusal(r.refusal);
    if (const QString outside = cellreader::percentRefusal(*r.figure(), what, r.typed); !outside.isEmpty())
        return Result<double>::refusal(outside);
    return *r.figure();
}

// The price box as its reader read it: an amount a bill can hold, not below 0. A
// refusal in the words the box's Enter says.
Result<double> price(const cellreader::Reading& r)
{
    if (!r.ok())
        return Result<double>::refusal(r.refusal);
    return *r.figure();
}

} // namespace

void FRMSC::refuseIn(QLineEdit* box, const QString& text)
{
    MessageBox::show(text, MessageBox::OkOnly, MessageBox::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

FRMSC::FRMSC() : MasterForm(Name, itemConfig())
{
    Label4 = addLabel(this, "Label4", QStringLiteral("PRICE"), {720, 1560, 1095, 255});
    txtpr = addBox(this, "txtpr", {3600, 1560, 1212, 288});
    Label3 = addLabel(this, "Label3", QStringLiteral("GROUP"), {720, 2160, 1335, 375});
    TXTGROUP = addBox(this, "TXTGROUP", {3600, 2160, 5415, 300});
    cellreader::marksText(TXTGROUP, cellreader::Plain::Choice);
    List1 = controls::list(this, "List1", {10920, 2160, 3375, 3660}, QFont());
    List1->hide();
    // The opening stock is no box of the screen: the box only carries a loaded item's
    // stock, which a save writes as 0 and an update keeps; it has no label.
    TXTOPBAL = addBox(this, "TXTOPBAL", {9360, 3960, 1335, 288});
    cellreader::marksNumber(TXTOPBAL, QStringLiteral("amount"), OpBalBox);
    TXTOPBAL->hide();
    events::setBackColor(TXTOPBAL, QColor(192, 192, 255));
    // The trading bills, the kitchen order and the GST register need an item's code, its
    // tax (the IGST percent), its CGST and SGST percent, its HSN code and its units, so
    // these boxes are shown, above the buttons; the group's list opens to the right of
    // them all.
    Label1->setGeometry(twips::rect(720, 2640, 2655, 255));
    TXTCODE->setGeometry(twips::rect(3600, 2640, 1212, 288));
    Label1->show();
    TXTCODE->show();
    LabelCodeRule = addLabel(this, "LabelCodeRule", QStringLiteral("A NUMBER (NO LEADING 0) OR NONE; KEPT ONCE GIVEN"),
                             {5040, 2640, 5600, 255});
    LabelHsn = addLabel(this, "LabelHsn", QStringLiteral("HSN"), {720, 3120, 1215, 255});
    TXTHSN = addBox(this, "TXTHSN", {3600, 3120, 1800, 288});
    cellreader::marksText(TXTHSN, cellreader::Plain::Code);
    Label5 = addLabel(this, "Label5", QStringLiteral("TAX"), {720, 3600, 1215, 255});
    txttx = addBox(this, "txttx", {3600, 3600, 1212, 288});
    LabelCgst = addLabel(this, "LabelCgst", QStringLiteral("CGST %"), {720, 4080, 1215, 255});
    TXTCGST = addBox(this, "TXTCGST", {3600, 4080, 1212, 288});
    LabelSgst = addLabel(this, "LabelSgst", QStringLiteral("SGST %"), {5040, 4080, 820, 255});
    TXTSGST = addBox(this, "TXTSGST", {5880, 4080, 1212, 288});
    LabelUnit = addLabel(this, "LabelUnit", QStringLiteral("UNIT"), {720, 4560, 1215, 255});
    TXTDUN = addBox(this, "TXTDUN", {3600, 4560, 1212, 288});
    cellreader::marksText(TXTDUN, cellreader::Plain::Choice);
    LabelAltUnit = addLabel(this, "LabelAltUnit", QStringLiteral("ALT. UNIT"), {5040, 4560, 1215, 255});
    TXTDAUN = addBox(this, "TXTDAUN", {6360, 4560, 1212, 288});
    cellreader::marksText(TXTDAUN, cellreader::Plain::Choice);
    LabelFactor = addLabel(this, "LabelFactor", FactorBox, {720, 5040, 2655, 255});
    TXTDCNVF = addBox(this, "TXTDCNVF", {3600, 5040, 1212, 288});
    cellreader::readsNumber(TXTDCNVF, FactorBox, cellreader::Typed::Factor);
    // A second unit needs its factor: with an alternate unit named, the units SAVE
    // would refuse are refused at the factor's Enter by the same rule, which says what
    // is wrong and not that a save failed, for none was asked.
    events::onEnterIf(TXTDCNVF, [this] {
        const cellreader::Reading factor = cellreader::read(TXTDCNVF->text(), FactorBox, cellreader::Typed::Factor);
        if (!factor.ok() || cellreader::readText(TXTDAUN).trimmed().isEmpty()
            || (!m_loadedName.isEmpty() && unitsText() == m_loadedUnits))
            return false;
        const masters::ItemUnits units{cellreader::readText(TXTDUN), cellreader::readText(TXTDAUN), *factor.figure()};
        const QString refusal = masters::unitsRule(units);
        if (refusal.isEmpty())
            return false;
        refuseIn(units.unit.trimmed().isEmpty() ? TXTDUN : TXTDCNVF, refusal);
        return true;
    });
    for (QLineEdit* box : {txttx, TXTCGST, TXTSGST})
        events::setBackColor(box, QColor(192, 192, 255));
    // The price and the rates are read at Enter in their boxes: a text that is no figure
    // the item can hold, or a rate past 100, is refused there, naming the box and the text.
    cellreader::readsNumber(txtpr, PriceBox);
    wholefigure::marksMoney(txtpr);
    for (const auto& [box, what] : {std::pair{txttx, TaxBox}, {TXTCGST, CgstBox}, {TXTSGST, SgstBox}}) {
        cellreader::readsNumber(box, what, cellreader::Typed::Percent);
        events::onEnterIf(box, [box, what] {
            const Result<double> r = rate(cellreader::boxReading(box), what);
            if (r)
                return false;
            refuseIn(box, r.error());
            return true;
        });
    }
    // TAX proposes its halves as CGST and SGST, CGST proposes the rest of the tax as SGST;
    // SGST's Enter refuses a split that does not add up to the tax.
    for (QLineEdit* box : {txttx, TXTCGST})
        events::onEnterIf(box, [this, box] {
            proposeSplit(box);
            return false;
        });
    // A TAX or CGST the clerk left unread (a click past its Enter) is refused in its own
    // box, in its own words, before the split is judged.
    events::onEnterIf(TXTSGST, [this] {
        const Result<double> tax = rate(cellreader::boxReading(txttx), TaxBox);
        const Result<double> cgst = rate(cellreader::boxReading(TXTCGST), CgstBox);
        const Result<double> sgst = rate(cellreader::boxReading(TXTSGST), SgstBox);
        for (const auto& [read, box] : {std::pair{&tax, txttx}, {&cgst, TXTCGST}, {&sgst, TXTSGST}})
            if (!*read) {
                refuseIn(box, read->error());
                return true;
            }
        const QString refusal = masters::ratesRule(*tax, *cgst, *sgst);
        if (refusal.isEmpty())
            return false;
        refuseIn(TXTSGST, refusal);
        return true;
    });
    events::onKeyPress(TXTCODE, [this](QKeyEvent* e) { return lockedCodeKey(e); });
    makeGroupPicker();

    MasterBinding<Entry> b;
    b.gather = [this] { return Result<Entry>(entry()); };
    b.save = [this](db::Tx& tx, const Entry& e) { return save(tx, e); };
    b.update = [this](db::Tx& tx, const Entry& e) { return update(tx, e); };
    b.remove = [this](db::Tx& tx, const Entry& e) { return masters::deleteItem(tx, yearCode(), e.name); };
    b.FILLFIELDS = [this](const masters::search::Found& f) { fillFields(f); };
    b.CLEAR_FIELDS = [this] { clearFields(); };
    b.CHECK_FIELDS = [this] { return checkFields(); };
    b.afterSave = [this] { afterSave(); };
    bind(std::move(b));
}

void FRMSC::proposeSplit(QLineEdit* from)
{
    const Result<double> tax = rate(cellreader::boxReading(txttx), TaxBox);
    const Result<double> cgst = rate(cellreader::boxReading(TXTCGST), CgstBox);
    const Result<double> sgst = rate(cellreader::boxReading(TXTSGST), SgstBox);
    if (!tax || !cgst || !sgst || masters::ratesRefusal(*tax, *cgst, *sgst).isEmpty())
        return;
    if (from == txttx) {
        const QString half = numtext::everyDigit(*tax / 2);
        TXTCGST->setText(half);
        TXTSGST->setText(half);
    } else if (*cgst <= *tax) {
        TXTSGST->setText(numtext::everyDigit(*tax - *cgst));
    }
}

bool FRMSC::lockedCodeKey(QKeyEvent* e)
{
    if (!TXTCODE->isReadOnly())
        return false;
    const bool edits = (!e->text().isEmpty() && e->text().front().isPrint()) || e->key() == Qt::Key_Backspace
                       || e->key() == Qt::Key_Delete;
    if (!edits)
        return false;
    MessageBox::show(QStringLiteral("THE CODE OF A STORED ITEM CANNOT CHANGE: %1 KEEPS THE CODE %2, BY WHICH THE "
                                    "KITCHEN ORDERS FIND IT")
                         .arg(m_loadedName, m_loadedCode),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    TXTCODE->setFocus();
    return true;
}

void FRMSC::wireKeys()
{
    // The name box turns white again as soon as its text changes; the group box does
    // so through its picker, whose keys come before the chain's.
    connect(TXTNAME, &QLineEdit::textChanged, this, [this] { events::setBackColor(TXTNAME, Qt::white); });
    FieldChain* chain = chainKeys({TXTNAME, txtpr, TXTGROUP, TXTCODE, TXTHSN, txttx, TXTCGST, TXTSGST, TXTDUN,
                                   TXTDAUN, TXTDCNVF, Command1},
                                  true);
    // Enter in the code box refuses the code SAVE would refuse, by the same rule.
    chain->setEnterCheck(TXTCODE, [this] { return codeTaken(); });
    buttonKeys();
}

void FRMSC::Form_Activate()
{
    MasterForm::Form_Activate();
    // A department added while the master was open is offered.
    controls::refill(List1, masters::departments(database()).valueOr({}));
}

// A bill grid's F3 (it shows this master) waits for a name the master saves. Until one
// is saved the grid takes nothing: closing the master without a save, or coming back to
// it, leaves the grid's line as it was. Each save hands its name to the last F3's grid.
void FRMSC::Form_Shown()
{
    MasterForm::Form_Shown();
    if (handOver().picked)
        m_pickBack = handOver().picked;
}

void FRMSC::onLoad()
{
    CLEAR_FIELDS();
    // An item a pick list opened the master for is shown at once.
    if (!handOver().name.isEmpty())
        showItem(handOver().name);
    List1->clear();
    // A department table that cannot be read leaves the list empty; the group can
    // still be typed.
    List1->addItems(masters::departments(database()).valueOr({}));
}

void FRMSC::showItem(const QString& foundName)
{
    // The load passes a table that cannot be read over, as one without the item.
    const auto loaded = masters::loadItem(database(), yearCode(), foundName);
    if (!loaded || !*loaded)
        return;
    const masters::LoadedItem& item = **loaded;
    // A Null column leaves its box as the clearing left it.
    if (!item.code.isNull())
        TXTCODE->setText(item.code.toString());
    if (!item.name.isNull())
        TXTNAME->setText(item.name.toString());
    if (!item.opBal.isNull())
        TXTOPBAL->setText(numberText(item.opBal));
    if (!item.price.isNull())
        wholefigure::storedMoney(txtpr, item.price.toDouble());
    if (!item.tax.isNull())
        txttx->setText(numberText(item.tax));
    if (!item.group.isNull())
        m_group->setText(item.group.toString());
    if (!item.cgst.isNull())
        TXTCGST->setText(numberText(item.cgst));
    if (!item.sgst.isNull())
        TXTSGST->setText(numberText(item.sgst));
    if (!item.hsn.isNull())
        TXTHSN->setText(item.hsn.toString());
    TXTDUN->setText(item.units.unit);
    TXTDAUN->setText(item.units.alternate);
    TXTDCNVF->setText(item.units.factor == 0 ? QString() : numtext::everyDigit(item.units.factor));
    remember(item.name.toString());
}

void FRMSC::showStored(const QString& name)
{
    const auto loaded = masters::loadItem(database(), yearCode(), name);
    if (!loaded || !*loaded)
        return;
    const masters::LoadedItem& item = **loaded;
    // The pick hands the numbers over in single precision; the stored ones are shown.
    if (!item.price.isNull())
        wholefigure::storedMoney(txtpr, item.price.toDouble());
    if (!item.tax.isNull())
        txttx->setText(numberText(item.tax));
    if (!item.opBal.isNull())
        TXTOPBAL->setText(numberText(item.opBal));
    TXTCGST->setText(item.cgst.isNull() ? QStringLiteral("0") : numberText(item.cgst));
    TXTSGST->setText(item.sgst.isNull() ? QStringLiteral("0") : numberText(item.sgst));
    TXTHSN->setText(item.hsn.toString());
    TXTDUN->setText(item.units.unit);
    TXTDAUN->setText(item.units.alternate);
    TXTDCNVF->setText(item.units.factor == 0 ? QString() : numtext::everyDigit(item.units.factor));
}

QString FRMSC::unitsText() const
{
    return cellreader::readText(TXTDUN) + QChar('|') + cellreader::readText(TXTDAUN) + QChar('|')
           + cellreader::boxReading(TXTDCNVF).typed;
}

QString FRMSC::ratesText() const
{
    return cellreader::boxReading(TXTCGST).typed + QChar('|') + cellreader::boxReading(TXTSGST).typed + QChar('|')
           + cellreader::readText(TXTHSN);
}

void FRMSC::remember(const QString& name)
{
    m_loadedName = name;
    m_loadedTax = txttx->text();
    m_loadedOpBal = TXTOPBAL->text();
    m_loadedRates = ratesText();
    m_loadedUnits = unitsText();
    m_loadedGroup = TXTGROUP->text();
    // An item stored with a code keeps it: kitchen orders find the item by it.
    m_loadedCode = TXTCODE->text().trimmed();
    TXTCODE->setReadOnly(!m_loadedCode.isEmpty());
}

void FRMSC::fillFields(const masters::search::Found& f)
{
    TXTCODE->setText(f.code);
    TXTNAME->setText(f.name);
    TXTOPBAL->setText(numtext::everyDigit(f.num3));
    wholefigure::storedMoney(txtpr, f.num1);
    txttx->setText(numtext::everyDigit(f.num2));
    m_group->setText(f.text1);
    showStored(f.name);
    remember(f.name);
}

void FRMSC::clearFields()
{
    // The opening stock box is left as it is.
    TXTCODE->clear();
    TXTNAME->clear();
    wholefigure::money(txtpr, money::Paise());
    m_group->reset();
    txttx->setText(QStringLiteral("0"));
    TXTCGST->setText(QStringLiteral("0"));
    TXTSGST->setText(QStringLiteral("0"));
    TXTHSN->clear();
    TXTDUN->clear();
    TXTDAUN->clear();
    TXTDCNVF->clear();
    TXTCODE->setReadOnly(false);
    m_loadedName.clear();
    m_loadedTax.clear();
    m_loadedOpBal.clear();
    m_loadedRates.clear();
    m_loadedUnits.clear();
    m_loadedGroup.clear();
    m_loadedCode.clear();
}

QString FRMSC::codeRefusal() const
{
    // A new item's code must be one a kitchen order can take, and so must the code an
    // UPDATE gives an item stored without one; an item stored with a code keeps it.
    const bool codeGiven = m_loadedName.isEmpty() || (m_loadedCode.isEmpty() && !TXTCODE->text().trimmed().isEmpty());
    if (!codeGiven || kitchenCode(TXTCODE->text()))
        return {};
    return QStringLiteral("THE ITEM CODE \"%1\" IS NOT A NUMBER: A KITCHEN ORDER TAKES ONLY A CODE OF "
                          "DIGITS (OR NONE). THE ITEM WAS NOT SAVED")
        .arg(TXTCODE->text().trimmed());
}

bool FRMSC::codeTaken()
{
    const QString refusal = codeRefusal();
    if (refusal.isEmpty())
        return true;
    MessageBox::show(refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    TXTCODE->setFocus();
    TXTCODE->selectAll();
    return false;
}

int FRMSC::checkFields()
{
    if (TXTCODE->text().isEmpty())
        TXTCODE->setText(QStringLiteral(" "));
    const bool named = !TXTNAME->text().isEmpty();
    if (!named) {
        MessageBox::show(QStringLiteral("Product Name is NOT mentioned"), MessageBox::OkOnly, MessageBox::Information);
        TXTNAME->setFocus();
    }
    if (named && !codeTaken())
        return 0;
    const bool codeGiven = m_loadedName.isEmpty() || (m_loadedCode.isEmpty() && !TXTCODE->text().trimmed().isEmpty());
    if (named && codeGiven && !TXTCODE->text().trimmed().isEmpty()) {
        const auto holder = masters::itemWithCode(database(), yearCode(), TXTCODE->text());
        // An item of the same name is not a second item: SAVE says it exists and writes nothing.
        if (holder && *holder && QString::compare(**holder, TXTNAME->text(), Qt::CaseInsensitive) != 0
            && QString::compare(**holder, m_loadedName, Qt::CaseInsensitive) != 0) {
            MessageBox::show(QStringLiteral("THE ITEM CODE \"%1\" IS THE CODE OF %2: THE ITEM WAS NOT SAVED")
                                 .arg(TXTCODE->text().trimmed(), **holder),
                             MessageBox::OkOnly, MessageBox::Exclamation);
            TXTCODE->setFocus();
            TXTCODE->selectAll();
            return 0;
        }
    }
    // The defaults fill the empty boxes even when the missing name refuses the action.
    if (*cellreader::read(TXTOPBAL->text(), OpBalBox, cellreader::Typed::Figure).figure() < 0)
        TXTOPBAL->setText(QStringLiteral("0"));
    if (txtpr->text().isEmpty())
        wholefigure::money(txtpr, money::Paise());
    for (QLineEdit* box : {txttx, TXTCGST, TXTSGST})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    if (!named)
        return 0;
    if (!groupTaken())
        return 0;
    return splitAndUnitsTaken(entry()) ? -1 : 0;
}

bool FRMSC::splitAndUnitsTaken(const Entry& e)
{
    // A text that is no figure is refused by the save, naming its box.
    if (!e.tax || !e.cgst || !e.sgst || !e.factor)
        return true;
    // A stored item whose rates the screen leaves as they were is not held to the split.
    if (e.loadedName.isEmpty() || e.ratesChanged || e.taxChanged)
        if (const QString refusal = masters::ratesRefusal(*e.tax, *e.cgst, *e.sgst); !refusal.isEmpty()) {
            refuseIn(TXTSGST, refusal);
            return false;
        }
    masters::ItemUnits units = e.units;
    units.factor = *e.factor;
    if (e.loadedName.isEmpty() || e.unitsChanged)
        if (const QString refusal = masters::unitsRefusal(units); !refusal.isEmpty()) {
            refuseIn(units.unit.trimmed().isEmpty() ? TXTDUN : TXTDCNVF, refusal);
            return false;
        }
    return true;
}

FRMSC::Entry FRMSC::entry() const
{
    const QString code = cellreader::readText(TXTCODE).trimmed();
    Entry e{code.isEmpty() ? QStringLiteral(" ") : code,
            cellreader::readText(TXTNAME),
            cellreader::readText(TXTGROUP),
            price(cellreader::boxReading(txtpr)),
            rate(cellreader::boxReading(txttx), TaxBox),
            m_loadedName,
            false,
            std::nullopt,
            rate(cellreader::boxReading(TXTCGST), CgstBox),
            rate(cellreader::boxReading(TXTSGST), SgstBox),
            cellreader::readText(TXTHSN).trimmed(),
            false,
            {},
            0.0,
            false,
            {}};
    e.ratesChanged = ratesText() != m_loadedRates;
    e.units = {cellreader::readText(TXTDUN), cellreader::readText(TXTDAUN), 0};
    const cellreader::Reading factor = cellreader::boxReading(TXTDCNVF);
    e.factor = factor.figure();
    if (e.factor)
        e.units.factor = *e.factor;
    e.unitsChanged = unitsText() != m_loadedUnits;
    e.loadedCode = m_loadedCode;
    // The hidden tax and opening stock boxes hold what the item came with; they are
    // written only when something changed them.
    e.taxChanged = cellreader::boxReading(txttx).typed != m_loadedTax;
    // The opening stock is written only as a number: a text that is none is never taken
    // by the digits it begins with.
    if (const cellreader::Reading ob = cellreader::boxReading(TXTOPBAL); ob.typed != m_loadedOpBal && ob.ok())
        e.opBal = *ob.figure();
    return e;
}

Result<MasterWritten> FRMSC::save(db::Tx& tx, const Entry& e)
{
    static const QString ItemExists = QStringLiteral("CHARGES NAME ALREADY EXSIST ");
    TXTOPBAL->setText(QStringLiteral("0"));
    if (!e.price || !e.tax || !e.cgst || !e.sgst || !e.factor) {
        // A name the year has is reported as such before the numbers are read: nothing
        // would be written, and the name still goes back to the bill grid.
        const Result<bool> exists = masters::itemExists(tx.db(), yearCode(), e.name);
        if (!exists)
            return exists.status();
        if (!*exists) {
            for (const Result<double>* n : {&e.price, &e.tax, &e.cgst, &e.sgst, &e.factor})
                if (!*n)
                    return n->status();
        }
        return MasterWritten::of(0, false, ItemExists);
    }
    const Result<masters::ItemSave> saved =
        masters::saveItem(tx, yearCode(), {e.code, e.name, e.group, *e.price, *e.tax},
                            {*e.cgst, *e.sgst, e.hsn}, e.units);
    if (!saved)
        return saved.status();
    MasterWritten written = MasterWritten::of(saved->rows);
    if (saved->itemExists)
        written.notice = ItemExists;
    else if (saved->accountExists)
        written.notice = QStringLiteral("CHARGES NAME ALREADY EXSIST IN ACCOUNT");
    return written;
}

void FRMSC::afterSave()
{
    // The name goes back to the bill grid whether it was saved now or existed already.
    if (m_pickBack)
        m_pickBack(TXTNAME->text());
    CLEAR_FIELDS();
    TXTNAME->setFocus();
}

Status FRMSC::update(db::Tx& tx, const Entry& e)
{
    if (!e.price)
        return e.price.status();
    if (!e.tax)
        return e.tax.status();
    if (!e.cgst)
        return e.cgst.status();
    if (!e.sgst)
        return e.sgst.status();
    if (!e.factor)
        return e.factor.status();
    // Only the item the screen loaded is rewritten, never one another pick named.
    if (e.loadedName.isEmpty())
        return Status::success(0);
    masters::ItemChange change;
    change.name = e.name;
    change.group = e.group;
    change.price = *e.price;
    change.opBal = e.opBal;
    if (e.taxChanged)
        change.tax = *e.tax;
    if (e.ratesChanged) {
        change.cgst = *e.cgst;
        change.sgst = *e.sgst;
        change.hsn = e.hsn;
    }
    if (e.unitsChanged)
        change.units = e.units;
    // An item stored without a code takes the code typed for it.
    if (e.loadedCode.isEmpty() && !e.code.trimmed().isEmpty())
        change.code = e.code.trimmed();
    return masters::updateItem(tx, yearCode(), e.loadedName, change);
}

void FRMSC::openHandedItem(const QString& name)
{
    CLEAR_FIELDS();
    showItem(name);
}
