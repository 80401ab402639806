#include "allforms.h"

#include "accounts/accountsforms.h"
#include "app/appforms.h"
#include "hospital/hospitalforms.h"
#include "masters/mastersforms.h"
#include "payroll/payrollforms.h"
#include "reportcard/reportcardforms.h"
#include "schedule/scheduleforms.h"
#include "settings/settingsforms.h"
#include "trading/tradingforms.h"
#include "years/yearsforms.h"

void registerAllForms()
{
    registerAppForms();
    registerSettingsForms();
    registerYearsForms();
    registerMastersForms();
    registerAccountsForms();
    registerHospitalForms();
    registerScheduleForms();
    registerTradingForms();
    registerPayrollForms();
    registerReportcardForms();
}
