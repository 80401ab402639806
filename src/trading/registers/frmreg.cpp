/*
 * Builds the sale register window, turns what is typed and picked on it into one shared filter,
 * and opens the screens launched from it. The constructor creates the controls and then wires
 * them; Form_Load gives them their values. From then on a change of date, party, item, user,
 * payment mode or report type ends in publish, which stores filter() as the shared value. The
 * reports run from this window take run() instead, read from the boxes at the click. m_closing is
 * set before the shared filter is cleared, so that no late change puts it back before the next
 * Form_Load.
 */
#include "trading/registers/frmreg.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/passwordbox.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace trading;

namespace {
const QColor ListBack(255, 192, 255);
using colours::Focus;

// Places a frame given in twips, at 15 twips to a pixel, dropping the fraction: a left of 14000
// becomes 933. Controls created with the frame as parent are placed from its corner, not from the
// window's.
QGroupBox* groupFrame(QWidget* parent, const char* name, const QString& caption, const QRectF& twips)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(QRect(int(twips.left() / 15), int(twips.top() / 15), int(twips.width() / 15),
                         int(twips.height() / 15)));
    return f;
}

// Left and top are twips within the frame, and every option is 160 by 20 pixels. The options share
// one parent, so Qt lets only one of them be checked at a time; filter() relies on that.
QRadioButton* optionButton(QGroupBox* parent, const char* name, const QString& caption, int left, int top)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left / 15, top / 15, 2400 / 15, 300 / 15);
    return b;
}

} // namespace

// The control pointers hold nothing until the build steps have run, so the two wire steps and the
// tab order must stay after them.
FRMREG::FRMREG() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("SALE REGISTER"));
    buildPeriodAndFilters();
    buildButtons();
    buildSettings();
    buildReportType();
    wireKeys();
    wirePickLists();
    setTabOrder(txtdt1, TXTDT2);
    setTabOrder(TXTDT2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command5);
    setTabOrder(Command5, CMD_HSN);
    setTabOrder(CMD_HSN, Command7);
    setTabOrder(Command7, list3);
    setTabOrder(list3, TXTUSER);
    setTabOrder(TXTUSER, TXTPAYMOD);
    setTabOrder(TXTPAYMOD, LIST2);
    setTabOrder(LIST2, CMD_BL_G_3);
    setTabOrder(CMD_BL_G_3, Command6);
    setTabOrder(Command6, CMD_BL_TAX);
}

// Pairs a button's object name with the form it opens. buildButtons and Form_Load use the result
// of findChild without a null test, so each name here must be that of a button created in
// buildButtons.
const QList<FRMREG::Launcher>& FRMREG::launchers()
{
    static const QList<Launcher> list = {
        {"Command1", "FRMSLR15"},
        {"Command5", "FRMSLR4"},
        {"Command6", "FRM_GRAPH"},
        {"CMD_CAN_B", "FRM_LIST_BILLCN"},
        {"CMD_BL_TAX", "FRMBLTAX"},
    };
    return list;
}

void FRMREG::buildPeriodAndFilters()
{
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", QStringLiteral("From"), {240, 240, 1200, 300}, f);
    controls::label(this, "Label2", QStringLiteral("To"), {1800, 240, 1200, 300}, f);
    txtdt1 = controls::dateBox(this, "txtdt1", {240, 540, 1500, 400}, f);
    TXTDT2 = controls::dateBox(this, "TXTDT2", {1800, 540, 1500, 400}, f);
    controls::label(this, "Label3", QStringLiteral("USER"), {8880, 180, 2055, 300}, f);
    TXTUSER = controls::box(this, "TXTUSER", {8880, 480, 2055, 360}, f);
    cellreader::marksText(TXTUSER, cellreader::Plain::Choice);
    list3 = controls::list(this, "list3", {8880, 960, 2055, 1470}, f, ListBack);
    controls::label(this, "Label4", QStringLiteral("PAYMENT MODE"), {11400, 180, 2055, 300}, f);
    TXTPAYMOD = controls::box(this, "TXTPAYMOD", {11400, 480, 2055, 360}, f);
    cellreader::marksText(TXTPAYMOD, cellreader::Plain::Choice);
    LIST2 = controls::list(this, "LIST2", {11400, 960, 2055, 1470}, f, ListBack);
    ITNAME = controls::box(this, "ITNAME", {9000, 3360, 5295, 372}, f);
    cellreader::marksText(ITNAME, cellreader::Plain::Choice);
    ITLIST = controls::list(this, "ITLIST", {9000, 3840, 5295, 1740}, f, ListBack);
    controls::label(this, "Label6", QStringLiteral("ITEM"), {9000, 3060, 2000, 300}, f);
}

