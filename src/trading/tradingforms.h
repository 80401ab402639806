#pragma once

// Registers the trading forms with the form registry.
void registerTradingForms();
