#pragma once

#include <QStringList>

namespace carvelle_test {

// What a quit did: whether the program stays (QuitSequence::QuitApp's
// answer) and what the user was told could not be saved.
struct QuitOutcome {
  bool stays = false;
  QStringList failures;
};

// Quits as the user does who answers Yes to "Are you sure you want to
// exit?" and, when a save failed, `quit_despite` to "Quit anyway?". The
// questions are answered by a script for the length of the call.
QuitOutcome QuitAnswering(bool quit_despite = true);

}  // namespace carvelle_test