void FRMREG::buildButtons()
{
    const QFont f = controls::sansSerif(8.25, true);
    CMD_HSN = controls::button(this, "CMD_HSN", QStringLiteral("PAYMENT SUMMERY"), {3600, 240, 2200, 500}, f);
    Command7 = controls::button(this, "Command7", QStringLiteral("DEPARTMENT WISE"), {3600, 840, 2200, 500}, f);
    CMD_BL_3 = controls::button(this, "CMD_BL_3", QStringLiteral("BILL WISE (3 INCH)"), {6000, 240, 2600, 500}, f);
    CMD_CAN_B = controls::button(this, "CMD_CAN_B", QStringLiteral("CANCEL BILL  DETAILS"), {6000, 840, 2600, 500}, f);
    Frame2 = groupFrame(this, "Frame2", QString(), {14000, 240, 2700, 3700});
    Command1 = controls::button(Frame2, "Command1", QStringLiteral("ITEM WISE"), {120, 150, 2400, 500}, f);
    Command2 = controls::button(Frame2, "Command2", QStringLiteral("EXIT"), {120, 700, 2400, 500}, f);
    Command5 = controls::button(Frame2, "Command5", QStringLiteral("BILL WISE DETAILS"), {120, 1250, 2400, 500}, f);
    CMD_BL_G_3 = controls::button(Frame2, "CMD_BL_G_3", QStringLiteral("GST REPORT IN 3 INCH"), {120, 1800, 2400, 500}, f);
    Command6 = controls::button(Frame2, "Command6", QStringLiteral("GRAPH"), {120, 2350, 2400, 500}, f);
    CMD_BL_TAX = controls::button(Frame2, "CMD_BL_TAX", QStringLiteral("BILL WISE TAX"), {120, 2900, 2400, 500}, f);
    connect(CMD_HSN, &QPushButton::clicked, this, [this] { paymentSummary(); });
    connect(Command7, &QPushButton::clicked, this, [this] { departmentWise(); });
    connect(CMD_BL_3, &QPushButton::clicked, this, [this] { billWise(); });
    connect(CMD_BL_G_3, &QPushButton::clicked, this, [this] { gstReport(); });
    connect(Command2, &QPushButton::clicked, this, [this] { closeScreen(); });
    // Runs after all the buttons exist. findChild also searches inside Frame2, which is how the
    // launchers placed there are found. The lambda keeps only the pointer to the form name, a
    // string literal that lives as long as the program.
    for (const Launcher& l : launchers()) {
        auto* b = findChild<QPushButton*>(QLatin1String(l.button));
        const char* target = l.form;
        connect(b, &QPushButton::clicked, this, [this, target] { launch(target); });
    }
}

