// The older return screen: its controls, load, number box, header and footer, save,
// delete and print. The grid and item entry are in frmprrad_grid.cpp.
#include "trading/counter/frmprrad.h"

#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "trading/counter/counter_screen.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "trading/counter/older_return_print.h"
#include "trading/counter/older_return_store.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <limits>
#include <utility>

using namespace trading::older;

namespace {

using counterscreen::DateForm;
using counterscreen::dateOf;

} // namespace

FRMPRRAD::FRMPRRAD() : FRMPRRAD(purchaseReturn()) {}

OlderSalesReturnForm::OlderSalesReturnForm() : FRMPRRAD(salesReturn()) {}

FRMPRRAD::FRMPRRAD(const ReturnKind& kind)
    : CounterForm(kind.formName, {.totals = [this] { TOTCAL(); },
                                  .reprint = [this] { return reprintStored(); },
                                  .next = [this] { nextDocument(); }}),
      m_kind(kind)
{
    setWindowTitle(kind.heading);
    setBackColor(QColor(128, 128, 255));
    setTwipsSize(11000, 8200);
    build();
    wireGrid();
}

void FRMPRRAD::build()
{
    const QFont bold = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", m_kind.showsDelete ? QStringLiteral("BILL NO") : QStringLiteral("Bill No"),
                    {120, 240, 1000, 255}, bold);
    TXTKOT = controls::box(this, "TXTKOT", {1200, 180, 1200, 375}, bold);
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    controls::label(this, "Label2", QStringLiteral("Date"), {2640, 240, 700, 255}, bold);
    txtdt = controls::box(this, "txtdt", {3360, 180, 1500, 375}, bold);
    cellreader::marksText(txtdt, cellreader::Plain::Date);
    controls::label(this, "Label4", QStringLiteral("Party"), {120, 720, 1000, 255}, bold);
    txtname = controls::box(this, "txtname", {1560, 660, 5535, 375}, bold);
    cellreader::marksText(txtname, cellreader::Plain::Choice);
    wlist = controls::list(this, "wlist", {1560, 1080, 5535, 1740}, bold, QColor(255, 192, 255));
    controls::label(this, "Label5", QStringLiteral("Disc %"), {3840, 6300, 800, 255}, bold);
    TXTDISP = controls::box(this, "TXTDISP", {4680, 6240, 612, 405}, bold);
    controls::label(this, "Label6", QStringLiteral("VAT %"), {6960, 6300, 800, 255}, bold);
    TXTTXP = controls::box(this, "TXTTXP", {7800, 6240, 612, 405}, bold);
    lbltot = controls::label(this, "lbltot", QString(), {8640, 5760, 1800, 300}, bold);
    LBLDISAMT = controls::label(this, "LBLDISAMT", QString(), {5400, 6300, 1400, 300}, bold);
    LBLSVAMT = controls::label(this, "LBLSVAMT", QString(), {8520, 6300, 1400, 300}, bold);
    controls::label(this, "Label7", QStringLiteral("Net Amount"), {5160, 6900, 1455, 255}, bold);
    LBLNETAMT = controls::label(this, "LBLNETAMT", QString(), {6720, 6900, 1800, 300}, bold);
    Command5 = controls::button(this, "Command5", QStringLiteral("DELETE"), {120, 7440, 1000, 372});
    Command4 = controls::button(this, "Command4", QStringLiteral("EXIT"), {1200, 7440, 1000, 372});
    Command2 = controls::button(this, "Command2", QStringLiteral("REPRINT"), {2280, 7440, 1000, 372});
    Command5->setVisible(m_kind.showsDelete);
    counterscreen::savesAtVatNote(this, {3480, 7500, 4200, 255});
    wlist->hide();
    for (QLineEdit* box : {TXTKOT, txtdt, txtname, TXTDISP, TXTTXP})
        events::focusColours(box);

    wireNumberAndDate<OlderReturn>(documentHooks());
    events::onKeyPress(txtname, [](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        forms().show(QStringLiteral("FRMAC"));
        return true;
    });
    wirePartyAndFooter([this] { takeParty(); }, PickList::EmptyEnter::OpensOnce);
}

