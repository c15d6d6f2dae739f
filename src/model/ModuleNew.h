#pragma once

#include <cstdint>
#include <functional>

// The main editor window's entry points for the controls.
namespace ModuleNew {

// What a command code does: show a view, open a window or a menu. The
// main window registers it; the core holds no window of its own.
// Arguments as SendCommandMessage's.
using CommandHandler =
    std::function<void(int64_t index, int64_t code, int64_t a, int64_t b)>;

// Installs the handler of command codes (an empty function removes it).
void SetCommandHandler(CommandHandler handler);

// Dispatches a button's command code. The dispatcher acts on the code
// alone; `index` (the button's index in its control set) and the two
// further numbers are passed along untouched. Without a registered
// handler the command is dropped.
void SendCommandMessage(int64_t index, int64_t code, int64_t a, int64_t b);

// Removes the command handler (for tests).
void ResetCommands();

}  // namespace ModuleNew
