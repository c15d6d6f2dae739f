#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <utility>

#include "SessionForTest.h"
#include "model/Command.h"

namespace carvelle_test {

// Takes the main window's place for the commands of the current session:
// what its controls send (Session::commands()) and its shortcut keys send
// (MidiState::key_commands) goes to the handler set last, while the catcher
// lives.
class CommandCatcher {
 public:
  using Handler = std::function<void(const carvelle::CommandMessage&)>;

  CommandCatcher() = default;
  explicit CommandCatcher(Handler handler) { Set(std::move(handler)); }

  // The handler from now on, in place of the one before; an empty one lets
  // the commands reach nobody here.
  void Set(Handler handler) {
    receiver_ = std::make_unique<QObject>();
    if (!handler) return;
    for (carvelle::Commands* commands :
         {&CurrentSession().commands(), &SessionMidi().key_commands}) {
      QObject::connect(commands, &carvelle::Commands::Requested, receiver_.get(), handler);
    }
  }

 private:
  std::unique_ptr<QObject> receiver_;  // its going ends the connections
};

}  // namespace carvelle_test
