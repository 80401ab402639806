#pragma once

// Registers the schedule forms (entry, reschedule, reminder list) with the form registry.
void registerScheduleForms();
