#pragma once

namespace carvelle {

// The instrument's current bank and program as the editor follows them, and
// the state of a bank receive under way. The MIDI state keeps the one of a
// session (MidiState::selection): the program changes and dumps the
// instrument sends move it, the bank lists and the program commands read
// it. Its default member initialisers are the start-up state. Intentionally
// copyable.
struct ProgramSelection {
  int current_bank = 0;     // current bank, 0..11
  int current_program = 0;  // current program, 0..127
  bool receiving = false;   // true while a bank receive runs
  // Kind of the bank receive under way (1..12 one bank, 21..23 a group), 0
  // none.
  int receive_kind = 0;
  // The slot of the last program request sent, which a bank receive waits
  // for; -1 when none waits.
  int requested_bank = -1;
  int requested_program = -1;
};

}  // namespace carvelle
