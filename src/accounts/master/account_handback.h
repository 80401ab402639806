#pragma once

#include "common/form/keys/callertag.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <span>

// Where the account master hands a new account: the form whose F3 opened it, named by
// the word that F3 handed the master.
namespace accounts {

// The form takes, where `gstin` is set, the account's tax number with the account.
struct HandBack
{
    CallerTag tag;
    const char* form;
    bool gstin;
};
std::span<const HandBack> handBacks();

struct NewAccount
{
    QString name;
    QStringList address; // the first three address lines, as stored
    QString gstin;
};

// Gives the account to the form the word names (loading it unshown when it is not
// open). False, with nothing handed, for a word no form takes and for a form not built
// into this program: no form is waiting then.
bool handBack(CallerTag word, const NewAccount& account);

} // namespace accounts
