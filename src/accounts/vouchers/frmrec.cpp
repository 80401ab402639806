#include "accounts/vouchers/frmrec.h"

#include "common/form/keys/colours.h"
#include "accounts/vouchers/voucher_load.h"
#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/checks/datecheck.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/printout/namedreportview.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>

namespace {

const QColor Back(128, 128, 255);
using colours::Focus;
using colours::White;

// Pale yellow cells, a cell left a shade lighter, green headings and grey lines; the
// cursor's cell is red only while the grid has the focus, and waits on the first side.
VoucherLook recLook()
{
    VoucherLook l;
    l.cells = QColor(255, 255, 192);
    l.cellLeft = QColor(255, 255, 200);
    l.fixedCells = QColor(0, 255, 0);
    l.gridLines = QColor(192, 192, 192);
    l.cursorWithFocus = true;
    l.startColumn = VoucherForm::DC;
    // SAVE and QUIT show the focus colours; DELETE and CANCEL keep the button colour.
    l.buttonFocus = QColor(255, 100, 100);
    l.buttonLeft = QColor(255, 255, 255);
    l.deleteAndCancelColoured = false;
    return l;
}

void colourCaption(QLabel* label, const QColor& text, const QFont& font = QFont())
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    if (font != QFont())
        label->setFont(font);
}

} // namespace

