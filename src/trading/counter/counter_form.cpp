#include "trading/counter/counter_form.h"

#include "common/form/checks/datecheck.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "trading/counter/older_return_store.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>

namespace {

constexpr int Lines = 104;
// The percent boxes as their labels name them.
const QString DiscBox = QStringLiteral("Disc %");
const QString VatBox = QStringLiteral("VAT %");

} // namespace

CounterForm::CounterForm(const QString& name, Document document)
    : Form(name, Kind::MdiChild), m_document(std::move(document))
{
}

void CounterForm::counterHooks(DocumentFlow::Hooks& hooks)
{
    hooks.unknownNumber = DocumentFlow::UnknownNumber::NewDocument;
    hooks.texts.nothingDeleted = QStringLiteral("NO %1 IS STORED UNDER NO. ").arg(hooks.what) + QStringLiteral("%1");
    if (hooks.texts.deleted.isEmpty())
        hooks.texts.deleted = QStringLiteral("BILL HASBEEN DELETED SUCCESSFULLY");
    hooks.takesHandOverAtOnce = true;
    // Enter in "VAT %" saves: on a stored document reloaded it asks first, so a figure
    // typed there in passing does not change the stored one unasked.
    if (hooks.texts.loadedSaveQuestion.isEmpty())
        hooks.texts.loadedSaveQuestion =
            QStringLiteral("%1 NO. ").arg(hooks.what) + QStringLiteral("%1 IS SAVED ALREADY: SAVE IT AGAIN AS THE SCREEN SHOWS IT?");
}

void CounterForm::wireNumberAndDate(DocumentFlow* screen)
{
    m_screen = screen;
    // Esc in the number or the date box leaves the screen, as EXIT does: typed lines
    // are thrown away only after asking.
    for (QLineEdit* box : {TXTKOT, txtdt})
        events::onEscape(box, [this] {
            if (m_screen->mayQuit())
                Unload();
        });
    // A date that is no date is refused where it is typed, at Enter and however the box
    // is left for another box, by the reading SAVE takes; the number box and a button
    // stay open to it (SAVE refuses the date itself, EXIT asks).
    const auto dateTaken = [this] { return datecheck::impossibleRefused(txtdt, counterscreen::dateOf(txtdt->text())); };
    events::onEnter(txtdt, [this, dateTaken] {
        if (dateTaken())
            (m_afterDate ? m_afterDate : txtname)->setFocus(Qt::OtherFocusReason);
    });
    events::onLostFocusCheck(txtdt, [this, dateTaken] {
        QWidget* to = QApplication::focusWidget();
        return to == TXTKOT || qobject_cast<QAbstractButton*>(to) || dateTaken();
    });
    counterscreen::rewritesDate(txtdt);
}

void CounterForm::wirePartyAndFooter(std::function<void()> takeParty, PickList::EmptyEnter emptyParty)
{
    m_party = counterscreen::partyPick(txtname, wlist, std::move(takeParty), emptyParty);
    cellreader::readsNumber(TXTDISP, DiscBox, cellreader::Typed::Discount);
    cellreader::readsNumber(TXTTXP, VatBox, cellreader::Typed::Percent);
    events::onEnter(TXTDISP, [this] {
        if (discountRead())
            TXTTXP->setFocus(Qt::OtherFocusReason);
    });
    // Leaving either percent box, by any key or the mouse, works the footer out, so the
    // screen shows what Enter in "VAT %" saves. Left for another box, the discount runs
    // Enter's check first: one above 100 is refused there, the keyboard kept in it, and
    // no footer is worked out from it. Out by a button the box is left as it stands
    // (SAVE checks it again).
    events::onLostFocusCheck(TXTDISP, [this] {
        if (!qobject_cast<QAbstractButton*>(QApplication::focusWidget()) && !discountRead())
            return false;
        SUNCAL();
        return true;
    });
    events::onLostFocus(TXTTXP, [this] { SUNCAL(); });
    // The amounts follow each percent at every key, so the footer shows what Enter in
    // "VAT %" saves while the figure is typed; the box itself is written only when left.
    for (QLineEdit* box : {TXTDISP, TXTTXP})
        connect(box, &QLineEdit::textEdited, this, [this] { SUNCAL(FooterOnly); });
    events::onEnter(TXTTXP, [this] {
        SUNCAL();
        m_screen->save();
    });
    connect(Command5, &QPushButton::clicked, this, [this] { m_screen->remove(); });
    // EXIT asks before typed lines are thrown away.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (m_screen->mayQuit())
            Unload();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { reprint(); });
}

