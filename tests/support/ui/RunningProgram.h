#pragma once

#include <functional>

class ApplicationShell;
class EditorWindow;

namespace carvelle_test {

// The running program's start-up, as `make run` does it, over the test's
// loopback transport (its MIDI step keeps the rig's service): returns the
// shown and active main window with the intro's timer stopped.
EditorWindow* StartRunningProgram(ApplicationShell& shell);

// Gives the main window's menu item of that name, as a click on it does.
void TriggerMenuItem(EditorWindow* window, const char* item);

// Shows the first voice page that holds group `kind` of layer A, as
// Ctrl+1..9 do.
void ShowPageWith(EditorWindow* window, int kind);

// Fires the bank transmit window's timers as the event loop would, the
// program timer first, until neither is armed or `max_ticks` ticks ran;
// `each_tick` runs before every tick (e.g. to deliver the instrument's
// answers).
void RunTransmitWindow(int max_ticks, const std::function<void()>& each_tick = {});

}  // namespace carvelle_test
