/*
 * Sets up the group-wise trial balance, with F2 opening FRMTRIALDET.
 */
#include "accounts/books/frmtrial.h"

#include "platform/forms/formregistry.h"

FRMTRIAL::FRMTRIAL()
    : TrialForm(Name, trialreport::View::GroupWise,
                {{Qt::Key_F2, [] { forms().show(QStringLiteral("FRMTRIALDET")); }}})
{
}
