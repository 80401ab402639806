#pragma once

// Registers the payroll forms with the form registry.
void registerPayrollForms();
