#pragma once

#include "trading/bill/bill_document.h"

#include <QList>
#include <QObject>
#include <QWidget>
#include <QSize>
#include <QString>
#include <functional>

class BillScreen;
class QLineEdit;
struct HandOver;

// What a trading bill screen is configured with for its kind: the item grid with its
// columns and cell rules, and the footer with its totals (the GST tax summary and
// sundries, or the VAT discount, CST and freight). The body builds its boxes on the
// screen, and the shared ones in its own places, as it is made; the screen calls it at
// each step of a bill and owns it as a child.
class BillBody : public QObject
{
public:
    explicit BillBody(BillScreen& screen);
    BillScreen& screen() const { return m_screen; }

    // The screen's size in twips, set on every activation.
    virtual QSize twips() const = 0;

    // The bill's rows and footer charges as the body holds them, read once; the screen
    // adds its number, date, party bill, payment account, payment and what vouchers paid.
    virtual trading::BillDocument document() const = 0;

    // The screen's steps, in the order it takes them.
    virtual void loaded() {}
    virtual void activated() {}
    virtual void shown(const HandOver&) {}
    virtual void unloaded() {}
    // The lists the body offers beside the party, item and payment lists: filled (the
    // party list with them, as the body's kind offers its parties) and put away.
    virtual void fillLists();
    virtual void hideLists() {}
    // Esc: the body's own list put away when it shows one; false when none shows.
    virtual bool hideOpenList() { return false; }
    // A new bill: the body's parts emptied, then its figures shown for the empty bill.
    virtual void clear() = 0;
    virtual void shownNew() = 0;
    // The body's boxes a new bill keeps the clerk's own typing in (the document flow's
    // `keepsTyped`); none unless the body says.
    virtual QList<QLineEdit*> keepsTyped() const { return {}; }
    // A stored bill: its rows and the body's own boxes shown (the screen shows the
    // party, date and payment), then its figures worked out again; `hasTotals`: the
    // bill's totals row was read, whose dues the screen shows.
    virtual void show(const trading::BillDocument& stored) = 0;
    virtual void showFigures(const trading::BillDocument& stored, bool hasTotals) = 0;
    // The body's box a refused save names by its reason (trading::RefusedBox), or none.
    virtual QWidget* refusedBox(int reason) const
    {
        (void)reason;
        return nullptr;
    }
    // The payment kept: the figures follow it before the save.
    virtual void paymentKept() = 0;
    // The keys go on to the item grid.
    virtual void toGrid() = 0;
    // The item list's entry taken for the editor's row; a character typed on an item
    // cell (by default, searched in the item list); the item the item master saved.
    virtual void itemEntered(const QString& entry, int row, bool firstByName) = 0;
    virtual bool typedOnItem(const QString& text);
    virtual void masterItem(const QString& item) = 0;
    // The bill stored under `number`, printed from its value alone.
    virtual void print(qint64 number, const trading::BillDocument& bill) = 0;

protected:
    BillScreen& m_screen;
};

// Makes a screen's body on the screen, as the screen is made.
using MakeBody = std::function<BillBody*(BillScreen&)>;
