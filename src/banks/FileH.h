#pragma once

#include <QString>

// The phantom store, FileH::PhC.
#include "banks/PhantomClass.h"

// File services of the phantom banks that other subsystems share.
namespace FileH {

// A copy of `name` fit to be offered as a file name: each of "/", "\",
// "|", ".", ",", ":" and ";" becomes one blank (two neighbours give two
// blanks), then white space at both ends is removed. Everything else,
// letters beyond ASCII included, stays as it is; "" gives "".
QString checkFileName(const QString& name);

}  // namespace FileH
