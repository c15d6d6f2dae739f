/*
 * Holds one handler for the whole process and forwards commands to it; while it is empty, commands
 * do nothing.
 */
#include "model/ModuleNew.h"

#include <utility>

namespace ModuleNew {

namespace {
CommandHandler command_handler;
}  // namespace

void SetCommandHandler(CommandHandler handler) {
  command_handler = std::move(handler);
}

void SendCommandMessage(int64_t index, int64_t code, int64_t a, int64_t b) {
  if (command_handler) command_handler(index, code, a, b);
}

void ResetCommands() { command_handler = nullptr; }

}  // namespace ModuleNew
