#include "model/Command.h"

#include <utility>

namespace carvelle {

namespace {
// The program's handler; empty while none is installed.
CommandHandler command_handler;

void Send(const CommandMessage& message) {
  if (command_handler) command_handler(message);
}
}  // namespace

void SetCommandHandler(CommandHandler handler) {
  command_handler = std::move(handler);
}

void SendCommand(Command command) { Send(command); }

void SendCommand(ProgramRequest request) { Send(request); }

}  // namespace carvelle
