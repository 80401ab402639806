#pragma once

// Registers the forms of the hospital folder (bills, registration) with the form registry.
void registerHospitalForms();
