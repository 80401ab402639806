#include "trading/counter/counter_form.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "common/entrygrid.h"
#include "common/picklist.h"
#include "common/quitprompt.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "trading/counter/older_return_store.h"
#include "trading/gst/gst_postings.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>

using counterscreen::onEnter;

namespace {

constexpr int Lines = 104;

} // namespace

CounterForm::CounterForm(const QString& name, Document document)
    : Form(name, Kind::MdiChild), m_document(std::move(document))
{
}

void CounterForm::wireNumberAndDate()
{
    m_number = std::make_unique<counterscreen::NumberBox>(
        TXTKOT, m_doc, m_filling,
        counterscreen::NumberBox::Hooks{m_document.what, [this] { return unsavedLines(); },
                                        [this](qint64 n) { return load(n); }, [this] { CLEAR_FIELDS(); }});
    onEnter(TXTKOT, [this] {
        m_number->entered();
        txtdt->setFocus(Qt::OtherFocusReason);
    });
    if (m_document.leavingNumberLoads)
        events::onLostFocus(TXTKOT, [this] { m_number->entered(); });
    else
        events::onLostFocus(TXTKOT, [this] { m_number->restore(); });
    onEnter(txtdt, [this] { txtname->setFocus(Qt::OtherFocusReason); });
    counterscreen::rewritesDate(txtdt);
}

void CounterForm::wirePartyAndFooter(std::function<void()> takeParty)
{
    m_party = counterscreen::partyPick(txtname, wlist, std::move(takeParty));
    onEnter(TXTDISP, [this] { TXTTXP->setFocus(Qt::OtherFocusReason); });
    events::onLostFocus(TXTDISP, [this] { SUNCAL(); });
    if (m_document.leavingVatWorksOut)
        events::onLostFocus(TXTTXP, [this] { SUNCAL(); });
    onEnter(TXTTXP, [this] {
        SUNCAL();
        SAVE();
    });
    connect(Command5, &QPushButton::clicked, this, [this] { deleteDocument(); });
    // EXIT asks before typed lines are thrown away.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (!unsavedLines() || quitprompt::ask())
            Unload();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { reprint(); });
}

// A reprint readies the screen for the next document once it has printed.
void CounterForm::reprint()
{
    AppState& s = app();
    if (m_document.marksReprint)
        s.ReprintOn = -1;
    if (PRT()) {
        nextDocument();
        txtdt->setFocus(Qt::OtherFocusReason);
    }
    if (m_document.marksReprint)
        s.ReprintOn = 0;
}

void CounterForm::makeItemGrid(const ItemGridLayout& layout)
{
    List1 = controls::list(this, "List1", layout.list, QFont(), QColor(255, 192, 255));
    List1->hide();
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    for (auto key = layout.keys.cbegin(); key != layout.keys.cend(); ++key)
        o.keys.insert(key.key(), key.value());
    o.keys.insert(Qt::Key_F2, [this] { TXTDISP->setFocus(Qt::OtherFocusReason); });
    o.totals = [this] { TOTCAL(); };
    // The item list keeps its own last match, apart from the party list's.
    MF2 = counterscreen::itemGrid(this,
                                  {.titles = layout.titles,
                                   .widths = layout.widths,
                                   .options = o,
                                   .take = layout.take,
                                   .quantityEntered = [this](int row) { return quantityEntered(row); }},
                                  List1, {.typed = &m_itemTyped, .kept = &m_itemKept, .lastMatch = &m_itemLastMatch},
                                  &m_items);
    MF2->setGeometry(twips::rect(layout.grid.x(), layout.grid.y(), layout.grid.width(), layout.grid.height()));
    Text2 = MF2->editor();
}

void CounterForm::SUNCAL()
{
    // The footer works from the lines as they stand, so it shows what a save stores
    // (an item picked at quantity 1 counts without an Enter on its quantity).
    TOTCAL();
    m_footer = trading::older::SUNCAL(m_totals, TXTDISP->text(), TXTTXP->text());
    counterscreen::showFooter({TXTDISP, lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT}, m_totals, m_footer);
}