void FRMREG::buildSettings()
{
    const QFont f = controls::sansSerif(8.25, true);
    Frame3 = groupFrame(this, "Frame3", QString(), {240, 6600, 13000, 1500});
    txtpass = controls::box(Frame3, "txtpass", {1800, 150, 1800, 400}, f);
    cellreader::marksText(txtpass, cellreader::Plain::Text);
    passwordbox::make(txtpass);
    // Shares its strip with the price controls: it runs from 3700 to 12900 and Label5 starts at
    // 4000. newPasswordEnter therefore hides it before passwordEnter brings those controls up.
    lblpass = controls::label(Frame3, "lblpass", QString(), {3700, 200, 9200, 300}, f);
    Label5 = controls::label(Frame3, "Label5", QStringLiteral("INCREASE PRICE BY  %"), {4000, 200, 2600, 300}, f);
    TXT_INC_P = controls::box(Frame3, "TXT_INC_P", {6700, 150, 1200, 400}, f);
    cellreader::readsNumber(TXT_INC_P, QStringLiteral("INCREASE PRICE BY %"), cellreader::Typed::Percent);
    Command11 = controls::button(Frame3, "Command11", QStringLiteral("UPDATE PRICE"), {8100, 100, 2000, 500}, f);
    Command3 = controls::button(Frame3, "Command3", QStringLiteral("UPDATE"), {120, 800, 1500, 500}, f);
    lblvat = controls::label(Frame3, "lblvat", QStringLiteral("VAT %"), {4000, 880, 1000, 300}, f);
    TXTVAT = controls::box(Frame3, "TXTVAT", {5000, 850, 1200, 400}, f);
    cellreader::marksNumber(TXTVAT, QStringLiteral("percent"), QStringLiteral("VAT %"));
    // A child of the window, like TXTDIS, although both stand in the area of Frame3. They are
    // created after the frame and so lie above it, and hiding or showing the frame does not touch
    // them: closeSettings and passwordEnter must name them one by one.
    Command4 = controls::button(this, "Command4", QStringLiteral("CLEAR DATA"), {360, 6750, 1500, 500}, f);
    TXTDIS = controls::box(this, "TXTDIS", {2040, 7450, 1800, 400}, f);
    // UPDATE reads the report percent and the VAT % and refuses them there.
    cellreader::marksNumber(TXTDIS, QStringLiteral("percent"), QStringLiteral("REPORT %"));
    connect(Command3, &QPushButton::clicked, this, [this] { saveSettings(); });
    connect(Command11, &QPushButton::clicked, this, [this] { updatePrices(); });
    connect(Command4, &QPushButton::clicked, this, [this] { clearData(); });
}

void FRMREG::buildReportType()
{
    const QFont f = controls::sansSerif(9.75, true);
    Frame1 = groupFrame(this, "Frame1", QStringLiteral("REPORT TYPE"), {600, 1200, 8055, 5055});
    Option1 = optionButton(Frame1, "Option1", QStringLiteral("SALE"), 240, 360);
    Option7 = optionButton(Frame1, "Option7", QStringLiteral("PURCHASE"), 240, 720);
    Option5 = optionButton(Frame1, "Option5", QStringLiteral("SALE RETURN"), 240, 1080);
    Option6 = optionButton(Frame1, "Option6", QStringLiteral("PURCHASE RETURN"), 240, 1440);
    Option3 = optionButton(Frame1, "Option3", QStringLiteral("ITEM WISE SALE"), 240, 1920);
    Option4 = optionButton(Frame1, "Option4", QStringLiteral("STOCK"), 1440, 3240);
    // Stands in the area RLIST covers (3000 to 4740 from the top). The list is created later, so
    // it lies over this option while it is open.
    Option2 = optionButton(Frame1, "Option2", QStringLiteral("PARTY WISE SALE"), 1200, 3600);
    // Item-wise sale and stock read nothing; they stay off the screen.
    Option3->hide();
    Option4->hide();
    Rtxtname = controls::box(Frame1, "Rtxtname", {120, 2520, 6855, 372}, f);
    cellreader::marksText(Rtxtname, cellreader::Plain::Choice);
    RLIST = controls::list(Frame1, "RLIST", {105, 3000, 6855, 1740}, f, ListBack);
    for (QRadioButton* b : {Option1, Option2, Option5, Option6, Option7})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // A change of option toggles two buttons, the old one off and the new one on. Acting
            // on the second alone publishes once, when the old one is already off.
            if (on)
                publish();
        });
}

