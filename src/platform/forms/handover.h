#pragma once

#include "core/paise.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>

// The word an opener is known by. Its values, and the text each stands for, are the
// program's (common/form/keys/callertag.h); the forms run time only carries and compares it. The
// zero value, CallerTag::None, is "no word".
enum class CallerTag : quint8;

// What a form is handed when another form, a menu item or a list opens it. The
// registry gives it to the form for that one opening (its load, when the opening
// creates it, and its Form_Shown); the next opening hands its own, an opening
// without one hands nothing. So a value another form left behind never reaches a form
// it was not meant for. A form reads what it needs when it is shown and keeps it.
struct HandOver
{
    // Who opens (common/form/keys/callertag.h): which list, report, bill or master asks, and so
    // where a master's pick goes back to.
    CallerTag caller{};
    // What kind of thing the opener asks for: the master a master search serves, the
    // report kind of a report list's row.
    QString kind{};
    // A record the form opens on: an item, an account, a patient, by its name.
    QString name{};
    // Where a master opened by F3 hands each name it saves back to the opener; unset
    // for an opening that waits for none.
    std::function<void(const QString&)> picked{};
    // A document's number; with fromList set, the form opens that stored document
    // (a list's or a ledger's row), once.
    qint64 number = 0;
    bool fromList = false;
    // The period a date dialog's OK hands the report it shows, each a real date (the
    // dialog takes no other); a dialog with one box hands only `to`. Invalid: none
    // handed.
    QDate from{}, to{};
    // The opening balance of the account a ledger is opened on, its two sides as the
    // year's accounts hold them.
    money::Paise openDr{}, openCr{};

    // Alike when they hand the same values; a hand-back is not compared.
    bool operator==(const HandOver& o) const
    {
        return caller == o.caller && kind == o.kind && name == o.name && number == o.number && fromList == o.fromList
               && from == o.from && to == o.to && openDr == o.openDr && openCr == o.openCr;
    }
};
