#pragma once

#include "common/document/billload.h"

// The shared bill load's names in the hospital's namespace: the hospital's bill forms
// configure the load under their own namespace.
namespace hospital {
using namespace billload;
}
