#pragma once

#include "common/billload.h"

// The hospital's bill forms configure the shared bill load under their own namespace.
namespace hospital {
using namespace billload;
}
