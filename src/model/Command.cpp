/*
 * Passes commands to the one handler kept in the session's State. Both SendCommand overloads turn
 * their argument into a CommandMessage for Send, which drops it silently while no handler is set.
 */
#include "model/Command.h"

#include <utility>

#include "format/SessionState.h"

namespace carvelle {

namespace {
struct State {
  // The program's handler; empty while none is installed.
  CommandHandler command_handler;
};

State& S() { return carvelle::SessionState::Of<State>(); }

void Send(const CommandMessage& message) {
  if (S().command_handler) S().command_handler(message);
}
}  // namespace

void SetCommandHandler(CommandHandler handler) {
  S().command_handler = std::move(handler);
}

void SendCommand(Command command) { Send(command); }

void SendCommand(ProgramRequest request) { Send(request); }

}  // namespace carvelle