DocumentScreen<OlderReturn>::Hooks FRMPRRAD::documentHooks()
{
    DocumentScreen<OlderReturn>::Hooks h;
    h.what = QStringLiteral("RETURN");
    // The returns' number column is a 32-bit number.
    h.largestNumber = std::numeric_limits<int32_t>::max();
    // Leaving the number box without Enter loads nothing: the box shows the return on
    // the screen again.
    h.leavingNumber = DocumentFlow::LeavingNumber::ShowsAgain;
    // A number past the next one is asked about first: a slip of the keys does not move
    // the series on in silence.
    h.nextNumber = [this] { return proposeNumber(db::data(), m_kind); };
    h.texts.deleteQuestion = QStringLiteral("ARE YOU SURE TO DELETE RETURN NO. %1");
    h.texts.deleteLead = QStringLiteral("ARE YOU SURE TO DELETE");
    h.deleteNamed = [this](qint64 number) {
        const QString what = QStringLiteral("RETURN");
        return deletewords::stored(loadReturn(db::data(), m_kind, number), what, number, [&](const OlderReturn& ret) {
            return deletewords::document(what, number, ret.party, ret.figures().footer.net);
        });
    };
    h.load = [this](qint64 number) { return load(number); };
    h.storedMark = [this](qint64 number) { return docguard::storedMark(db::data(), returnGuardKind(m_kind), number); };
    h.unsaved = [this] { return unsavedLines(); };
    h.clear = [this] { CLEAR_FIELDS(); };
    h.gather = [this] { return readForSave([this] { return onScreen(); }); };
    h.save = [this](db::Tx& tx, const OlderReturn& ret, billnumber::LoadedFrom from) {
        return saveReturn(tx, working(*this).YearCode, m_kind, ret, from);
    };
    h.saved = [this](qint64 number, const OlderReturn& ret) {
        OlderReturn saved = ret;
        saved.number = number;
        m_printedNo = number;
        printedAndNext(m_kind.asksToPrint, [this, saved] { return PRT(saved); });
    };
    h.remove = [this](db::Tx& tx, qint64 number) {
        return trading::older::deleteReturn(tx, working(*this).YearCode, m_kind, number);
    };
    h.removed = [this] { nextDocument(); };
    // A return refused for its date is put right in the date box; any other refusal
    // leaves the keyboard where the save was asked for.
    h.notSaved = [this](const Status& s) {
        if (s.isRefusal() && s.reason() == trading::older::RefusedReturnDate)
            txtdt->setFocus(Qt::TabFocusReason);
    };
    return h;
}

