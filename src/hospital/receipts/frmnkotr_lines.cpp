// The receipt's lines grid (payment type by type-ahead over the year's payment types,
// amount, bill number), its total, the save with its print question, and the payer's
// receipts handed to the spreadsheet program.
#include "hospital/receipts/frmnkotr.h"

#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/opd/opd_print.h"
#include "hospital/receipts/receipt_export.h"
#include "hospital/receipts/receipt_lookup.h"
#include "hospital/receipts/receipt_payer.h"
#include "hospital/receipts/receipt_print.h"
#include "hospital/receipts/receipt_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString TypeNotFound = QStringLiteral("PAYMENT TYPE NOT FOUND");
// With no payment type stored at all the clerk is told where they are added, and may go
// there at once; the grid offers a type added there as soon as it has the focus again.
const QString TypesMaster = QStringLiteral("frmuna");
const QString NoTypeStored = QStringLiteral("PAYMENT TYPE NOT FOUND\nPAYMENT TYPES ARE ADDED IN MASTER > PAYMENT TYPE > "
                                            "ADD. ADD ONE NOW?");

} // namespace

void FRMNKOTR::buildGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.lineNumberTwips = 500;
    o.startColumn = DESCRIPTION;
    // F2 leaves the lines for the payment account, which every receipt needs; Up there
    // reaches a cheque's bank details, whose Enter comes back to it.
    o.keys.insert(Qt::Key_F2, [this] { footer->TXTPAYMOD->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F3, [this] {
        // Only a name the master saves for this F3 comes back into the line.
        m_pick.expect();
        forms().show(QStringLiteral("FRMSC"), HandOver{.picked = m_pick.receiver(this)});
    });
    o.keys.insert(Qt::Key_F7, [this] { ROWDEL(); });
    o.escape = [this] { ES_CALL2(); };
    o.totals = [this] { TOTCAL(); };
    o.rowDone = [this](int) { TOTCAL(); };
    o.editorEscape = [this](int, int) {
        ES_CALL2();
        return true;
    };
    o.editorEnter = [this](int, int column) {
        if (column != DESCRIPTION)
            return false;
        takePaymentType(false);
        return true;
    };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    // The amount is read whole by the one cell reader before the cell takes it: "-75" or
    // "12x" is refused naming the text, never stored as another figure.
    EntryGrid::Column amount{.title = QStringLiteral("AMOUNT"),
                             .kind = EntryGrid::Kind::Number,
                             .widthTwips = 1500,
                             .committed = [this](int row) { return amountDone(row); }};
    cellreader::readsTyped(amount);
    // The bill number is read at Enter by the line's own reader, the one SAVE reads it by.
    EntryGrid::Column billNo{.title = QStringLiteral("BILL NO"), .kind = EntryGrid::Kind::Text, .widthTwips = 1500};
    billNo.accepts = [](int, const QString& text) {
        if (hospital::billCellNumber(text))
            return true;
        MessageBox::show(hospital::billNoRefusal(text), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    };
    MF2 = new EntryGrid(this,
                        {{.title = QStringLiteral("DESCRIPTION"),
                          .widthTwips = 6000,
                          .gridEnter = [this](int row) { return gridEnter(row); },
                          .typing = [this](int row, const QString& text) { return typing(row, text); }},
                         amount,
                         billNo},
                        o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(240, 2450, 11055, 2775));
    Text2 = MF2->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
    LBLNOBILL = controls::label(this, "LBLNOBILL", QString(), {240, 5280, 6960, 372}, QFont(), QColor(255, 0, 0));
    List1 = controls::list(this, "List1", {11640, 3720, 2415, 3180}, QFont(), QColor(255, 192, 255));
    List1->hide();
    m_search = new GridPickSearch(
        MF2, List1,
        {.notFound = TypeNotFound,
         .whereAdded = QStringLiteral("PAYMENT TYPES ARE ADDED IN MASTER > PAYMENT TYPE > ADD"),
         .noEntries = QStringLiteral("NO PAYMENT TYPE YET: ADD ONE UNDER Master > PAYMENT TYPE > ADD"),
         // The receipt's next line may stay empty: Enter on it goes on to the payment.
         .emptyEnter = PickList::EmptyEnter::GoesOn,
         .firstLineMustHold = true,
         .column = DESCRIPTION});
    events::onEscape(List1, [this] { ES_CALL2(); });
    events::onEnter(List1, [this] { takePaymentType(true); });
    events::onGotFocus(MF2, [this] {
        if (MF2->currentRow() < 0)
            MF2->setCurrentCell(0, DESCRIPTION);
        wlist->hide();
        if (!List1->isVisible())
            fillPaymentTypes();
        fromPicker();
    });
}

// A line may be typed once the line above it holds a payment type.
bool FRMNKOTR::ROWCH(int row)
{
    if (row < 1 || !MF2->text(row - 1, DESCRIPTION).isEmpty())
        return true;
    MF2->setCurrentCell(row - 1, DESCRIPTION);
    MessageBox::show(QStringLiteral("INVALID SL.NO") + QString::number(row - 1));
    return false;
}

bool FRMNKOTR::typing(int row, const QString& text)
{
    return ROWCH(row) && m_search->typedOnGrid(text);
}

bool FRMNKOTR::gridEnter(int row)
{
    return !ROWCH(row) || m_search->openOnEmpty(row, DESCRIPTION);
}

bool FRMNKOTR::editorKey(QKeyEvent* e, int, int column)
{
    if (column != DESCRIPTION)
        return false;
    return m_search->editorKey(e);
}

// Enter in the editor over DESCRIPTION or in the list: the payment type selected in the
// list fills the cell and the cursor waits on the line's amount. A type accepted never
// brings an amount with it: the amount of the line is what the user types there.
void FRMNKOTR::takePaymentType(bool fromList)
{
    const int row = MF2->currentRow();
    if (!fromList && Text2->text().isEmpty() && !FLAGWI) {
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        FLAGWI = true;
    } else if (!fromList && !Text2->text().isEmpty()) {
        // One letter typed opens the editor without a search; Enter then takes the
        // first type that begins with what stands in the editor.
        if (const int i = firstStartingWith(List1, Text2->text()); i >= 0)
            List1->setCurrentRow(i);
    }
    const QListWidgetItem* entry = List1->currentItem();
    const auto found = hospital::findPaymentType(db::data(), working(*this).YearCode, entry ? entry->text() : QString());
    m_search->hide();
    if (!found || !found->has_value()) {
        if (found && List1->count() == 0 && forms().has(TypesMaster)) {
            if (MessageBox::show(NoTypeStored, MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes) {
                // The keyboard waits on the line, so the master's EXIT comes back to it.
                MF2->closeEditor();
                MF2->setFocus(Qt::OtherFocusReason);
                MF2->moveTo(row, DESCRIPTION);
                forms().show(TypesMaster);
                return;
            }
        } else {
            MessageBox::show(TypeNotFound);
        }
        if (fromList)
            return;
    } else {
        MF2->setText(row, DESCRIPTION, **found);
        m_search->clear();
    }
    MF2->closeEditor();
    MF2->setFocus(Qt::OtherFocusReason);
    MF2->moveTo(row, AMOUNT);
}

// Enter in the editor over AMOUNT: the cell, read by its column, shows the amount in the
// grid's form, and the total follows; the cursor goes on to the bill number.
bool FRMNKOTR::amountDone(int row)
{
    const auto amount = cellreader::readHeld(MF2->text(row, AMOUNT), MF2->column(AMOUNT).title);
    if (!amount)
        return false;
    MF2->setText(row, AMOUNT, numtext::moneyText(*amount));
    TOTCAL();
    return true;
}

void FRMNKOTR::TOTCAL()
{
    // Read once from the lines, in paise: the label, the proposed payment and the footer
    // take this one figure.
    m_tot = hospital::receiptLinesTotal(shownLines());
    wholefigure::money(footer->lbltot, m_tot);
    proposePayment();
    markLinesPayingNoBill();
}

// A line may pay no bill (a part payment of a stay, dues taken on account): Enter goes on
// from its empty BILL NO, and the screen says plainly which lines do so.
void FRMNKOTR::markLinesPayingNoBill()
{
    QStringList lines;
    money::Paise onAccount;
    const EntryGrid::Rows rows = MF2->rows();
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].value(BILL_NO).trimmed().isEmpty())
            continue;
        const std::optional<double> amount = money::typed(rows[r].value(AMOUNT));
        if (!amount || !(*amount > 0))
            continue;
        lines << QString::number(r + 1);
        onAccount += money::Paise::fromRupees(*amount);
    }
    if (lines.isEmpty()) {
        LBLNOBILL->clear();
        return;
    }
    const QString amount = numtext::moneyText(onAccount);
    // Whole in its room, however many lines it names.
    wholefigure::show(LBLNOBILL, lines.size() == 1
                                     ? QStringLiteral("LINE %1 PAYS NO BILL: %2 GOES ON THE PATIENT'S ACCOUNT")
                                           .arg(lines[0], amount)
                                     : QStringLiteral("LINES %1 PAY NO BILL: %2 GOES ON THE PATIENT'S ACCOUNT")
                                           .arg(lines.join(QStringLiteral(", ")), amount));
}

