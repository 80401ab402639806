#pragma once

#include "common/grid/picklist.h"

#include <QObject>
#include <functional>

class QLineEdit;
class QListWidget;
class ReportGrid;

// The party box of a list screen: a name box over the pick list of the year's accounts
// that narrows the list to one party. The caller tunes the type-ahead (what a refused
// character does, Down); this box adds the rest: Enter in the box (once the empty-box
// rule did not apply, and not while a name stands in it after the list was offered) or
// in the list takes the highlighted account, from the list the typed one next, the
// entry's own text when neither is an account; the box shows the name and `chosen`
// lists again for it. The box turns RGB(255,100,100) with the focus and white without;
// F2 goes to the grid's first cell, F3 to the account master (a new account goes to the
// OPD bill; with NewAccount::Typed its name becomes the box's typed text as well,
// without listing again); the grid taking the focus hides the list. Esc is typed like
// any other character.
class PartyFilterBox : public QObject
{
public:
    enum class NewAccount { Ignored, Typed };
    PartyFilterBox(QLineEdit* box, QListWidget* list, ReportGrid* grid, PickList::Options pick,
                   std::function<void(const QString& party)> chosen, NewAccount newAccount = NewAccount::Ignored);

    PickList* pick() const { return m_pick; }
    // The pick list filled with the year's account names (none when they cannot be
    // read) and the list-open flag cleared.
    void load(int yearCode);

private:
    void take(bool fromList);

    QLineEdit* m_box;
    QListWidget* m_list;
    PickList* m_pick = nullptr;
    std::function<void(const QString&)> m_chosen;
};
