#pragma once

// Registers the settings screens with the form registry: the configuration form, the
// service panel, the printer choice and the printer orientation.
void registerSettingsForms();
