#include "accounts/accountsforms.h"

#include "accounts/frmabl.h"
#include "accounts/frmac_searc.h"
#include "accounts/frmaclistn.h"
#include "accounts/frmacn.h"
#include "accounts/daybookform.h"
#include "accounts/frmbk.h"
#include "accounts/frmcbt_list2.h"
#include "accounts/frmcnad.h"
#include "accounts/frmcnadd.h"
#include "accounts/frmdbt_list.h"
#include "accounts/frmjvadd.h"
#include "accounts/frmjvnad.h"
#include "accounts/frmledger.h"
#include "accounts/frmoled.h"
#include "accounts/frmpay.h"
#include "accounts/frmpaylist.h"
#include "accounts/frmpl.h"
#include "accounts/frmsllist.h"
#include "accounts/frmrec.h"
#include "accounts/frmtrial.h"
#include "accounts/frmtrialdet.h"
#include "accounts/frmtrialen.h"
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
    registerForm<FRMDB>();
    registerForm<FRMDBDET>();
    registerForm<FRMDBEN>();
    registerForm<FRMABL>();
}
