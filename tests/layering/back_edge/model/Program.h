#pragma once

// A model header that reaches up into the MIDI layer: the layer check must
// refuse it.
#include "midi/Transport.h"
