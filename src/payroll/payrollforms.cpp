/*
 * Passes each payroll form class to registerForm as a template argument, so a new form needs its
 * header included above and a line of its own in the function.
 */
#include "payroll/payrollforms.h"

#include "payroll/employees/frmem.h"
#include "payroll/employees/frmempmu.h"
#include "payroll/returns/frm6.h"
#include "payroll/returns/frmbonus.h"
#include "payroll/returns/frmpf.h"
#include "payroll/salary/frmmsl.h"
#include "payroll/sheet/form3.h"
#include "payroll/sheet/ssheet.h"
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
