// The charge grid of the OPD bill: its keys, the editor over the current cell, the
// charge list under it, the line recomputation and the hand-back of the master picker.
#include "hospital/frmnkoto.h"

#include "common/appstate.h"
#include "common/billfooter.h"
#include "common/controls.h"
#include "common/entrygrid.h"
#include "common/gridpicksearch.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/opd_lookup.h"
#include "masters/item_store.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString ChargesNotFound = QStringLiteral("CHARGES NOT FOUND");

// A number as plain decimal text, as the charge list and the picker write it.
QString plain(double v) { return numtext::singleText(float(v)); }

} // namespace

void FRMNKOTO::wireGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.lineNumberTwips = 500;
    o.keys.insert(Qt::Key_F2, [this] { footer->TXTPAYMOD->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F3, [this] {
        app().ScPickFlag = -1;
        forms().show(QStringLiteral("FRMSC"));
    });
    o.keys.insert(Qt::Key_F6, [this] { Txtad3->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F7, [this] { ROWDEL(); });
    o.keys.insert(Qt::Key_Escape, [this] { ES_CALL(); });
    o.totals = [this] { TOTCAL(); };
    o.rowDone = [this](int) { TOTCAL(); };
    o.upFromFirstRow = [this] { Txtad3->setFocus(Qt::BacktabFocusReason); };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    auto number = [this](const QString& title) {
        return EntryGrid::Column{.title = title,
                                 .kind = EntryGrid::Kind::Number,
                                 .widthTwips = 2000,
                                 .committed = [this](int row) { return recompute(row, MF2->currentColumn()); }};
    };
    MF2 = new EntryGrid(this,
                        {{.title = QStringLiteral("DESCRIPTION"),
                          .widthTwips = 6000,
                          .gridEnter = [this](int row) { return gridEnter(row); },
                          .typing = [this](int row, const QString& text) { return typing(row, text); }},
                         number(QStringLiteral("QTY.")), number(QStringLiteral("RATE")),
                         number(QStringLiteral("AMOUNT")), {.title = QString()}},
                        o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(0, 2520, 16095, 2775));
    Text2 = MF2->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
    List1 = controls::list(this, "List1", {12240, 3720, 2415, 2940}, QFont());
    List1->hide();
    m_search = new GridPickSearch(MF2, List1, {.typed = &XX, .kept = &KeptPrefix, .lastMatch = &I1});
    events::onKeyPress(List1, [this](QKeyEvent* e) {
        if (!events::isEnter(e))
            return false;
        takeListCharge();
        return true;
    });
    events::onGotFocus(MF2, [this] {
        if (MF2->currentRow() < 0)
            MF2->setCurrentCell(0, DESCRIPTION);
        footer->tlist->hide();
        fromPicker();
    });
}

bool FRMNKOTO::typing(int row, const QString& text)
{
    if (!MF2->ROWCH(row, DESCRIPTION))
        return false;
    return m_search->typedOnGrid(text);
}

bool FRMNKOTO::gridEnter(int row)
{
    if (!MF2->ROWCH(row, DESCRIPTION))
        return true;
    return m_search->openOnEmpty(row, DESCRIPTION);
}

bool FRMNKOTO::editorKey(QKeyEvent* e, int, int column)
{
    if (e->key() == Qt::Key_Escape) {
        ES_CALL();
        return true;
    }
    if (column != DESCRIPTION)
        return false;
    if (events::isEnter(e)) {
        takeCharge();
        return true;
    }
    return m_search->editorKey(e);
}

// Enter in the editor over DESCRIPTION: the charge selected in the list fills the row.
void FRMNKOTO::takeCharge()
{
    const int row = MF2->currentRow();
    if (Text2->text().isEmpty() && PickArmed == 0) {
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        PickArmed = -1;
    } else {
        const QListWidgetItem* entry = List1->currentItem();
        const auto found =
            hospital::findCharge(db::data(), app().YearCode, entry ? entry->text() : QString());
        if (!found || !found->has_value()) {
            MessageBox::show(ChargesNotFound);
        } else {
            const hospital::ChargeRate& c = **found;
            XX = c.name;
            MF2->setText(row, DESCRIPTION, c.name);
            MF2->setText(row, QTY, numtext::COMMAPR(QStringLiteral("1")));
            MF2->setText(row, RATE, numtext::COMMAPR(plain(c.price)));
            MF2->setText(row, AMOUNT, numtext::COMMAPR(plain(1 * c.price)));
            MF2->setText(row, TAX, QStringLiteral("0"));
            m_search->clear();
        }
    }
    m_search->hide();
    MF2->closeEditor();
    MF2->moveTo(row, QTY);
}

// Enter on the charge list itself.
void FRMNKOTO::takeListCharge()
{
    const QListWidgetItem* entry = List1->currentItem();
    const auto found = hospital::findCharge(db::data(), app().YearCode, entry ? entry->text() : QString());
    if (!found || !found->has_value()) {
        MessageBox::show(ChargesNotFound);
        m_search->hide();
        return;
    }
    const hospital::ChargeRate& c = **found;
    const int row = MF2->currentRow();
    MF2->setText(row, DESCRIPTION, c.name);
    MF2->setText(row, QTY, QStringLiteral("1"));
    MF2->setText(row, RATE, plain(c.price));
    MF2->setText(row, AMOUNT, plain(1 * c.price));
    MF2->setText(row, TAX, QStringLiteral("0"));
    m_search->clear();
    m_search->hide();
    MF2->closeEditor();
    MF2->setFocus(Qt::OtherFocusReason);
    MF2->moveTo(row, QTY);
}

// Enter in the editor over QTY., RATE or AMOUNT: the line's numbers are read back from
// its cells, the amount recomputed (or, in AMOUNT, taken as typed) and the cells
// rewritten in their shown form. Returns whether the cursor moves on by itself.
bool FRMNKOTO::recompute(int row, int column)
{
    const double qt = numtext::cellValue(MF2->text(row, QTY));
    const double rt = numtext::cellValue(MF2->text(row, RATE));
    if (column == AMOUNT) {
        MF2->setText(row, AMOUNT, numtext::gridCellText(numtext::cellValue(MF2->text(row, AMOUNT)), true));
        return true;
    }
    MF2->setText(row, QTY, numtext::gridCellText(qt, column == RATE && qt < 100000));
    MF2->setText(row, RATE, numtext::gridCellText(rt, true));
    const double amt = numtext::roundHalfEven(double(float(qt) * float(rt)));
    MF2->setText(row, AMOUNT, numtext::gridCellText(amt, true));
    // QTY. passes RATE over; RATE goes on to AMOUNT.
    MF2->moveTo(row, AMOUNT);
    return false;
}

void FRMNKOTO::ROWDEL()
{
    // The line goes with its tax column: a marker left behind would store a line
    // without a charge.
    MF2->removeLine(MF2->currentRow());
}

// The item the master picker saved, into the current line when the cursor is on
// DESCRIPTION. The pick is taken once: the picker's name is looked up in the working
// year's item master, then the pick is over.
void FRMNKOTO::fromPicker()
{
    AppState& a = app();
    if (a.ScPickFlag != -1 || MF2->currentColumn() != DESCRIPTION)
        return;
    a.ScPickFlag = 0;
    const auto item = masters::loadItem(db::data(), a.YearCode, a.ScPickText);
    if (!item || !item->has_value())
        return;
    const masters::LoadedItem& it = **item;
    const int row = MF2->currentRow();
    const double price = it.price.toDouble();
    XX = it.name.toString();
    MF2->setText(row, DESCRIPTION, XX);
    MF2->setText(row, QTY, QStringLiteral("1"));
    MF2->setText(row, RATE, plain(price));
    MF2->setText(row, AMOUNT, plain(price));
    MF2->setText(row, TAX, plain(it.tax.toDouble()));
    MF2->closeEditor();
    m_search->clear();
    MF2->moveTo(row, QTY);
}