void FRMNKOTR::proposePayment()
{
    if (m_paymentTyped)
        return;
    footer->TXTPAYMENT->setText(m_tot.isZero() ? QString() : hospital::paymentText(m_tot));
}

std::optional<money::Paise> FRMNKOTR::typedPayment() const
{
    if (!m_paymentTyped)
        return m_tot;
    if (m_paymentTyped->trimmed().isEmpty())
        return money::Paise();
    const std::optional<double> typed = money::typed(*m_paymentTyped);
    return typed ? std::optional(money::Paise::fromRupees(*typed)) : std::nullopt;
}

QString FRMNKOTR::payerName() const
{
    return m_names->typed().isEmpty() ? cellreader::readText(txtname) : m_names->typed();
}

void FRMNKOTR::ROWDEL() { MF2->removeLine(MF2->currentRow()); }

// The name the other charge master picked, into the current line's DESCRIPTION. The
// pick is taken once, when the grid has the focus again.
void FRMNKOTR::fromPicker()
{
    if (!m_pick.waiting())
        return;
    const QString picked = m_pick.take();
    if (picked.isEmpty() || MF2->currentColumn() != DESCRIPTION)
        return;
    const int row = MF2->currentRow();
    MF2->setText(row, DESCRIPTION, picked);
    MF2->closeEditor();
    m_search->clear();
    MF2->moveTo(row, AMOUNT);
}

