#pragma once

#include "core/paise.h"

#include <QList>
#include <QString>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QWidget;

// A figure the program writes into a label or a read-only box shows whole: one wider
// than the room it has (a total of twelve digits) is drawn in a font stepped down from
// the control's own until it fits; a shorter one goes back to the control's own font.
// Money below a thousand crore in a label keeps the label's own font: the label first
// takes the free room beside it that the figure needs.
// A figure written into a box the clerk may type in stands selected whole: the first key
// replaces it.
namespace wholefigure {

void show(QLabel* label, const QString& text);
void show(QLineEdit* box, const QString& text);

// Money as every screen shows it: the one money text (numtext::moneyText: Indian
// grouping, two decimals, a sign below 0), whole in the control's room. The control is
// marked as one that holds money (MoneyProperty), so whoever reads the screen finds
// every money figure on it. `clear` empties such a control and keeps its mark.
inline constexpr const char* MoneyProperty = "holdsMoney";
void money(QLabel* label, money::Paise amount);
void money(QLineEdit* box, money::Paise amount);
// A stored amount shown in a box for editing (a master's price): the one money text, or,
// for one stored with more decimals than the paisa, every digit it holds, so that saving
// the screen unchanged writes it back as it was.
void storedMoney(QLineEdit* box, double rupees);
// An amount handed over as a text (a line's price, proposed in a pop-up): one that reads
// as an amount shown as storedMoney shows it; any other text as it stands, for the box's
// reader to refuse.
void textMoney(QLineEdit* box, const QString& text);
void clear(QLabel* label);
void clear(QLineEdit* box);
// A difference shown with its sign either way: "+" before a figure above 0 (a round-off
// the bill adds), the one money text otherwise. The label is marked as money and as
// signed (SignedMoneyProperty).
inline constexpr const char* SignedMoneyProperty = "holdsSignedMoney";
void signedMoney(QLabel* label, money::Paise amount);
// A label that holds money at times and a caption in between ("DR" over a voucher's
// debit total): the caption is written and the mark taken off until money comes again.
void caption(QLabel* label, const QString& text);
// Marks a box that holds money the clerk types (a payment, a stored price shown for
// editing) without writing it.
void marksMoney(QWidget* w);
bool holdsMoney(const QWidget* w);

// The columns of a grid whose cells hold money, each cell's text the one money text or
// empty: the grid is marked with them (MoneyColumnsProperty) as a control is.
inline constexpr const char* MoneyColumnsProperty = "moneyColumns";
void marksMoneyColumns(QAbstractItemView* grid, const QList<int>& columns);
QList<int> moneyColumns(const QAbstractItemView* grid);

} // namespace wholefigure
