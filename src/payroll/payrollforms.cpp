#include "payroll/payrollforms.h"

#include "payroll/form3.h"
#include "payroll/frmempmu.h"
#include "payroll/frmem.h"
#include "payroll/frmmsl.h"
#include "payroll/ssheet.h"
#include "platform/forms/formregistry.h"

void registerPayrollForms()
{
    registerForm<ssheet>();
    registerForm<frmempmu>();
    registerForm<Form3>();
    registerForm<FRMEM>();
    registerForm<FRMMSL>();
}
