#pragma once

// The phantom store, reached as FileH::PhC.
#include "banks/PhantomClass.h"
