#include "payroll/payrollforms.h"

#include "payroll/form3.h"
#include "payroll/frmempmu.h"
#include "payroll/frmem.h"
#include "payroll/frmmsl.h"
#include "payroll/frmpf.h"
#include "payroll/frm6.h"
#include "payroll/frmbonus.h"
#include "payroll/ssheet.h"
#include "platform/forms/formregistry.h"

void registerPayrollForms()
{
    registerForm<ssheet>();
    registerForm<frmempmu>();
    registerForm<Form3>();
    registerForm<FRMEM>();
    registerForm<FRMMSL>();
    registerForm<frmpf>();
    registerForm<frm6>();
    registerForm<FRMBONUS>();
}
