#include "ui/widgets/param/ParameterControls.h"

#include <cassert>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <new>
#include <system_error>

#include "format/MemoryPages.h"
#include "model/EditBuffer.h"
#include "model/ParameterSignals.h"
#include "model/ProgramParameters.h"

namespace ProgramParameters {

void ControlInBlock::operator()(ParameterWidget* control) const { std::destroy_at(control); }

}  // namespace ProgramParameters

namespace carvelle {

// The memory of the parameter controls: room for one control per
// parameter, side by side, made once per run and used again by every build
// of the table. A build writes every control and most of the table, so
// their pages are made present ahead of it, on a worker begun by the first
// Follow. Making pages present changes no byte, so the build never waits
// for the worker: what the worker has not done yet, the build does itself,
// in one call instead of one page fault per page.
class ParameterControls::Block {
 public:
  Block() = default;
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  // The memory stays until the worker is done with it.
  ~Block() {
    if (pages_.valid()) pages_.wait();
  }

  // The first call makes the block and begins making its pages and those
  // of `table`'s definitions present; later calls change nothing.
  void Begin(const ProgramParameters::ParameterTable& table) {
    if (room_ != nullptr) return;
    room_ = std::make_unique_for_overwrite<Room[]>(kParameterCount);
    try {
      // The worker is handed the definitions' address; it does not reach
      // into the session.
      pages_ = std::async(
          std::launch::async, [room = room_.get(), definitions = table.param_defs.data()] {
            MakePagesPresent(definitions, sizeof(ProgramParameters::ParameterTable::param_defs));
            MakePagesPresent(room, sizeof(Room) * kParameterCount);
          });
    } catch (const std::system_error&) {
      // No thread to be had: the build makes the pages.
    }
  }

  // Before a build from `table`: the block's pages present.
  void Prepare(const ProgramParameters::ParameterTable& table) {
    Begin(table);
    if (pages_.valid() && pages_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
    MakePagesPresent(room_.get(), sizeof(Room) * kParameterCount);
  }

  // A new control in the room of parameter n, as std::make_unique would
  // make it. REQUIRES: 0 <= n < kParameterCount, no control in that room.
  ProgramParameters::ParameterControl Make(int n) {
    assert(n >= 0 && n < kParameterCount);
    return ProgramParameters::ParameterControl(new (room_[static_cast<size_t>(n)].bytes)
                                                   ParameterWidget());
  }

 private:
  struct Room {
    alignas(ParameterWidget) std::byte bytes[sizeof(ParameterWidget)];
  };

  std::unique_ptr<Room[]> room_;
  std::future<void> pages_;
};

ParameterControls::ParameterControls(PictureBook& pictures)
    : pictures_(pictures), block_(std::make_unique<Block>()) {}

// The controls end before the block that holds them.
ParameterControls::~ParameterControls() {
  for (auto& control : drawn_.controls) control.reset();
}

void ParameterControls::Follow(EditBuffer& announcer) {
  ParameterSignals& changes = announcer.parameter_signals();
  QObject::connect(&changes, &ParameterSignals::TableBuilt, this, &ParameterControls::TableBuilt,
                   Qt::UniqueConnection);
  QObject::connect(&changes, &ParameterSignals::TableReset, this, &ParameterControls::TableReset,
                   Qt::UniqueConnection);
  QObject::connect(&changes, &ParameterSignals::ParameterChanged, this,
                   &ParameterControls::ShowValue, Qt::UniqueConnection);
  QObject::connect(&changes, &ParameterSignals::ProgramReplaced, this,
                   &ParameterControls::TakeProgram, Qt::UniqueConnection);
  UseEditBuffer(&announcer);
  QObject::connect(&announcer, &QObject::destroyed, this, [this, gone = &announcer] {
    if (edit_ == gone) UseEditBuffer(nullptr);
  });
  block_->Begin(announcer.parameters());
}

void ParameterControls::UseEditBuffer(EditBuffer* edit) {
  edit_ = edit;
  for (auto& control : drawn_.controls) {
    if (control) control->edit_buffer = edit;
  }
}

void ParameterControls::TableBuilt(const ProgramParameters::ParameterTable& table) {
  // The controls of an earlier build leave their rooms first.
  for (auto& control : drawn_.controls) control.reset();
  block_->Prepare(table);
  const auto& definitions = table.param_defs;
  for (int n = 0; n < kParameterCount; ++n) {
    ProgramParameters::ParameterControl control = block_->Make(n);
    control->edit_buffer = edit_;
    control->pictures = &pictures_;
    control->Define(definitions[static_cast<size_t>(n)]);
    control->siblings = &drawn_;
    drawn_.controls[static_cast<size_t>(n)] = std::move(control);
  }
  GlobalSettingsTable::ConstructMain(settings_, pictures_);
}

void ParameterControls::TableReset() {
  for (auto& control : drawn_.controls) control.reset();
  for (auto& control : drawn_.widgets) control.reset();
  GlobalSettingsTable::Reset(settings_);
}

// Shows `v` on parameter n's control, limited to its range.
void ParameterControls::ShowValue(int n, int v, ChangeOrigin) {
  if (ParameterWidget* c = At(n)) c->SetValueSilently(v);
}

// Every control holds the edit buffer's byte unchanged, drawing nothing:
// the panels on screen draw theirs.
void ParameterControls::TakeProgram() {
  if (edit_ == nullptr) return;
  const auto& data = edit_->program().data_bytes;
  for (int n = 0; n < kParameterCount; ++n) {
    if (ParameterWidget* c = At(n)) c->current_value = data[static_cast<size_t>(n)];
  }
}

ParameterWidget* ParameterControls::At(int n) const {
  if (n < 0 || n >= kParameterCount) return nullptr;
  return drawn_.controls[static_cast<size_t>(n)].get();
}

}  // namespace carvelle
