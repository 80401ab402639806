// The OPD bill's saved bills: the search panel with the day list and its three
// searches, the load of a saved bill by its four paths, and the buttons that act on the
// bill on the screen (reprint, cancel) or start a new one.
#include "hospital/opd/frmnkoto.h"

#include "common/firm/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/form/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/billload_names.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_load.h"
#include "hospital/opd/opd_print.h"
#include "hospital/opd/opd_save.h"
#include "hospital/opd/opd_search.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

enum SearchBox { ByNumber, ByName, ByMobile };

const QString NothingToReprint = QStringLiteral("THERE IS NO BILL ON THE SCREEN TO REPRINT: OPEN IT BY ITS NUMBER");

} // namespace

void FRMNKOTO::buildSearch()
{
    SearchPanel::Options o;
    o.twips = {240, 1560, 19815, 7215};
    auto search = [this](int box) { return [this, box](const QString& text) { searchBy(box, text); }; };
    o.boxes = {
        {.name = "TXTREF", .label = QStringLiteral("OPD NO"), .labelTwips = {1200, 360, 1215, 420},
         .twips = {2520, 360, 1935, 420}, .enter = search(ByNumber), .whiteOnEnter = true},
        {.name = "TXTN", .label = QStringLiteral("NAME"), .labelTwips = {4800, 360, 1095, 420},
         .twips = {6000, 360, 3135, 420}, .enter = search(ByName), .whiteOnLeave = true},
        {.name = "TXTMOBILE", .label = QStringLiteral("MOBILE NO"), .labelTwips = {9960, 360, 1455, 420},
         .twips = {11520, 360, 2655, 420}, .enter = search(ByMobile), .focusColour = false,
         .whiteOnChange = false},
    };
    o.newTwips = {14640, 360, 855, 495};
    o.onNew = [this] { CMD_QF_Click(); };
    o.gridName = "MF4";
    o.gridTwips = {240, 960, 19215, 6015};
    o.rows = 5999;
    o.numberHeading = QLatin1String(hospital::OpdSearchNumberColumn.heading);
    o.numberTwips = hospital::OpdSearchNumberColumn.widthTwips;
    for (const hospital::OpdSearchColumn& c : hospital::OpdSearchColumns)
        o.columns.append({QLatin1String(c.heading), c.widthTwips});
    o.fixedCells = QColor(192, 255, 192);
    o.keyColumn = hospital::OpdSearchNumberAt;
    // The panel lies over the bill: Tab goes round the panel, never into the bill behind.
    o.keepsTab = true;
    // Enter on a bill's first line opens that bill; a further line of a bill, or a row
    // below the list, names none.
    o.gridEnter = [this](int, const QStringList& texts) {
        const qint64 n = hospital::opdNumberInCell(texts.value(hospital::OpdSearchNumberAt));
        if (n <= 0)
            return;
        TXTKOT->setText(QString::number(n));
        loadSaved(LoadPath::SearchGrid);
    };
    Frame5 = new SearchPanel(this, o);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    TXTREF = Frame5->box(ByNumber);
    TXTN = Frame5->box(ByName);
    TXTMOBILE = Frame5->box(ByMobile);
    CMD_QF = Frame5->newButton();
    MF4 = Frame5->grid();
    // Tab leaves the list for the next control, as it does from every other control.
    MF4->setTabKeyNavigation(false);
    Frame5->hide();

    CMD_LIST = controls::button(this, "CMD_LIST", QStringLiteral("SEARCH"), {17640, 240, 1215, 372});
    CMDRP = controls::button(this, "CMDRP", QStringLiteral("REPRINT"), {360, 5400, 1455, 372});
    CMD_CANC = controls::button(this, "CMD_CANC", QStringLiteral("CANCELLED"), {2040, 5400, 1455, 372});
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { OPD_STAT(); });
    // Our own: the bill on the screen in a preview window, before or after it is saved.
    CMDPV = controls::button(this, "CMDPV", QStringLiteral("PREVIEW"), {360, 5880, 1455, 372});
    connect(CMDRP, &QPushButton::clicked, this, [this] { CMDRP_Click(); });
    connect(CMDPV, &QPushButton::clicked, this, [this] { CMDPV_Click(); });
    connect(CMD_CANC, &QPushButton::clicked, this, [this] { CMD_CANC_Click(); });
    for (QPushButton* b : {CMD_LIST, CMDRP, CMDPV, CMD_CANC, CMD_QF, CMD_QUIT})
        events::enterClicks(b);
    // Typing a patient's name means a bill is being typed: the list goes out of the way.
    connect(txtname, &QLineEdit::textChanged, this, [this] { showPanel(false); });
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
    // The box's own keys and focus load a bill (loadSaved).
    h.wiresNumberBox = false;
    // A number without a saved bill opens nothing and asks nothing: the screen keeps its bill.
    h.stored = [this](qint64 n) -> Result<bool> {
        const auto loaded = hospital::loadOpdBill(db::data(), app().YearCode, n);
        if (!loaded)
            return loaded.status();
        if (!loaded->found())
            return Status::refusal(m_handingOver ? hospital::OpdLinesNotFound : hospital::opdBillNotFound(n));
        return true;
    };
    h.load = [this](qint64 n) { return loadBill(n); };
    h.storedMark = [](qint64 n) { return docguard::storedMark(db::data(), hospital::opdBillKind(app().YearCode), n); };
    h.unsaved = [this] { return unsaved(); };
    // No to the save leaves the clerk where the save was asked for: the next keys mend
    // the payment, never the date.
    h.saveDeclined = [this] { footer->TXTPAYMENT->setFocus(Qt::OtherFocusReason); };
    h.gather = [this] { return gather(); };
    h.save = [this](db::Tx& tx, const hospital::OpdBill& bill, billnumber::LoadedFrom from) -> Result<qint64> {
        const Result<hospital::SavedBill> saved = hospital::saveOpdBill(tx, app().YearCode, bill, from);
        if (!saved)
            return saved.status();
        return saved->billNo;
    };
    h.saved = [this](qint64 number, const hospital::OpdBill&) { afterSave(number); };
    m_doc = new DocumentScreen<hospital::OpdBill>(TXTKOT, std::move(h));
}

