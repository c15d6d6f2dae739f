/*
 * Hands out the session's values by reference, so writes are shared.
 */
#include "midi/KeyboardSettings.h"

#include "format/SessionState.h"

namespace KeyboardSettings {

Values& Keyboard() { return carvelle::SessionState::Of<Values>(); }

}  // namespace KeyboardSettings