bool CounterForm::quantityEntered(int row)
{
    const double qty = trading::older::cellNumber(MF2->text(row, QTY));
    const double rate = trading::older::cellNumber(MF2->text(row, RATE));
    MF2->setText(row, AMOUNT, numtext::plainNumber(trading::older::lineAmount(qty, rate)));
    TOTCAL();
    return true;
}

void CounterForm::fillLine(int row, const QSqlRecord& item)
{
    const double price = item.value(QStringLiteral("PRICE")).toDouble();
    MF2->setText(row, ITEM, item.value(QStringLiteral("SG_NAME")).toString());
    MF2->setText(row, QTY, QStringLiteral("1"));
    MF2->setText(row, RATE, numtext::plainNumber(price));
    MF2->setText(row, AMOUNT, numtext::plainNumber(price));
    MF2->setText(row, TAX, numtext::plainNumber(item.value(QStringLiteral("TAX")).toDouble()));
}

void CounterForm::partyTaken(const QString& name)
{
    m_party->setText(name);
    wlist->hide();
    app().PartyPicked = -1;
    MF2->moveTo(0, ITEM);
    MF2->setFocus(Qt::OtherFocusReason);
}

void CounterForm::clearFooter()
{
    TXTDISP->clear();
    TXTTXP->setText(numtext::plainNumber(app().VatPct));
    for (QLabel* l : {lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT})
        l->clear();
    app().ListShown = 0;
    m_totals = {};
    m_footer = {};
}

void CounterForm::showHeader(qint64 number, const QDate& date, const QString& party)
{
    TXTKOT->setText(QString::number(number));
    txtdt->setText(date.toString(counterscreen::DateForm));
    m_party->setText(party);
}

bool CounterForm::maySave(const QDate& date, bool noLines)
{
    if (!date.isValid()) {
        MessageBox::show(trading::older::DateNotCorrect);
        txtdt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (noLines) {
        MessageBox::show(trading::older::NoLineToSave);
        return false;
    }
    return true;
}

std::optional<qint64> CounterForm::stored(const std::function<Result<qint64>(db::Tx&)>& store)
{
    db::Tx tx(db::data());
    const auto number = store(tx);
    const Status done = number ? tx.commit() : number.status();
    if (!done) {
        // A refusal of the document says what to put right; any other failure what was not done.
        if (done.isRefusal())
            MessageBox::show(done.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        else
            MessageBox::show(QStringLiteral("THE %1 WAS NOT SAVED: ").arg(m_document.what) + done.error(),
                             MessageBox::OkOnly, MessageBox::Critical);
        return std::nullopt;
    }
    return *number;
}

void CounterForm::printedAndNext()
{
    if (m_document.asksToPrint
        && MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question)
               == MessageBox::Yes)
        PRT();
    nextDocument();
    txtdt->setFocus(Qt::OtherFocusReason);
}

bool CounterForm::removed(const std::function<Status(db::Tx&, qint64)>& remove)
{
    const qint64 number = m_doc.actsOn();
    if (number <= 0) {
        MessageBox::show(billload::nothingLoadedMessage(m_document.what));
        return false;
    }
    if (m_document.asksToDelete
        && MessageBox::show(QStringLiteral("ARE YOU SURE TO DELETE %1 NO. %2").arg(m_document.what).arg(number),
                            MessageBox::YesNo, MessageBox::Question)
               != MessageBox::Yes)
        return false;
    db::Tx tx(db::data());
    const Status gone = remove(tx, number);
    const Status done = gone ? tx.commit() : gone;
    if (!done) {
        MessageBox::show(QStringLiteral("THE %1 WAS NOT DELETED: ").arg(m_document.what) + done.error(),
                         MessageBox::OkOnly, MessageBox::Critical);
        return false;
    }
    if (gone.rows() == 0) {
        MessageBox::show(QStringLiteral("NO %1 IS STORED UNDER NO. %2").arg(m_document.what).arg(number));
        return false;
    }
    return true;
}