void FRMPRRAD::Form_Load()
{
    fillLists();
    readVatPct();
    CLEAR_FIELDS();
    m_handed = handOver().number;
    BILLGEON();
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

void FRMPRRAD::fillLists()
{
    wlist->clear();
    wlist->addItems(partyNames(db::data(), working(*this).YearCode));
    List1->clear();
    List1->addItems(db::selectTexts(db::data(), db::TableRef::year(working(*this).YearCode, QStringLiteral("SCHEEM")),
                                    QStringLiteral("SG_NAME"))
                        .valueOr({}));
}

void FRMPRRAD::CLEAR_FIELDS()
{
    MF2->clearRows();
    m_party->reset();
    m_items->reset();
    clearFooter();
    m_shownLines.clear();
    m_shownRows = MF2->rows();
}

void FRMPRRAD::nextDocument()
{
    CLEAR_FIELDS();
    BILLGEON();
}

// The next number, or the one handed over, which is read once.
void FRMPRRAD::BILLGEON()
{
    const qint64 handed = std::exchange(m_handed, 0);
    const auto n = proposeNumber(db::data(), m_kind, handed);
    if (handed > 0 && load(handed).valueOr(false))
        return;
    m_screen->showNew(n.valueOr(1));
}

void FRMPRRAD::TOTCAL()
{
    // A cell its reader refuses leaves the totals as they stood: SAVE refuses it in words.
    const auto rows = counterscreen::gridLines(MF2);
    if (!rows)
        return;
    m_totals = trading::older::TOTCAL(trading::older::linesOf(*rows));
    lbltot->setText(counterscreen::moneyCell(m_totals.total));
}

Result<OlderReturn> FRMPRRAD::onScreen() const
{
    const auto typed = typedFigures();
    if (!typed)
        return typed.status();
    OlderReturn out;
    out.number = billload::billNumberOf(cellreader::readText(TXTKOT));
    out.date = dateOf(cellreader::readText(txtdt));
    out.time = QTime::currentTime();
    out.party = cellreader::readText(txtname);
    out.lines = trading::older::linesOf(typed->rows);
    out.percents = typed->percents;
    return out;
}

bool FRMPRRAD::PRT(const OlderReturn& ret)
{
    const namedreport::Request req = printRequest(m_kind, ret, working(*this), db::data());
    if (const Status s = sendPrint ? sendPrint(req) : printReturn(req, app().Rpt); !s) {
        MessageBox::show(QStringLiteral("THE RETURN WAS NOT PRINTED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    return true;
}

// Nothing is printed when no return was saved or loaded, or it is stored no more.
bool FRMPRRAD::reprintStored()
{
    if (m_printedNo <= 0)
        return false;
    const auto stored = loadReturn(db::data(), m_kind, m_printedNo);
    if (!stored) {
        MessageBox::show(QStringLiteral("THE RETURN WAS NOT PRINTED: ") + stored.status().error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    return stored->has_value() && !(*stored)->lines.isEmpty() && PRT(**stored);
}

// A cell typed on a line that is no return line yet (a quantity before its item) is
// typed work too: the grid's texts are compared as well as its lines.
bool FRMPRRAD::unsavedLines() const
{
    const auto now = onScreen();
    return !now || now->lines != m_shownLines || MF2->rows() != m_shownRows;
}

Result<bool> FRMPRRAD::load(qint64 number)
{
    const auto found = loadReturn(db::data(), m_kind, number);
    if (!found)
        return Status::failure(QStringLiteral("THE RETURN WAS NOT READ: ") + found.status().error());
    if (!found->has_value())
        return false;
    show(**found);
    return true;
}

// A stored return on the screen: the grid emptied first, the taxable total worked out
// again from its lines and the stored discount and VAT percents back in their boxes.
void FRMPRRAD::show(const OlderReturn& ret)
{
    CLEAR_FIELDS();
    showHeader(ret.date, ret.party);
    MF2->setRows(counterscreen::rowsOf(ret.lines));
    TXTDISP->setText(numtext::percentText(ret.percents.discount));
    TXTTXP->setText(numtext::percentText(ret.percents.vat));
    m_screen->shownLoaded(ret.number);
    // The rows the load wrote read back as shown; a cell that reads none leaves no
    // lines shown, so the screen counts as changed.
    const auto shown = onScreen();
    m_shownLines = shown ? shown->lines : decltype(m_shownLines){};
    TOTCAL();
    SUNCAL();
    m_shownRows = MF2->rows();
    m_printedNo = ret.number;
}

void FRMPRRAD::takeParty()
{
    // The name as typed when it is an account, else the list entry it matched.
    QString name = txtname->text().trimmed();
    const QListWidgetItem* matched = wlist->currentItem();
    const auto known = [this](const QString& n) { return isParty(db::data(), working(*this).YearCode, n).valueOr(false); };
    if (!known(name) && matched && matched->text().startsWith(name, Qt::CaseInsensitive))
        name = matched->text();
    if (!known(name))
        return;
    partyTaken(name);
}
