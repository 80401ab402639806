// The OPD bill's document flow: the number box and the load of a saved bill by its four
// paths, the question before unsaved changes go, the save in one unit of work, and the
// buttons that act on the bill on the screen (reprint, preview, cancel) or start a new
// one, all through the shared document screen configured here.
#include "hospital/opd/frmnkoto.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/billload_names.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_load.h"
#include "hospital/opd/opd_print.h"
#include "hospital/opd/opd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString NothingToReprint = QStringLiteral("THERE IS NO BILL ON THE SCREEN TO REPRINT: OPEN IT BY ITS NUMBER");

} // namespace

void FRMNKOTO::buildBillButtons()
{
    CMDRP = controls::button(this, "CMDRP", QStringLiteral("REPRINT"), {360, 5400, 1455, 372});
    CMD_CANC = controls::button(this, "CMD_CANC", QStringLiteral("CANCELLED"), {2040, 5400, 1455, 372});
    // Our own: the bill on the screen in a preview window, before or after it is saved.
    CMDPV = controls::button(this, "CMDPV", QStringLiteral("PREVIEW"), {360, 5880, 1455, 372});
    connect(CMDRP, &QPushButton::clicked, this, [this] { CMDRP_Click(); });
    connect(CMDPV, &QPushButton::clicked, this, [this] { CMDPV_Click(); });
    connect(CMD_CANC, &QPushButton::clicked, this, [this] { CMD_CANC_Click(); });
    for (QPushButton* b : {CMDRP, CMDPV, CMD_CANC})
        events::enterClicks(b);
}

// The bill-number box: entering it loads the number it holds, leaving it loads the
// number then typed.
void FRMNKOTO::wireBillNumber()
{
    events::onGotFocus(TXTKOT, [this] { loadSaved(LoadPath::BoxEntered); });
    events::onLostFocus(TXTKOT, [this] { loadSaved(LoadPath::BoxLeft); });
}

void FRMNKOTO::wireDocument()
{
    DocumentScreen<hospital::OpdBill>::Hooks h;
    h.what = QStringLiteral("OPD BILL");
    h.texts.loadOverUnsaved = QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN OPD NO. %1 ?");
    h.texts.quitQuestion = QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE OPD SCREEN ?");
    h.texts.saveQuestion = QStringLiteral("SAVE INVOICE");
    h.texts.notSaved = QStringLiteral("THE BILL WAS NOT SAVED: ");
    h.texts.savedAs = QStringLiteral("THE BILL WAS SAVED AS OPD NO. ");
    h.storeNamesFailures = true;
    h.dateBox = txtdt;
    // A new bill after a stored one is dated on the proposed day, not on the stored bill's;
    // a date the clerk typed for his new bills stays with them.
    h.showDate = [this](const QDate& day) { txtdt->setDate(day); };
    // The box's own keys and focus load a bill (loadSaved).
    h.wiresNumberBox = false;
    // A number without a saved bill opens nothing and asks nothing: the screen keeps its bill.
    h.stored = [this](qint64 n) -> Result<bool> {
        const auto loaded = hospital::loadOpdBill(db::data(), working(*this).YearCode, n);
        if (!loaded)
            return loaded.status();
        if (!loaded->found()) {
            if (const auto deleted = hospital::notFoundOrDeleted(db::data(), working(*this).YearCode, n); !deleted)
                return deleted;
            return Status::refusal(m_handingOver ? hospital::OpdLinesNotFound : hospital::opdBillNotFound(n));
        }
        return true;
    };
    h.load = [this](qint64 n) { return loadBill(n); };
    h.storedMark = [this](qint64 n) {
        return docguard::storedMark(db::data(), hospital::opdBillKind(working(*this).YearCode), n);
    };
    h.unsaved = [this] { return unsaved(); };
    // No to the save leaves the clerk where the save was asked for: the next keys mend
    // the payment, never the date.
    h.saveDeclined = [this] {
        // Selected, as a box the keyboard comes back to: the next figure replaces it.
        footer->TXTPAYMENT->setFocus(Qt::OtherFocusReason);
        footer->TXTPAYMENT->selectAll();
    };
    h.gather = [this] { return gather(); };
    h.save = [this](db::Tx& tx, const hospital::OpdBill& bill, billnumber::LoadedFrom from) -> Result<qint64> {
        const Result<hospital::SavedBill> saved = hospital::saveOpdBill(tx, working(*this).YearCode, bill, from);
        if (!saved)
            return saved.status();
        return saved->billNo;
    };
    h.saved = [this](qint64 number, const hospital::OpdBill&) { afterSave(number); };
    m_doc = new DocumentScreen<hospital::OpdBill>(TXTKOT, std::move(h));
}

