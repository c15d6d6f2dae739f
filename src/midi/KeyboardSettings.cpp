#include "midi/KeyboardSettings.h"

#include "format/SessionState.h"

namespace Key_Piano_Module {

KeyboardSettings& Keyboard() { return carvelle::SessionState::Of<KeyboardSettings>(); }

}  // namespace Key_Piano_Module
