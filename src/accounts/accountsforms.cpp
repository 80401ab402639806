/*
 * Hands each accounts form class to the form registry, one call per class, so that other code can
 * open a form by its name, as the day book does with forms().show("FRMDBEN"), without including
 * that form's header. The template call needs the complete class, which is why the headers are all
 * included here.
 */
#include "accounts/accountsforms.h"

#include "accounts/books/frmabl.h"
#include "accounts/master/frmac_searc.h"
#include "accounts/lists/frmaclistn.h"
#include "accounts/master/frmacn.h"
#include "accounts/books/daybookform.h"
#include "accounts/ledgers/frmbk.h"
#include "accounts/lists/frmcbt_list2.h"
#include "accounts/vouchers/frmcnad.h"
#include "accounts/vouchers/frmcnadd.h"
#include "accounts/lists/frmdbt_list.h"
#include "accounts/vouchers/frmjvadd.h"
#include "accounts/vouchers/frmjvnad.h"
#include "accounts/ledgers/frmledger.h"
#include "accounts/ledgers/frmoled.h"
#include "accounts/vouchers/frmpay.h"
#include "accounts/lists/frmpaylist.h"
#include "accounts/books/frmpl.h"
#include "accounts/lists/frmsllist.h"
#include "accounts/vouchers/frmrec.h"
#include "accounts/books/frmtrial.h"
#include "accounts/books/frmtrialdet.h"
#include "accounts/books/frmtrialen.h"
#include "platform/forms/formregistry.h"

void registerAccountsForms()
{
    registerForm<FRMACN>();
    registerForm<FRMAC_SEARC>();
    registerForm<FRMPAY>();
    registerForm<FRMJVNAD>();
    registerForm<FRMCNAD>();
    registerForm<FRMJVADD>();
    registerForm<FRMCNADD>();
    registerForm<FRMREC>();
    registerForm<FRMLEDGER>();
    registerForm<FRMOLED>();
    registerForm<FRMBK>();
    registerForm<FRMTRIAL>();
    registerForm<FRMTRIALDET>();
    registerForm<FRMTRIALEN>();
    registerForm<FRMPAYLIST>();
    registerForm<FRMACLISTN>();
    registerForm<FRMDBT_LIST>();
    registerForm<FRMCBT_LIST2>();
    registerForm<FRMSLLIST>();
    registerForm<FRMPL>();
    // These three classes share the header daybookform.h, so there are fewer form headers above
    // than calls here. A new form needs its own call as well as its include.
    registerForm<FRMDB>();
    registerForm<FRMDBDET>();
    registerForm<FRMDBEN>();
    registerForm<FRMABL>();
}