// Lowers m_closing first, because publish does nothing while it is set. The closing publish is
// needed even though the boxes publish on change: on a second load with the same date and option
// nothing changes, yet the shared filter was cleared at the last close.
void FRMREG::Form_Load()
{
    m_closing = false;
    txtdt1->setDate(QDate::currentDate());
    TXTDT2->setDate(QDate::currentDate());
    Option1->setChecked(true);
    {
        db::Tx tx(db::data());
        // Committed only when the copy was filled. A failure is not reported, and the screen loads
        // all the same.
        if (tx.ok() && fillPriceCopy(tx, working(*this).YearCode))
            (void)tx.commit();
    }
    m_settings = loadRegisterSettings(db::data());
    TXTDIS->setText(m_settings.reportPercent);
    TXTVAT->setText(m_settings.vatText);
    fillLists();
    // Greys a launcher whose form is not registered; launch tests the same thing again before it
    // opens anything.
    for (const Launcher& l : launchers())
        findChild<QPushButton*>(QLatin1String(l.button))->setEnabled(forms().has(QLatin1String(l.form)));
    // Comes after the texts are set: it hides TXTDIS and TXTVAT but clears only the password box,
    // so the hidden percent still reaches the reports through run().
    closeSettings();
    publish();
}

void FRMREG::fillLists()
{
    const RegisterLists lists = loadRegisterLists(db::data(), working(*this).YearCode);
    RLIST->clear();
    RLIST->addItems(lists.parties);
    ITLIST->clear();
    ITLIST->addItems(lists.items);
    list3->clear();
    list3->addItems(lists.users);
    LIST2->clear();
    LIST2->addItems(lists.payModes);
    // The party and item lists start hidden, while the user and payment mode lists stay in view
    // beside their boxes.
    RLIST->hide();
    ITLIST->hide();
}

void FRMREG::Form_Activate() { setTwipsGeometry(1, 1, 19000, 10000); }

// Repeats the two steps of closeScreen, so the shared filter is also cleared when the window is
// unloaded without passing through it.
void FRMREG::Form_Unload()
{
    m_closing = true;
    clearSharedRegisterFilter();
}

// Esc reaches this from the From box, the pick lists and the window itself, and EXIT calls it too;
// the flag lets only the first call through.
void FRMREG::closeScreen()
{
    if (m_closing)
        return;
    m_closing = true;
    clearSharedRegisterFilter();
    Unload();
}

trading::RegisterFilter FRMREG::filter() const
{
    RegisterFilter f;
    f.from = txtdt1->date();
    f.to = TXTDT2->date();
    // SALE is the fallback, not a test of its own: with Option1 checked the four tests fail and
    // Sale results, as it would with no option checked.
    f.kind = Option7->isChecked()   ? RegisterKind::Purchase
             : Option5->isChecked() ? RegisterKind::SaleReturn
             : Option6->isChecked() ? RegisterKind::PurchaseReturn
             : Option2->isChecked() ? RegisterKind::PartyWiseSale
                                    : RegisterKind::Sale;
    // The four texts go in as they stand in the boxes, so a half-typed party name is published as
    // well, not just a picked one.
    f.party = Rtxtname->text();
    f.item = ITNAME->text();
    f.user = TXTUSER->text();
    f.payMode = TXTPAYMOD->text();
    return f;
}

// The percent is read live from TXTDIS, so a figure typed there counts in the next report even
// without UPDATE. The VAT comes from m_settings as last loaded, so typing in TXTVAT alone changes
// no report.
trading::RegisterRun FRMREG::run() const
{
    return {txtdt1->Text(), TXTDT2->Text(), TXTUSER->text(), TXTPAYMOD->text(), TXTDIS->text(),
            m_settings.vat, working(*this).CompName};
}

// Readers take the period and filters from the shared value, never from these boxes.
void FRMREG::publish()
{
    if (!m_closing)
        setSharedRegisterFilter(filter());
}

void FRMREG::wireKeys()
{
    // The casts give the braced list one element type; without them the DateBox and QLineEdit
    // pointers would not form a list the loop can run over.
    for (QLineEdit* box : {static_cast<QLineEdit*>(txtdt1), static_cast<QLineEdit*>(TXTDT2), TXTUSER, TXTPAYMOD})
        connect(box, &QLineEdit::textChanged, this, [this] { publish(); });
    connect(list3, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list in fillLists can report row -1, for which item() returns null.
        if (row >= 0)
            TXTUSER->setText(list3->item(row)->text());
    });
    connect(LIST2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            TXTPAYMOD->setText(LIST2->item(row)->text());
    });
    events::onEnter(txtdt1, [this] { fromEnter(); });
    events::onEscape(txtdt1, [this] { closeScreen(); });
    events::onKeyPress(TXTDT2, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_F10)
            return false;
        openSettings();
        return true;
    });
    events::onEnter(TXTDT2, [this] { Command1->setFocus(Qt::TabFocusReason); });
    // Esc closes the register from any control that leaves the key to the window (its
    // options, its second date, its buttons).
    events::onEscape(this, [this] { closeScreen(); });
    events::onEnter(txtpass, [this] { passwordEnter(); });
    events::onEnter(TXTDIS, [this] { Command3->setFocus(Qt::TabFocusReason); });
}

