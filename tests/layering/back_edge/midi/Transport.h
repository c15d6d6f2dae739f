#pragma once

#include "model/Program.h"
