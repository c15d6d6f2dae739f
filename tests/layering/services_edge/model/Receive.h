#pragma once

// The receive path of the model reaching up into the bank services: the layer
// check must refuse it.
#include "services/Jobs.h"