const billload::ShownDocument& FRMNKOTO::shown() const { return m_doc->shown(); }

void FRMNKOTO::showPanel(bool shown)
{
    Frame5->setVisible(shown);
    if (shown)
        Frame5->raise();
    // The screen comes back to its list while the list is shown, else to the date.
    setFocusProxy(shown ? static_cast<QWidget*>(MF4) : static_cast<QWidget*>(txtdt));
}

void FRMNKOTO::setTabOrder()
{
    const QList<QWidget*> order{MF4,       TXTKOT,    txtdt,     txtclp,           List2,
                                TXTMOB,    txtname,   TXTAD1,    TXTAD2,           Txtad3,
                                TXTCODE,   TXTBANK,   TXTCHQDD,  MF2,              Text2,
                                List1,     footer->TXTDISP,      footer->TXTTXP,   footer->TXTFRPM,
                                footer->TXTFREIGHT,   TXTTBL,    footer->tlist,    footer->TXTDUES,
                                footer->TXTPAYMENT,   footer->TXTPAYMOD,           CMDRP,
                                CMDPV,     CMD_CANC,  MF3,       CMD_QF,    TXTMOBILE,        TXTN,
                                TXTREF,    CMD_LIST,  CMD_QUIT};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FRMNKOTO::OPD_STAT()
{
    // Every search starts afresh: the boxes hold nothing of the last one.
    for (QLineEdit* box : {TXTREF, TXTN, TXTMOBILE})
        box->clear();
    showPanel(true);
    clearEarlierBills();
    // A day that cannot be read lists nothing; the day list runs on opening the screen
    // and after every save, and never stops either.
    const auto lines = hospital::opdDayList(db::data(), app().YearCode, numtext::fromBoxText(txtdt->Text()));
    Frame5->list(lines ? *lines : SearchPanel::Rows());
}

void FRMNKOTO::searchBy(int box, const QString& text)
{
    const AppState& a = app();
    clearEarlierBills();
    Result<hospital::SearchRows> lines = hospital::SearchRows();
    if (box == ByNumber) {
        Frame5->prepare();
        const qint64 n = hospital::billNumberOf(text);
        // Without a number the list stays empty and the focus in the box.
        if (n <= 0)
            return;
        lines = hospital::opdByNumber(db::data(), a.YearCode, n);
    } else if (box == ByName) {
        lines = hospital::opdByName(db::data(), a.YearCode, text);
    } else {
        lines = hospital::opdByMobile(db::data(), a.YearCode, text);
    }
    if (!lines)
        MessageBox::show(lines.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    Frame5->list(lines ? *lines : SearchPanel::Rows());
}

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
    const qint64 n = hospital::billNumberOf(typed);
    // Left holding no number, or a text that is not wholly one: the box names the bill
    // on the screen again.
    if (n <= 0 || !numtext::number(typed)) {
        if (path == LoadPath::BoxLeft || n > 0)
            showOwnNumber();
        return false;
    }
    // The box names the bill on the screen: there is nothing else to open, and the
    // screen keeps what was typed on it.
    if (path != LoadPath::SearchGrid && shown().names(typed)) {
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
    AppState& a = app();
    const auto loaded = hospital::loadOpdBill(db::data(), a.YearCode, n);
    if (!loaded)
        return loaded.status();
    if (!loaded->found())
        return false;
    CLEAR_FIELDS();
    if (m_handingOver && !loaded->hasLines)
        MessageBox::show(hospital::OpdLinesNotFound);
    showBill(loaded->bill);
    m_doc->shownLoaded(n, hospital::isCancelMark(loaded->bill.remarks));
    markClean();
    return true;
}

hospital::OpdBill FRMNKOTO::comparable() const
{
    hospital::OpdBill b = bill();
    b.billNo = 0;
    b.date = QDate();
    b.time.clear();
    return b;
}

QStringList FRMNKOTO::footerTexts() const
{
    // A number box counts by its value: the footer writes "0" into an empty one.
    QStringList texts{footer->TXTPAYMOD->text(), TXTTBL->text()};
    for (const QLineEdit* box : {footer->TXTPAYMENT, footer->TXTDISP, footer->TXTTXP, footer->TXTFREIGHT})
        texts << numtext::plainNumber(numtext::cellValue(box->text()));
    return texts;
}

bool FRMNKOTO::unsaved() const { return comparable() != m_clean || footerTexts() != m_cleanTexts; }

void FRMNKOTO::markClean()
{
    m_clean = comparable();
    m_cleanTexts = footerTexts();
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
    cancel.may = [] { return hospital::mayCancelOpdBill(db::employee(), app().UserName); };
    cancel.notAuthorised = hospital::CancelNotAuthorised;
    cancel.question = hospital::cancelQuestion(shown().actsOn())
                      + hospital::paidNote(db::data(), app().YearCode, shown().actsOn());
    cancel.reasonAlone = true;
    cancel.done = hospital::CancelDone;
    cancel.act = [](db::Tx& tx, qint64 n) {
        return hospital::cancelOpdBill(tx, app().YearCode, n, db::employee(), app().UserName);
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
