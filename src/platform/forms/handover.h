#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// What a form is handed when another form, a menu item or a list opens it. The
// registry gives it to the form for that one opening (its load, when the opening
// creates it, and its Form_Shown); the next opening hands its own, an opening
// without one hands nothing. So a value another form left behind never reaches a form
// it was not meant for. A form reads what it needs when it is shown and keeps it.
struct HandOver
{
    // The word the opener is known by (common/callertag.h): which list, report, bill
    // or master asks, and so where a master's pick goes back to.
    QString caller{};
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
    // The period a date dialog's OK hands the report it shows, as the dialog's boxes
    // show the dates; a dialog with one box hands only `to`.
    QString from{}, to{};
    // The opening balance of the account a ledger is opened on, its two sides in
    // rupees as the year's accounts hold them.
    double openDr = 0, openCr = 0;

    // Alike when they hand the same values; a hand-back is not compared.
    bool operator==(const HandOver& o) const
    {
        return caller == o.caller && kind == o.kind && name == o.name && number == o.number && fromList == o.fromList
               && from == o.from && to == o.to && openDr == o.openDr && openCr == o.openCr;
    }
};
