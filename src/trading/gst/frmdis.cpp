#include "trading/gst/frmdis.h"

#include "common/form/dialogs/pricepopup.h"
#include "common/grid/cellreader.h"
#include "common/form/keys/controls.h"
#include "core/numtext.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/wholefigure.h"
#include "trading/bill/bill_postings.h"
#include "trading/gst/gst_body.h"
#include "trading/trading_bill_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// A digit typed into a filled box replaces the character after the caret, so a price
// is typed over the one the line had; a group's comma is stepped over, never replaced.
void overtype(QLineEdit* box)
{
    events::onKeyPress(box, [box](QKeyEvent* e) {
        const QString t = e->text();
        if (t.size() != 1 || !t.at(0).isDigit() || box->hasSelectedText())
            return false;
        int at = box->cursorPosition();
        while (at < box->text().size() && box->text().at(at) == QLatin1Char(','))
            ++at;
        if (at >= box->text().size())
            return false;
        QString text = box->text();
        text[at] = t.at(0);
        box->setText(text);
        box->setCursorPosition(at + 1);
        return true;
    });
}

} // namespace

FRMDIS::FRMDIS() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("ITEM PRICE & DISCOUNT"));
    setBackColor(QColor(128, 128, 255));
    const QFont bold = controls::sansSerif(8.25, true);
    LBL1 = controls::label(this, "LBL1", QStringLiteral("SALE PRICE"), {360, 720, 1215, 495}, bold, Qt::white);
    TXTPRICE = controls::box(this, "TXTPRICE", {1800, 600, 1215, 375}, controls::sansSerif(9.75, true));
    controls::label(this, "Label2", QStringLiteral("DISCOUNT  %"), {360, 1440, 1455, 255}, bold);
    TXTDIS = controls::box(this, "TXTDIS", {1800, 1320, 1215, 375}, controls::sansSerif(9.75, true));
    events::setBackColor(TXTPRICE, QColor(255, 100, 100));
    pricePopUpShown() = true;
    for (QLineEdit* box : {TXTPRICE, TXTDIS})
        overtype(box);
    // The price's name comes with the bill screen that opens the pop-up, as it opens.
    cellreader::readsNumber(TXTPRICE, LBL1->text());
    cellreader::readsNumber(TXTDIS, QStringLiteral("DISCOUNT"), cellreader::Typed::Discount);
    events::onEnter(TXTPRICE, [this] { priceEntered(); });
    events::onEnter(TXTDIS, [this] { discountEntered(); });
}

void FRMDIS::open(GstBody* opener, int row, const QString& caption, const QString& price,
                  const QString& discount)
{
    m_opener = opener;
    m_row = row;
    // While the bill screen goes by its own name (as the menu opens a new one, before
    // an F3), its own price caption ("PUR. PRICE", "SALE PRICE") stands over the line's
    // unit caption.
    const bool named = callertag::word(opener->word()) == opener->screen().screenKind().form;
    LBL1->setText(named || caption.isEmpty() ? opener->config().priceCaption : caption);
    cellreader::readsNumber(TXTPRICE, LBL1->text().trimmed());
    wholefigure::textMoney(TXTPRICE, price);
    TXTDIS->setText(discount);
    forms().show(QString::fromLatin1(Name));
    TXTPRICE->setCursorPosition(0);
    TXTPRICE->setFocus(Qt::OtherFocusReason);
}

void FRMDIS::Form_Activate() { setTwipsGeometry(6000, 3000, 4000, 4000); }

// The price as its caption names it ("PUR. PRICE"), read exactly: a price below 0 or
// that is no amount is refused with the keyboard left in its box.
std::optional<double> FRMDIS::price() const
{
    return cellreader::readBox(TXTPRICE);
}

void FRMDIS::priceEntered()
{
    if (!price())
        return;
    if (m_opener)
        m_opener->workLine(m_row).BFD_RATE = TXTPRICE->text();
    TXTDIS->setCursorPosition(0);
    TXTDIS->setFocus(Qt::TabFocusReason);
}

// The line is worked out in the screen that opened the pop-up, whatever another form
// left in the program-wide caller word or flags.
void FRMDIS::discountEntered()
{
    if (m_opener) {
        GstBody* bill = m_opener;
        const int row = m_row;
        const std::optional<double> p = price();
        if (!p || !cellreader::readBox(TXTDIS))
            return;
        // The line's amount is its quantity at this price: one a bill cannot hold is
        // refused here, before it reaches the grid and the footer.
        const auto qty = cellreader::readHeld(bill->workLine(row).QTY, QStringLiteral("QTY"), cellreader::Typed::Figure);
        if (!qty)
            return;
        const QString tooLarge = trading::lineAmountRefusal(row, *qty, *p);
        if (!tooLarge.isEmpty()) {
            MessageBox::show(tooLarge, MessageBox::OkOnly, MessageBox::Exclamation);
            TXTPRICE->setFocus(Qt::OtherFocusReason);
            TXTPRICE->selectAll();
            return;
        }
        trading::WorkLine line = bill->workLine(row);
        const Result<trading::PricedCells> priced =
            trading::priceDiscount(line, TXTPRICE->text(), TXTDIS->text(), bill->taxType(), bill->config().zeroRate);
        if (!priced) {
            MessageBox::show(priced.error(), MessageBox::OkOnly, MessageBox::Exclamation);
            return;
        }
        const trading::PricedCells& cells = *priced;
        if (const QString past = bill->pricedRefusal(row, cells); !past.isEmpty()) {
            MessageBox::show(past, MessageBox::OkOnly, MessageBox::Exclamation);
            TXTPRICE->setFocus(Qt::OtherFocusReason);
            TXTPRICE->selectAll();
            return;
        }
        bill->workLine(row) = line;
        Unload();
        bill->linePriced(row, cells);
        return;
    }
    Unload();
}
