#include "model/Command.h"

#include <utility>

namespace carvelle {

namespace {
// The main window's handler; empty while no main window exists.
CommandHandler command_handler;
}  // namespace

void SetCommandHandler(CommandHandler handler) {
  command_handler = std::move(handler);
}

void SendCommand(Command command) {
  if (command_handler) command_handler(command);
}

}  // namespace carvelle