void FRMREG::wirePickLists()
{
    auto options = [this](QLineEdit* box, QListWidget* list, const QString& base, const QString& column) {
        PickList::Options o;
        o.refusal = PickList::Refusal::CutToTrimmedLength;
        o.backspaceTrims = true;
        o.emptyEnter = PickList::EmptyEnter::OpensOnce;
        o.escape = [this] {
            closeScreen();
            return false;
        };
        auto pick = [this, box, list, base, column](bool fromList) {
            const QListWidgetItem* current = list->currentItem();
            // Looked up when the key is pressed, not captured: the options are built before the
            // PickList they are passed to exists, so m_party and m_item are still null at that
            // point.
            PickList* p = box == Rtxtname ? m_party : m_item;
            // The highlighted row is tried first and the typed text second. With no row
            // highlighted an empty name is looked up.
            if (auto byRow = findName(db::data(), working(*this).YearCode, base, column, current ? current->text() : QString())) {
                p->setText(*byRow);
                list->hide();
            } else if (auto byText = findName(db::data(), working(*this).YearCode, base, column, p->typed())) {
                p->setText(*byText);
                // The name was found by its typed text rather than by a row, so it is added to the
                // list.
                list->addItem(*byText);
            } else if (fromList) {
                // Nothing matched from the list: text and focus stay as they are. Enter in the box
                // does not stop here; it leaves the typed text and goes on to ITEM WISE.
                return;
            }
            if (fromList)
                box->setFocus(Qt::TabFocusReason);
            else
                Command1->setFocus(Qt::TabFocusReason);
        };
        o.enter = [pick] { pick(false); };
        o.take = [pick] { pick(true); };
        return o;
    };
    m_party = new PickList(Rtxtname, RLIST, options(Rtxtname, RLIST, QStringLiteral("ACCOUNT"), QStringLiteral("NAME")));
    m_item = new PickList(ITNAME, ITLIST, options(ITNAME, ITLIST, QStringLiteral("SCHEEM"), QStringLiteral("SG_NAME")));
    for (QLineEdit* box : {Rtxtname, ITNAME}) {
        events::focusColours(box, Focus);
        connect(box, &QLineEdit::textChanged, this, [this] { publish(); });
    }
}

// Decides only where the focus goes. The date was already published when its text changed, so a
// date refused here is not taken back out of the shared filter.
void FRMREG::fromEnter()
{
    switch (checkFromDate(txtdt1->Text(), working(*this).YearStart, working(*this).YearEnd)) {
    case FromCheck::NotADate:
        MessageBox::show(QStringLiteral("DATE IS NOT VALIED"));
        txtdt1->setFocus(Qt::OtherFocusReason);
        break;
    case FromCheck::OutsideYear:
        // Outside the working year the focus simply stays in the From box, without a message.
        break;
    case FromCheck::Accepted:
        TXTDT2->setFocus(Qt::TabFocusReason);
        break;
    }
}

void FRMREG::launch(const char* form)
{
    const QString name = QLatin1String(form);
    if (!forms().has(name))
        return;
    // Must come before show: FRMBLTAX, for one, reads the shared filter once, while it fills
    // itself on loading, and would not notice a value published later.
    publish();
    // The OPD register of BILL WISE DETAILS is the one of the period typed here.
    if (name == QLatin1String("FRMSLR4"))
        forms().show(name, HandOver{.from = txtdt1->date(), .to = TXTDT2->date()});
    else
        forms().show(name);
}
