// The OPD bill's search panel: the year's bills, its three searches by number, name and
// mobile, and Enter on a bill's line, which hands the number to the bill's reload.
#include "hospital/opd/frmnkoto.h"

#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "db/database.h"
#include "hospital/billload_names.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_search.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

enum SearchBox { ByNumber, ByName, ByMobile };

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
    // A loaded bill puts the panel away: NEW stays in sight beside SEARCH.
    o.newBesideTwips = {18960, 240, 1095, 372};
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
    // Esc puts the panel away and gives the keyboard back to the bill's date.
    events::onEscape({TXTREF, TXTN, TXTMOBILE, MF4, CMD_QF}, [this] {
        showPanel(false);
        txtdt->setFocus(Qt::OtherFocusReason);
    });

    CMD_LIST = controls::button(this, "CMD_LIST", QStringLiteral("SEARCH"), {17640, 240, 1215, 372});
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { OPD_STAT(); });
    for (QPushButton* b : {CMD_LIST, CMD_QF})
        events::enterClicks(b);
    // Typing a patient's name means a bill is being typed: the list goes out of the way.
    connect(txtname, &QLineEdit::textChanged, this, [this] { showPanel(false); });
}

void FRMNKOTO::showPanel(bool shown)
{
    Frame5->setVisible(shown);
    if (shown)
        Frame5->raise();
    // The screen comes back to the panel's OPD NO while the list is shown, else to the date.
    setFocusProxy(shown ? static_cast<QWidget*>(TXTREF) : static_cast<QWidget*>(txtdt));
}

void FRMNKOTO::OPD_STAT()
{
    // Every search starts afresh: the boxes hold nothing of the last one.
    for (QLineEdit* box : {TXTREF, TXTN, TXTMOBILE})
        box->clear();
    showPanel(true);
    clearEarlierBills();
    // The year's bills, the newest first, as many as the list holds; a list that cannot be
    // read is empty, and the screen goes on. The keyboard starts in OPD NO, so that a
    // number typed at once finds its bill.
    const auto lines = hospital::opdYearList(db::data(), working(*this).YearCode, MF4->rowCount());
    Frame5->list(lines ? *lines : SearchPanel::Rows());
    TXTREF->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTO::searchBy(int box, const QString& text)
{
    const Working& a = working(*this);
    clearEarlierBills();
    Result<hospital::SearchRows> lines = hospital::SearchRows();
    // An empty filter searches nothing: the list stays empty and the focus in the box,
    // so that a further Enter opens no bill the clerk did not ask for.
    if (text.trimmed().isEmpty()) {
        Frame5->prepare();
        return;
    }
    if (box == ByNumber) {
        Frame5->prepare();
        const qint64 n = hospital::billNumberOf(text);
        // Without a number the list stays empty and the focus in the box.
        if (n <= 0)
            return;
        lines = hospital::opdByNumber(db::data(), a.YearCode, n);
        // A deleted bill's number lists nothing: the clerk is told why.
        if (lines && lines->isEmpty())
            if (const auto deleted = hospital::deletedOpdBill(db::data(), a.YearCode, n); deleted && deleted->has_value())
                MessageBox::show(hospital::deletedOpdBillText(n, **deleted));
    } else if (box == ByName) {
        lines = hospital::opdByName(db::data(), a.YearCode, text);
    } else {
        lines = hospital::opdByMobile(db::data(), a.YearCode, text);
    }
    if (!lines)
        MessageBox::show(lines.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    Frame5->list(lines ? *lines : SearchPanel::Rows());
}