// A reprint readies the screen for the next document once it has printed, unless the
// screen keeps what it reprinted.
void CounterForm::reprint()
{
    if (m_document.reprint() && m_document.reprintClears) {
        m_document.next();
        txtdt->setFocus(Qt::OtherFocusReason);
    }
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
    // F7 takes the current line off, a line picked by mistake among them; the lines
    // below move up and the footer follows.
    o.keys.insert(Qt::Key_F7, [this] {
        if (const int row = MF2->currentRow(); row >= 0)
            MF2->removeLine(row);
    });
    // The footer follows every change of a line (an edit, a pick, a removed line): the
    // total, the discount, VAT and net amount, as SAVE works them out.
    o.totals = [this] { SUNCAL(); };
    // The item list keeps its own last match, apart from the party list's.
    MF2 = counterscreen::itemGrid(this,
                                  {.titles = layout.titles,
                                   .widths = layout.widths,
                                   .options = o,
                                   .take = layout.take,
                                   .quantityEntered = [this](int row, int column) { return quantityEntered(row, column); },
                                   .enterBelowEmpty = [this](int) { enterBelowEmpty(); }},
                                  List1, {.notFound = QStringLiteral("ITEM NOT FOUND"),
                                   .emptyEnter = PickList::EmptyEnter::GoesOn,
                                   .firstLineMustHold = true,
                                   .column = ITEM},
                                  &m_items);
    MF2->setGeometry(twips::rect(layout.grid.x(), layout.grid.y(), layout.grid.width(), layout.grid.height()));
    Text2 = MF2->editor();
}

// Enter on an empty line below an empty one: the lines are typed, so it goes on to the
// footer as F2 does; with no line yet it says what is missing and goes to the first line.
void CounterForm::enterBelowEmpty()
{
    bool anyLine = false;
    for (int row = 0; row < MF2->rows().size() && !anyLine; ++row)
    {
        const Result<money::Paise> amount = counterscreen::cellMoney(MF2, row, AMOUNT);
        anyLine = amount && amount->isPositive();
    }
    if (anyLine) {
        TXTDISP->setFocus(Qt::OtherFocusReason);
        return;
    }
    MessageBox::show(NoItemYet);
    MF2->moveTo(0, ITEM);
    MF2->setFocus(Qt::OtherFocusReason);
}

void CounterForm::SUNCAL(FooterWrite write)
{
    // The footer works from the lines as they stand, so it shows what a save stores
    // (an item picked at quantity 1 counts without an Enter on its quantity).
    m_document.totals();
    // A percent its box refuses leaves the footer at the percents last taken: SAVE
    // refuses it in words. While a percent is typed the footer follows each key that
    // reads, and a key that makes it unreadable shows the taken figures again.
    const Result<trading::older::Percents> typed = percents();
    if (!typed && write != FooterOnly)
        return;
    if (typed && write != FooterOnly)
        m_taken = *typed;
    m_footer = trading::older::SUNCAL(m_totals, typed ? *typed : m_taken);
    counterscreen::showFooter({write == FooterOnly ? nullptr : TXTDISP, lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT, LBLRNDAMT},
                              {m_totals, m_footer});
}

bool CounterForm::percentsRead()
{
    return discountRead() && cellreader::readBox(TXTTXP);
}

// The discount box reads as a discount: a percent above 100 is refused in its box, at
// Enter and at SAVE alike, before the net goes below nothing.
bool CounterForm::discountRead() { return cellreader::readBox(TXTDISP).has_value(); }

