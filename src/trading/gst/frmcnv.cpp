#include "trading/gst/frmcnv.h"

#include "common/grid/cellreader.h"
#include "common/form/keys/controls.h"
#include "core/numtext.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/wholefigure.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/gst_body.h"
#include "trading/trading_bill_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

FRMCNV::FRMCNV() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("QTY. IN ALTERNATE UNIT"));
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", QStringLiteral("CONV. FACTOR"), {240, 360, 1800, 300});
    TXTCNVF = controls::box(this, "TXTCNVF", {2160, 300, 1215, 375}, f);
    LBL1 = controls::label(this, "LBL1", QString(), {240, 720, 3000, 300});
    LBL2 = controls::label(this, "LBL2", QString(), {240, 1200, 1800, 300});
    TXTAQTY = controls::box(this, "TXTAQTY", {2160, 1140, 1215, 375}, f);
    LBL3 = controls::label(this, "LBL3", QString(), {240, 1560, 3000, 300});
    LBL4 = controls::label(this, "LBL4", QString(), {240, 2040, 1800, 300});
    TXTAPR = controls::box(this, "TXTAPR", {2160, 1980, 1215, 375}, f);
    for (QLineEdit* box : {TXTCNVF, TXTAQTY, TXTAPR})
        events::focusColours(box);
    // The quantity's and the price's names come with the line (its units' captions), as
    // the pop-up opens.
    cellreader::readsNumber(TXTCNVF, QStringLiteral("CONV. FACTOR"), cellreader::Typed::Factor);
    cellreader::readsNumber(TXTAQTY, QString());
    cellreader::readsNumber(TXTAPR, QString());
    // Each box is read exactly as its caption names it: a sign or a text that is no
    // number is refused with the keyboard left in the box.
    events::onEnter(TXTCNVF, [this] {
        if (cellreader::readBox(TXTCNVF))
            TXTAQTY->setFocus(Qt::TabFocusReason);
    });
    events::onEnter(TXTAQTY, [this] {
        if (cellreader::readBox(TXTAQTY) && quantityTaken(false))
            TXTAPR->setFocus(Qt::TabFocusReason);
    });
    events::onEnter(TXTAPR, [this] {
        if (cellreader::readBox(TXTAPR) && quantityTaken(true))
            priceEntered();
    });
    // The first unit's caption follows the count as it is typed, in either box.
    for (QLineEdit* box : {TXTCNVF, TXTAQTY})
        connect(box, &QLineEdit::textEdited, this, [this] { countFollows(); });
    // Esc leaves the line as it was and gives the keys back to its UNIT cell.
    events::onEscape({TXTCNVF, TXTAQTY, TXTAPR}, [this] {
        GstBody* bill = m_opener;
        const int row = m_row;
        Unload();
        if (bill)
            bill->linePopupLeft(row);
    });
}

// The count in the second unit is the line's quantity in that unit: one that differs
// sets the line's quantity in its first unit, and the amount follows; one that gives no
// quantity the grid holds is refused, the keyboard left in the box. The line changes
// only with the price's Enter (`put`), so Esc leaves it as it was.
bool FRMCNV::quantityTaken(bool put)
{
    if (!m_opener)
        return true;
    const int row = m_row;
    const trading::SecondUnitCount c = trading::quantityOfSecondUnit(
        m_opener->workLine(row), m_opener->lineQuantity(row), TXTCNVF->text(), TXTAQTY->text());
    const bool taken = c.refusal.isEmpty() && (!put || m_opener->quantityFromSecondUnit(row, c.qty));
    if (!c.refusal.isEmpty())
        MessageBox::show(c.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    if (taken)
        return true;
    TXTAQTY->setFocus(Qt::OtherFocusReason);
    TXTAQTY->selectAll();
    return false;
}

void FRMCNV::countFollows()
{
    if (!m_opener)
        return;
    const trading::WorkLine& line = m_opener->workLine(m_row);
    const trading::SecondUnitCount c =
        trading::quantityOfSecondUnit(line, m_opener->lineQuantity(m_row), TXTCNVF->text(), TXTAQTY->text());
    LBL3->setText(trading::firstUnitCaption(line, c.refusal.isEmpty() ? numtext::data_qt(c.qty) : QString()));
}

void FRMCNV::open(GstBody* opener, int row, const trading::PopupFill& fill)
{
    m_opener = opener;
    m_row = row;
    m_caption = QStringLiteral("Price/ ") + opener->workLine(row).IST_UNIT;
    TXTCNVF->setText(fill.TXTCNVF);
    LBL1->setText(fill.LBL1);
    LBL2->setText(fill.LBL2);
    LBL3->setText(fill.LBL3);
    LBL4->setText(fill.LBL4);
    cellreader::readsNumber(TXTAQTY, LBL2->text().simplified());
    cellreader::readsNumber(TXTAPR, LBL4->text().simplified());
    TXTAQTY->setText(fill.TXTAQTY);
    wholefigure::textMoney(TXTAPR, fill.TXTAPR);
    forms().show(QString::fromLatin1(Name));
    TXTCNVF->setFocus(Qt::OtherFocusReason);
}

void FRMCNV::Form_Activate() { setTwipsGeometry(6000, 3000, 7000, 4000); }

void FRMCNV::priceEntered()
{
    GstBody* bill = m_opener;
    const int row = m_row;
    if (!bill) {
        Unload();
        return;
    }
    const Result<trading::Converted> c =
        trading::convertUnits(bill->workLine(row), TXTCNVF->text(), TXTAQTY->text(), TXTAPR->text());
    if (!c) {
        MessageBox::show(c.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    const QString caption = c->caption ? *c->caption : m_caption;
    Unload();
    forms().get<FRMDIS>()->open(bill, row, caption, c->TXTPRICE, c->TXTDIS);
}
