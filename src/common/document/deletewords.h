#pragma once

#include "core/paise.h"
#include "core/result.h"

#include <QString>
#include <optional>

// The words of every delete question: the screen's own question stays its head, and a
// second line names what goes, so that the clerk sees which document, whose it is, how
// much it holds and what money was paid on it before he answers.
namespace deletewords {

// What a delete removes, as its store keeps it.
struct Named
{
    QString document = {}; // "OPD BILL NO. 2", "JOURNAL VOUCHER NO. 1", "ACCOUNT"
    QString party = {};    // the patient, party or account; empty: none named
    bool hasAmount = false;
    money::Paise amount = {}; // the document's amount, named when hasAmount
    money::Paise paid = {};   // paid on it; nothing named when not above 0
    QString paidBy = {};      // the cash or bank account that paid or took it
    QString note = {};        // what more its store says of it, after the line (its own line breaks)
};

// A document of that kind and number ("OPD BILL NO. 2"), its party and its amount.
Named document(const QString& what, qint64 number, const QString& party, money::Paise amount);

// The document a load of that number gave, named by `name`; a failed load its failure,
// and none stored names the number alone.
template <class Document, class Name>
Result<Named> stored(const Result<std::optional<Document>>& loaded, const QString& what, qint64 number, Name name)
{
    if (!loaded)
        return loaded.status();
    if (!loaded->has_value())
        return Named{QStringLiteral("%1 NO. %2").arg(what).arg(number)};
    return name(**loaded);
}

// head, then "<DOCUMENT> OF <PARTY> FOR <AMOUNT>, PAID <PAID> BY <ACCOUNT>" on a line of
// its own, then the note; the parts it does not hold are left out, and an empty document
// adds no line. With a lead ("ARE YOU SURE TO DELETE"), a named document takes the place
// of the head's own noun, so that the question names it once: the lead, then the line.
QString question(const QString& head, const Named& named, const QString& lead = {});

} // namespace deletewords
