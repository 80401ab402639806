#pragma once

// Registers the report card forms with the form registry.
void registerReportcardForms();
