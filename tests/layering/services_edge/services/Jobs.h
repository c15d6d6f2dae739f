#pragma once

#include "model/Receive.h"
