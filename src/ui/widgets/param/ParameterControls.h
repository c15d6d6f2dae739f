#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "model/ChangeOrigin.h"
#include "ui/widgets/param/GlobalSettingsTable.h"
#include "ui/widgets/param/ParameterWidget.h"

// The drawn controls of the program parameters, made from the parameter
// table (ProgramParameters::param_defs) each time it is built.
namespace ProgramParameters {

struct ParameterTable;

// The parameter controls live side by side in one block of memory that
// outlives them: ending one ends the object and leaves the memory to the
// block.
struct ControlInBlock {
  void operator()(ParameterWidget* control) const;
};
using ParameterControl = std::unique_ptr<ParameterWidget, ControlInBlock>;

struct DrawnControls {
  // Entries 0..4095 hold the parameter controls, index = parameter number,
  // made when the table is built and kept until it is rebuilt or reset;
  // 4096..4100 stay empty.
  std::array<ParameterControl, 4101> controls;

  // The knobs of the sequencer and template knob groups, by the parameter
  // number they edit; empty after start-up, filled by those groups.
  std::array<std::unique_ptr<ParameterWidget>, 4101> widgets;
};

}  // namespace ProgramParameters

namespace carvelle {

class EditBuffer;
class PictureBook;

// The drawn controls of the program parameters and of the global settings,
// following the parameter table of the announcers they are given: each
// build of a table makes new controls in drawn().controls from the table
// built, and the global-setting controls in settings(); each reset empties
// them, and values the model shows reach them.
//
// main() makes one beside the Session, before it, so that it outlives the
// session and every window that points into it (the group panels, the
// global settings panel, the pads and knob groups hold pointers to its
// controls); each test runner makes one for its run. Not copied.
class ParameterControls final : public QObject {
 public:
  // `pictures` is what the controls paint from; it outlives them.
  explicit ParameterControls(PictureBook& pictures);
  ~ParameterControls() override;
  ParameterControls(const ParameterControls&) = delete;
  ParameterControls& operator=(const ParameterControls&) = delete;

  // Makes the controls follow the parameter signals of `announcer` (the
  // session's edit buffer's announcer, which keeps the table), once
  // however often it is asked. Call it before the table is built and before
  // any window connects to ProgramReplaced (the controls take the
  // program's values first). The first call also begins making the memory
  // that `announcer`'s table and the controls will fill present, on a
  // worker, so that the build finds it ready. The controls edit and show
  // the program of the announcer followed last (the controls built for an
  // earlier one take it too), and nothing once that announcer is gone.
  void Follow(EditBuffer& announcer);

  // Empty until a followed table is built.
  ProgramParameters::DrawnControls& drawn() { return drawn_; }
  GlobalSettings::SettingControls& settings() { return settings_; }

  // What the controls paint from: handed to every control made, and by the
  // panels to what they paint.
  PictureBook& pictures() const { return pictures_; }

 private:
  class Block;

  void TableBuilt(const ProgramParameters::ParameterTable& table);
  void TableReset();
  void ShowValue(int n, int v, ChangeOrigin origin);
  void TakeProgram();
  void UseEditBuffer(EditBuffer* edit);
  ParameterWidget* At(int n) const;

  PictureBook& pictures_;
  std::unique_ptr<Block> block_;
  GlobalSettings::SettingControls settings_;
  ProgramParameters::DrawnControls drawn_;  // after the block: ends before it
  EditBuffer* edit_ = nullptr;              // the announcer followed last
};

}  // namespace carvelle
