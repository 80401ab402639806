#pragma once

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
    QLatin1String tag;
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
// open). The word is compared whole, case included. False, with nothing handed, for a
// word no form takes and for a form not built into this program: no form is waiting
// then.
bool handBack(const QString& word, const NewAccount& account);

} // namespace accounts