FRMREC::FRMREC() : VoucherForm(Name, accounts::receiptVoucher(), recLook(), Form::Kind::TopLevel)
{
    setBackColor(Back);
    Label1->setText(QStringLiteral("RECEIPT NO"));
    buildHeader();
    colourCaptions();
    events::setBackColor(TXTKOT, QColor(192, 192, 255));
    events::setBackColor(List1, QColor(255, 192, 255));
    for (QWidget* w : {static_cast<QWidget*>(TXTKOT), static_cast<QWidget*>(txtdt), static_cast<QWidget*>(MF2),
                       static_cast<QWidget*>(MF2->editor())})
        w->setFont(controls::sansSerif(9.75));
    // The Tab key's order; the hidden list and editor are passed over while hidden.
    const QList<QWidget*> tabs{TXTKOT, MF2,      List1,          TXTBANK,  TXTBKDT,  Command1, Command3,
                               MF2->editor(), txtdt, Command7, Command8, txtadno, TXTNAME};
    for (qsizetype i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
    // The grid: no reference column, the short narration, then the account's group.
    MF2->setColumnHidden(REFERENCE, true);
    MF2->horizontalHeaderItem(NARRATION)->setText(QStringLiteral("SHORT NARRATION"));
    MF2->horizontalHeaderItem(CLEARING)->setText(QString());
    Command9->hide();
    layOut();
    m_afterDate = TXTBANK;
    // A character typed while SAVE has the focus shows its code and saves nothing.
    events::onKeyPress(Command1, [](QKeyEvent* e) {
        if (!events::typesText(e) || e->key() == Qt::Key_Space || e->key() == Qt::Key_Tab
            || e->key() == Qt::Key_Backtab)
            return false;
        MessageBox::show(QString::number(e->text().at(0).unicode()));
        return true;
    });
    previewer = [this](const namedreport::Request& r) {
        if (const Status s = namedreport::showPreview(r, app().Rpt, this); !s)
            MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    };
    m_cancel.act = [this](db::Tx& tx, qint64 no) {
        const Working& a = working(*this);
        return accounts::cancelReceiptVoucher(tx, a.YearCode, no, db::data(), a.UserName);
    };
    open<accounts::ReceiptVoucher>(receiptHooks());
}

DocumentScreen<accounts::ReceiptVoucher>::Hooks FRMREC::receiptHooks()
{
    DocumentScreen<accounts::ReceiptVoucher>::Hooks h(sharedHooks());
    h.stored = [this](qint64 no) { return storedUnder(no); };
    h.load = [this](qint64 no) { return loadStored(no); };
    h.storedMark = [this](qint64 no) {
        return docguard::storedMark(db::data(), accounts::receiptVoucherGuardKind(working(*this).YearCode), no);
    };
    h.clear = [this] { clearForLoad(); };
    // The bank, its date and the admission number are asked about before they go, as
    // the lines are.
    h.unsaved = [this] { return sheet().lines != m_clean || headerTexts() != m_cleanHeader; };
    h.gather = [this] { return receipt(); };
    h.save = [this](db::Tx& tx, const accounts::ReceiptVoucher& r, billnumber::LoadedFrom from) -> Result<qint64> {
        const Working& a = working(*this);
        const auto saved = accounts::saveReceiptVoucher(tx, {a.YearCode, a.YearStart, a.YearEnd}, r, from);
        if (!saved)
            return saved.status();
        return saved->number;
    };
    h.saved = [this](qint64 no, const accounts::ReceiptVoucher& r) { saved(no, r); };
    h.deleteNamed = [this](qint64 no) -> Result<deletewords::Named> {
        const auto loaded = accounts::loadReceiptVoucher(db::data(), working(*this).YearCode, no);
        if (!loaded)
            return loaded.status();
        accounts::Voucher v = loaded->has_value() ? (*loaded)->voucher.voucher : accounts::Voucher();
        v.number = no;
        return accounts::voucherNamed(kind(), v, loaded->has_value() && (*loaded)->cancelled);
    };
    h.remove = [this](db::Tx& tx, qint64 no) {
        const Working& a = working(*this);
        return accounts::deleteReceiptVoucher(tx, a.YearCode, no, db::data(), a.UserName);
    };
    return h;
}

// The receipt screen's own places and widths, in twips.
void FRMREC::layOut()
{
    const QList<std::pair<QWidget*, QRect>> places{
        {Label1, twips::rect(120, 120, 1335, 255)},      {TXTKOT, twips::rect(1560, 120, 972, 372)},
        {Label2, twips::rect(3240, 120, 615, 375)},      {txtdt, twips::rect(4200, 120, 1575, 405)},
        {MF2, twips::rect(120, 1320, 13935, 3975)},      {List1, twips::rect(8640, 1320, 2415, 3570)},
        {LBLDRTOT, twips::rect(5200, 5400, 1335, 255)},  {LBLCRTOT, twips::rect(6500, 5400, 1335, 255)},
        {Command1, twips::rect(1440, 6120, 975, 495)},   {Command3, twips::rect(2520, 6120, 855, 495)},
        {Command7, twips::rect(3480, 6120, 975, 495)},   {Command8, twips::rect(4560, 6120, 975, 495)}};
    for (const auto& [widget, place] : places)
        widget->setGeometry(place);
    const std::pair<int, int> widths[] = {{DC, 500}, {ACCOUNT, 4000}, {DEBIT, 1300}, {CREDIT, 1300}, {NARRATION, 6000}};
    for (const auto& [column, width] : widths)
        MF2->setColumnWidth(column, twips::toPixels(width));
}

// The captions take the system's colours: the tooltip background for the number and
// the date, the inactive border for the bank's, the 3D light for the rest.
void FRMREC::colourCaptions()
{
    const QColor tip = QToolTip::palette().color(QPalette::ToolTipBase);
    const QColor inactiveBorder(192, 192, 192);
    const QColor light = palette().color(QPalette::Light);
    const QFont bold = controls::sansSerif(9.75, true);
    const QFont smallBold = controls::sansSerif(8.25, true);
    colourCaption(Label1, tip);
    colourCaption(Label2, tip, bold);
    colourCaption(Label20, inactiveBorder, bold);
    colourCaption(Label12, inactiveBorder, bold);
    colourCaption(Label10, light, smallBold);
    colourCaption(Label11, light, smallBold);
    colourCaption(LBLDRTOT, light, bold);
    colourCaption(LBLCRTOT, light, bold);
    LBLDRTOT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLCRTOT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FRMREC::buildHeader()
{
    Label20 = controls::label(this, "Label20", QStringLiteral("BANK"), {6240, 240, 975, 255});
    TXTBANK = controls::box(this, "TXTBANK", {7680, 120, 2895, 375});
    cellreader::marksText(TXTBANK, cellreader::Plain::Choice);
    Label12 = controls::label(this, "Label12", QStringLiteral("DATE"), {10920, 120, 975, 255});
    // The cheque's date is a date box: a real date, or empty for cash.
    TXTBKDT = controls::dateBox(this, "TXTBKDT", {12120, 120, 1695, 375}, QFont());
    Label10 = controls::label(this, "Label10", QStringLiteral("ADMISSION NO"), {120, 840, 1575, 255});
    txtadno = controls::box(this, "txtadno", {1800, 720, 2055, 420}, controls::sansSerif(12));
    cellreader::marksText(txtadno, cellreader::Plain::Code);
    Label11 = controls::label(this, "Label11", QStringLiteral("NAME"), {4440, 840, 1095, 255});
    TXTNAME = controls::box(this, "TXTNAME", {5400, 720, 5535, 405}, controls::sansSerif(9.75));
    cellreader::marksText(TXTNAME, cellreader::Plain::Choice);
    // The bank boxes lose their highlight with the first key typed; Enter moves on.
    for (QLineEdit* box : {TXTBANK, static_cast<QLineEdit*>(TXTBKDT)}) {
        events::focusColours(box);
        connect(box, &QLineEdit::textChanged, box, [box] { events::setBackColor(box, White); });
    }
    auto enterTo = [](QWidget* box, std::function<void()> next) { events::onEnter(box, std::move(next)); };
    // No bank: the voucher's lines come next. A bank goes on to its date.
    enterTo(TXTBANK, [this] {
        if (!TXTBANK->text().trimmed().isEmpty()) {
            TXTBKDT->setFocus(Qt::OtherFocusReason);
            return;
        }
        MF2->moveTo(0, DC);
        MF2->setFocus(Qt::OtherFocusReason);
    });
    enterTo(TXTBKDT, [this] {
        if (datecheck::chequeDateRefused(TXTBKDT))
            txtadno->setFocus(Qt::OtherFocusReason);
    });
    events::onGotFocus(txtadno, [this] { events::setBackColor(txtadno, White); });
    enterTo(txtadno, [this] { admissionLookup(); });
}

void FRMREC::Form_Load()
{
    BILLGEON();
    List1->hide();
    m_clean = sheet().lines;
    headerClean();
    // The cursor waits on the first line's side cell.
    MF2->moveTo(0, DC);
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

// A ledger's drill-down writes the number of the voucher it wants into the box: it is
// loaded now (asking first when the screen holds lines not saved), so the screen never
// shows one voucher under another's number.
void FRMREC::Form_Activate()
{
    setTwipsGeometry(1, 1, 15000, 9000);
    List1->hide();
    m_doc->takeHandOver();
}

// Esc has no meaning on this screen.
Result<accounts::ReceiptVoucher> FRMREC::receipt() const
{
    auto r = accounts::readReceiptVoucher(sheet(), cellreader::readText(TXTBANK), datecheck::chequeDateText(TXTBKDT->Text()), partyAdd1(),
                                          partyAdd2());
    if (r)
        r->admission = cellreader::readText(txtadno);
    return r;
}

// The lines go, the groups with them, and the bank, its date and the patient: a new
// voucher starts with every box empty, and a loaded one shows its own.
void FRMREC::clearForLoad()
{
    CLEAR_FIELDS2();
    TXTBANK->clear();
    TXTBKDT->clearBox();
    txtadno->clear();
    TXTNAME->clear();
    m_clean = sheet().lines;
    headerClean();
}

QStringList FRMREC::headerTexts() const
{
    return {TXTBANK->text().trimmed(), datecheck::chequeDateText(TXTBKDT->Text()), txtadno->text().trimmed()};
}

void FRMREC::admissionLookup()
{
    events::setBackColor(txtadno, White);
    // No admission number: the voucher is not a patient's, and the grid comes next.
    if (txtadno->text().trimmed().isEmpty()) {
        MF2->moveTo(0, DC);
        MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto found = accounts::findAdmittedPatient(db::data(), working(*this).YearCode, txtadno->text());
    if (!found || !found->has_value()) {
        // The refused number keeps the keyboard, to be put right or emptied.
        MessageBox::show(QStringLiteral("ADMISSION NO NOT FOUND"));
        txtadno->setFocus(Qt::OtherFocusReason);
        txtadno->selectAll();
        return;
    }
    txtadno->setText((*found)->adno);
    TXTNAME->setText((*found)->name);
    m_sideLetter = QStringLiteral("C");
    MF2->setText(0, DC, QStringLiteral("C"));
    MF2->setText(0, ACCOUNT, (*found)->name);
    MF2->setText(0, CLEARING, QStringLiteral("Sundry Debtors"));
    MF2->moveTo(0, CREDIT);
    MF2->setFocus(Qt::OtherFocusReason);
}

// The money receipt is made from the voucher as saved, under the number it took.
void FRMREC::saved(qint64 no, const accounts::ReceiptVoucher& r)
{
    if (MessageBox::show(kind().printQuestion, MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
        printReceipt(no, r);
    CLEAR_FIELDS();
    clearForLoad();
    BILLGEON();
    txtdt->setFocus(Qt::OtherFocusReason);
}

// The receipt is for the credit total, its words to the paisa; an empty bank or bank
// date prints as a blank.
void FRMREC::printReceipt(qint64 no, const accounts::ReceiptVoucher& r)
{
    if (working(*this).PrintOn != -1)
        return;
    const auto orBlank = [](const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; };
    const accounts::ReceiptFigures figures = accounts::receiptFigures(r);
    accounts::MoneyReceipt m;
    m.number = QString::number(no);
    m.date = numtext::boxText(r.voucher.date);
    m.partyName = figures.partyName;
    m.debitName = figures.debitName;
    m.address1 = r.address1;
    m.address2 = r.address2;
    m.amount = figures.credit;
    m.total = numtext::plainNumber(figures.credit.rupees());
    m.words = words::withPaise(db::data(), figures.credit.count());
    m.narration = figures.narration;
    m.bank = orBlank(r.bank);
    m.bankDate = orBlank(r.bankDate);
    previewer(accounts::moneyReceiptRequest(m));
}

Result<bool> FRMREC::storedUnder(qint64 no)
{
    events::setBackColor(TXTKOT, White);
    const Working& a = working(*this);
    const auto receipts = accounts::numberHoldsReceipts(db::data(), a.YearCode, no);
    if (receipts && *receipts)
        return Result<bool>::refusal(accounts::receiptsOwnNumber(no));
    const auto loaded = accounts::loadReceiptVoucher(db::data(), a.YearCode, no);
    if (!loaded)
        return loaded.status();
    return loaded->has_value();
}

Result<bool> FRMREC::loadStored(qint64 no)
{
    const auto loaded = accounts::loadReceiptVoucher(db::data(), working(*this).YearCode, no);
    if (!loaded)
        return loaded.status();
    if (!loaded->has_value())
        return false;
    clearForLoad();
    const accounts::LoadedReceiptVoucher& v = **loaded;
    if (v.cancelled) {
        MessageBox::show(accounts::cancelledVoucherMessage(kind(), QString::number(no)));
        BILLGEON();
        return true;
    }
    txtdt->setDate(v.voucher.voucher.date);
    TXTBANK->setText(v.voucher.bank);
    TXTBKDT->setText(v.voucher.bankDate);
    m_partyAdd1 = v.voucher.address1;
    m_partyAdd2 = v.voucher.address2;
    setLines(accounts::cellsOf(v.voucher.voucher.lines));
    m_doc->shownLoaded(no);
    m_clean = sheet().lines;
    headerClean();
    return true;
}
