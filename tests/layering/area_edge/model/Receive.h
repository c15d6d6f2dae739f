#pragma once

// The receive path of the model reaching up into the bank tools: the layer
// check must refuse it.
#include "banks/Jobs.h"
