#pragma once

// The echo guard is the model's (Declarations::GONOT); the transport raises
// it while it applies received data.
#include "model/EchoGuard.h"
