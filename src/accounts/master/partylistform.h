#pragma once

#include "accounts/master/partyfilterbox.h"
#include "common/reportform/reportform.h"

#include <QString>

class QLineEdit;
class QListWidget;

// A list screen that a party box narrows to one party (PartyFilterBox): the box txtname
// over the pick list wlist of the year's accounts, made after the grid so that the list
// drops down over it. A party taken lists again for it; each load fills the pick list
// afresh, lists every party and puts the keyboard in the box. Each form gives the places,
// the pick's type-ahead and what it lists for party().
class PartyListForm : public ReportForm
{
    Q_OBJECT
public:
    QLineEdit* txtname;
    QListWidget* wlist;

protected:
    struct PartyBox
    {
        double boxTop = 0;  // twips, the box's and the list's left edge at 13000
        double listTop = 0;
        PickList::Options pick;
        PartyFilterBox::NewAccount newAccount = PartyFilterBox::NewAccount::Ignored;
    };
    PartyListForm(const char* name, Config config, PartyBox box);

    void Form_Load() override;
    // The party the list is narrowed to; empty or blanks: every party.
    const QString& party() const { return m_party; }

private:
    PartyFilterBox* m_partyBox = nullptr;
    QString m_party;
};