Result<trading::older::Percents> CounterForm::percents() const { return counterscreen::percentsOf(TXTDISP, TXTTXP); }

Result<CounterForm::TypedFigures> CounterForm::typedFigures() const
{
    const auto rows = counterscreen::gridLines(MF2);
    if (!rows)
        return rows.status();
    const Result<trading::older::Percents> typed = percents();
    if (!typed)
        return typed.status();
    return TypedFigures{*rows, *typed};
}

bool CounterForm::quantityEntered(int row, int column)
{
    // Both cells passed their readers at Enter; one that reads none now is refused.
    const Result<double> qty = counterscreen::cellFigure(MF2, row, QTY);
    const Result<money::Paise> rate = counterscreen::cellMoney(MF2, row, RATE);
    if (!qty || !rate) {
        MessageBox::show(!qty ? qty.error() : rate.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    // A typed rate is shown as every amount of the screen is.
    if (column == RATE && !MF2->text(row, RATE).trimmed().isEmpty())
        MF2->setText(row, RATE, counterscreen::moneyCell(*rate));
    MF2->setText(row, AMOUNT, counterscreen::moneyCell(trading::older::lineAmount(*qty, *rate)));
    SUNCAL();
    return true;
}

void CounterForm::fillLine(int row, const QSqlRecord& item)
{
    const money::Paise price = money::Paise::fromRupees(item.value(QStringLiteral("PRICE")).toDouble());
    MF2->setText(row, ITEM, item.value(QStringLiteral("SG_NAME")).toString());
    MF2->setText(row, QTY, QStringLiteral("1"));
    MF2->setText(row, RATE, counterscreen::moneyCell(price));
    // The amount by the same rule as a quantity entered, so the line is the same
    // whether or not the clerk presses Enter on its quantity.
    MF2->setText(row, AMOUNT, counterscreen::moneyCell(trading::older::lineAmount(1, price)));
    MF2->setText(row, TAX, numtext::percentText(item.value(QStringLiteral("TAX")).toDouble()));
    SUNCAL();
}

void CounterForm::partyTaken(const QString& name)
{
    m_party->setText(name);
    wlist->hide();
    // A loaded bill's lines take no typing: the keys go on past them to Disc %.
    if (!MF2->isEnabled()) {
        TXTDISP->setFocus(Qt::OtherFocusReason);
        return;
    }
    MF2->moveTo(0, ITEM);
    MF2->setFocus(Qt::OtherFocusReason);
}

void CounterForm::readVatPct()
{
    const auto rpt = db::selectFirst(db::data(), db::TableRef::fixed(QStringLiteral("RPT")), {{QStringLiteral("VATP")}});
    if (!rpt || !*rpt)
        m_vatPct = 0;
    else if (const QVariant v = (*rpt)->value(0); !v.isNull())
        m_vatPct = v.toDouble();
}

void CounterForm::clearFooter()
{
    TXTDISP->clear();
    TXTTXP->setText(numtext::percentText(m_vatPct));
    for (QLabel* l : {lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT, LBLRNDAMT})
        if (l)
            l->clear();
    m_party->setOpened(0);
    m_totals = {};
    m_footer = {};
    m_taken = {};
    // The empty bill's footer, as leaving a footer box works it out: every new bill
    // shows the same, however it is reached.
    SUNCAL();
}

void CounterForm::showHeader(const QDate& date, const QString& party)
{
    txtdt->setText(date.toString(counterscreen::DateForm));
    m_party->setText(party);
}

void CounterForm::sayRefused(const Status& refused)
{
    MessageBox::show(refused.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}

bool CounterForm::savable(const QDate& date, bool noLines)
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

void CounterForm::printedAndNext(bool asksToPrint, const std::function<bool()>& print)
{
    if (asksToPrint
        && MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question)
               == MessageBox::Yes)
        print();
    m_document.next();
    txtdt->setFocus(Qt::OtherFocusReason);
}