void FRMNKOTR::SAVE() { m_doc->save(); }

// Stages the receipt and prints it on the report printer.
void FRMNKOTR::savep(const hospital::Receipt& r)
{
    const Working& a = working(*this);
    const RptSettings& rpt = app().Rpt;
    // The words name the printed total, paise included.
    const hospital::ReceiptStageTexts texts{
        a, hospital::receiptAmountWords(hospital::receiptTotals(r).gross.rupees(), words::numberWords(db::data())), TM};
    Status s;
    {
        db::Tx tx(db::print());
        s = tx.ok() ? hospital::stageReceipt(tx, r, texts) : tx.status();
        if (s)
            s = tx.commit();
    }
    if (s)
        s = hospital::printStaged(hospital::receiptReport(rpt.D_RPT_TY), db::print(), rpt,
                                  hospital::firmCaptions(a));
    if (!s)
        MessageBox::show(QStringLiteral("THE RECEIPT WAS NOT PRINTED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}

namespace {

// The workbook's period is the sale register's, as its two date boxes hold it, unchecked;
// while the register is not open it is today to today, what its load would put there.
std::pair<QString, QString> salesRegisterPeriod()
{
    const QString today = numtext::boxText(QDate::currentDate());
    const Form* reg = forms().loaded(QStringLiteral("frmreg"));
    const auto box = [reg, &today](const char* name) {
        const auto* b = reg ? reg->findChild<const DateBox*>(QLatin1String(name)) : nullptr;
        return b ? b->Text() : today;
    };
    return {box("txtdt1"), box("TXTDT2")};
}

} // namespace

// The payer's receipts to the spreadsheet program.
void FRMNKOTR::exportDetails()
{
    const Working& a = working(*this);
    const auto found = hospital::payerReceipts(db::data(), a.YearCode, TXTCODE->text());
    hospital::PaymentDetails d;
    d.compName = a.CompName;
    std::tie(d.periodFrom, d.periodTo) = salesRegisterPeriod();
    d.payerName = txtname->text();
    d.payerCode = TXTCODE->text();
    d.listCells = hospital::receiptsListCells(found ? *found : QList<hospital::PayerReceipt>());
    if (const auto written = hospital::exportPaymentDetails(d); !written)
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