const billload::ShownDocument& FRMNKOTO::shown() const { return m_doc->shown(); }

bool FRMNKOTO::loadSaved(LoadPath path)
{
    // Entering the box keeps its focus colour; every other path paints it white.
    if (path != LoadPath::BoxEntered)
        events::setBackColor(TXTKOT, Qt::white);
    // The box loses the focus when a new number is proposed and the box locked.
    if (path == LoadPath::BoxLeft && !TXTKOT->isEnabled())
        return false;
    // A hand-over is taken once: whatever the user answers, it waits no longer.
    const bool handedOver = std::exchange(m_fromList, false) && path == LoadPath::HandedOver;
    const auto showOwnNumber = [this] {
        if (TXTKOT->text() != shown().boxText())
            m_doc->put(shown().boxText());
    };
    if (path == LoadPath::HandedOver) {
        if (!handedOver)
            return false;
        m_handingOver = true;
        const bool loaded = m_doc->takeHandOver();
        m_handingOver = false;
        if (!loaded)
            showOwnNumber();
        return loaded;
    }
    const QString typed = TXTKOT->text();
    // A number typed that names no bill, past the largest or below 1, is said.
    if (path == LoadPath::BoxLeft && m_doc->refusesNumber(typed))
        return false;
    const qint64 n = hospital::billNumberOf(typed);
    // Left holding no number, or a text that is not wholly one: the box names the bill
    // on the screen again.
    if (n <= 0) {
        if (path == LoadPath::BoxLeft || hospital::beginsAsANumber(typed))
            showOwnNumber();
        return false;
    }
    // The box names the bill on the screen: there is nothing else to open, and the
    // screen keeps what was typed on it.
    if (path != LoadPath::SearchGrid && m_doc->namesShown(typed)) {
        showOwnNumber();
        return false;
    }
    if (!m_doc->loadNumber(n)) {
        // Kept: the panel goes, and the keyboard goes back to the bill's lines.
        if (path == LoadPath::SearchGrid) {
            showPanel(false);
            MF2->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (path == LoadPath::SearchGrid) {
        showPanel(false);
        txtdt->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// The saved bill of that number onto an emptied screen; false when none is stored.
Result<bool> FRMNKOTO::loadBill(qint64 n)
{
    const Working& a = working(*this);
    const auto loaded = hospital::loadOpdBill(db::data(), a.YearCode, n);
    if (!loaded)
        return loaded.status();
    if (!loaded->found())
        return hospital::notFoundOrDeleted(db::data(), a.YearCode, n);
    CLEAR_FIELDS();
    if (m_handingOver && !loaded->hasLines)
        MessageBox::show(hospital::OpdLinesNotFound);
    // A cancelled bill shows as it stood before its cancel, marked, and is not saved again.
    const bool cancelled = hospital::isCancelMark(loaded->bill.remarks);
    if (cancelled) {
        const auto before = hospital::opdBillBeforeCancel(db::data(), a.YearCode, loaded->bill);
        if (!before)
            return before.status();
        showBill(*before);
    } else {
        showBill(loaded->bill);
    }
    m_doc->shownLoaded(n, cancelled);
    if (cancelled)
        showCancelled(n);
    markClean();
    if (cancelled)
        MessageBox::show(hospital::OpdShownCancelled);
    return true;
}

QList<QWidget*> FRMNKOTO::entryBoxes() const
{
    return {txtdt,           txtclp,           TXTMOB,           txtname,           TXTAD1,
            TXTAD2,          Txtad3,           TXTCODE,          TXTBANK,           TXTCHQDD,
            MF2,             footer->TXTDISP,  footer->TXTTXP,   footer->TXTFRPM,   footer->TXTFREIGHT,
            footer->TXTPAYMOD, footer->TXTPAYMENT};
}

// A cancelled bill stays marked while it is shown, owes nothing (its cancel returned
// what it took) and takes no keys: the keyboard waits in the number box for the next
// number, REPRINT, PREVIEW or Esc.
void FRMNKOTO::showCancelled(qint64 number)
{
    const auto on = hospital::opdBillCancelledOn(db::data(), working(*this).YearCode, number);
    LBLCANCELLED->setText(hospital::cancelledCaption(on ? *on : std::nullopt));
    LBLCANCELLED->show();
    footer->owesNothing();
    for (QWidget* w : entryBoxes())
        w->setEnabled(false);
    List1->hide();
    List2->hide();
    footer->tlist->hide();
    TXTKOT->setEnabled(true);
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

Result<hospital::OpdBill> FRMNKOTO::comparable() const
{
    auto b = bill();
    if (!b)
        return b;
    b->billNo = 0;
    b->date = QDate();
    b->time.clear();
    return b;
}

QStringList FRMNKOTO::footerTexts() const
{
    // A number box counts by its value: the footer writes "0" into an empty one. A text
    // that is no figure counts as typed, so it is a change to ask about.
    QStringList texts{footer->TXTPAYMOD->text(), TXTTBL->text()};
    for (const QLineEdit* box : {footer->TXTPAYMENT, footer->TXTDISP, footer->TXTTXP, footer->TXTFREIGHT}) {
        const QString text = box->text().trimmed().isEmpty() ? QStringLiteral("0") : box->text();
        const auto figure = money::typedPercent(text);
        texts << (figure ? numtext::plainNumber(*figure) : text);
    }
    return texts;
}

// A screen whose lines cannot be read holds something the clerk typed: it counts as
// unsaved, and so does a cell typed on a line that comes to nothing yet (a quantity
// before its charge).
bool FRMNKOTO::unsaved() const
{
    const auto now = comparable();
    return !now || *now != m_clean || footerTexts() != m_cleanTexts || MF2->rows() != m_cleanRows;
}

void FRMNKOTO::markClean()
{
    if (const auto clean = comparable())
        m_clean = *clean;
    m_cleanTexts = footerTexts();
    m_cleanRows = MF2->rows();
}

void FRMNKOTO::startNew()
{
    CLEAR_FIELDS();
    BILLGEON();
    markClean();
}

// Prints the stored bill the screen shows once more, with every line, as it was stored
// (changes typed since its load are not printed), then starts a new bill. Nothing is
// saved.
void FRMNKOTO::CMDRP_Click()
{
    // A screen holding no stored bill prints nothing.
    if (shown().actsOn() <= 0) {
        MessageBox::show(NothingToReprint, MessageBox::OkOnly, MessageBox::Exclamation);
        txtdt->setFocus(Qt::OtherFocusReason);
        return;
    }
    printStored(shown().actsOn(), hospital::opdReportName(hospital::OpdReport::Bill, app().Rpt.D_RPT_TY), true);
    startNew();
    txtdt->setFocus(Qt::OtherFocusReason);
}

// Cancels the saved bill of the number on the screen, for a user of type "SADM" only,
// in one unit of work: its rows keep their place with zero amounts and the mark.
void FRMNKOTO::CMD_CANC_Click()
{
    DocumentFlow::Change cancel;
    cancel.nothingLoadedFirst = true;
    cancel.may = [this] { return hospital::mayCancelOpdBill(db::employee(), working(*this).UserName); };
    cancel.notAuthorised = hospital::CancelNotAuthorised;
    cancel.right = rights::Step::CancelOpdBill;
    cancel.question = hospital::cancelQuestion(shown().actsOn())
                      + hospital::paidNote(db::data(), working(*this).YearCode, shown().actsOn());
    cancel.reasonAlone = true;
    cancel.done = hospital::CancelDone;
    cancel.act = [this](db::Tx& tx, qint64 n) {
        return hospital::cancelOpdBill(tx, working(*this).YearCode, n, db::employee(), working(*this).UserName);
    };
    if (m_doc->change(cancel))
        startNew();
}

void FRMNKOTO::CMD_QF_Click()
{
    if (!m_doc->mayQuit(QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND START A NEW BILL ?")))
        return;
    startNew();
    showPanel(false);
    txtclp->setFocus(Qt::OtherFocusReason);
}
