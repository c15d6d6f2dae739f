#include "ui/widgets/param/ParameterControls.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <cassert>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <new>
#include <system_error>

#include "format/MemoryPages.h"
#include "format/SessionState.h"
#include "model/EditBuffer.h"
#include "model/ParameterSignals.h"
#include "model/ProgramParameters.h"
#include "ui/widgets/param/GlobalSettingsTable.h"

namespace ProgramParameters {

void ControlInBlock::operator()(ParameterWidget* control) const { std::destroy_at(control); }

}  // namespace ProgramParameters

namespace carvelle::ParameterControls {

namespace {

// The memory of the parameter controls: room for one control per
// parameter, side by side, made once per run and used again by every build
// of the table. A build writes every control and most of the table, so
// their pages are made present ahead of it, on a worker begun at Install.
// Making pages present changes no byte, so the build never waits for the
// worker: what the worker has not done yet, the build does itself, in one
// call instead of one page fault per page.
class ControlBlock {
 public:
  ControlBlock() = default;
  ControlBlock(const ControlBlock&) = delete;
  ControlBlock& operator=(const ControlBlock&) = delete;
  // The memory stays until the worker is done with it.
  ~ControlBlock() {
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

class Controls final {
 public:
  // The controls end before the block that holds them.
  ~Controls() {
    for (auto& control : drawn_.controls) control.reset();
  }

  void Begin(const ProgramParameters::ParameterTable& table) { block_.Begin(table); }
  // The edit buffer the controls edit and show from now on (Install): the
  // controls built earlier, in an earlier session, take it too.
  void UseEditBuffer(EditBuffer* edit) {
    edit_ = edit;
    for (auto& control : drawn_.controls) {
      if (control) control->edit_buffer = edit;
    }
  }
  // `edit` goes: the controls edit and show nothing until the next Install.
  void Forget(const EditBuffer* edit) {
    if (edit_ == edit) UseEditBuffer(nullptr);
  }

  ProgramParameters::DrawnControls& Drawn() { return drawn_; }
  GlobalSettings::SettingControls& Settings() { return settings_; }

  void TableBuilt(const ProgramParameters::ParameterTable& table) {
    // The controls of an earlier build leave their rooms first.
    for (auto& control : drawn_.controls) control.reset();
    block_.Prepare(table);
    const auto& definitions = table.param_defs;
    for (int n = 0; n < kParameterCount; ++n) {
      ProgramParameters::ParameterControl control = block_.Make(n);
      control->edit_buffer = edit_;
      control->Define(definitions[static_cast<size_t>(n)]);
      drawn_.controls[static_cast<size_t>(n)] = std::move(control);
    }
    GlobalSettingsTable::ConstructMain();
  }
  void TableReset() {
    for (auto& control : drawn_.controls) control.reset();
    for (auto& control : drawn_.widgets) control.reset();
    GlobalSettingsTable::Reset();
  }
  // Shows `v` on parameter n's control, limited to its range.
  void ShowValue(int n, int v) {
    if (ParameterWidget* c = At(n)) c->SetValueSilently(v);
  }
  // Every control holds the edit buffer's byte unchanged, drawing nothing:
  // the panels on screen draw theirs.
  void TakeProgram() {
    if (edit_ == nullptr) return;
    const auto& data = edit_->program().data_bytes;
    for (int n = 0; n < kParameterCount; ++n) {
      if (ParameterWidget* c = At(n)) c->current_value = data[static_cast<size_t>(n)];
    }
  }

 private:
  ParameterWidget* At(int n) const {
    if (n < 0 || n >= kParameterCount) return nullptr;
    return drawn_.controls[static_cast<size_t>(n)].get();
  }

  ControlBlock block_;
  GlobalSettings::SettingControls settings_;
  ProgramParameters::DrawnControls drawn_;  // after the block: ends before it
  EditBuffer* edit_ = nullptr;
};

// The controls installed in this session; none before Install.
struct InstalledControls {
  Controls* controls = nullptr;
};

Controls*& InstalledSlot() { return SessionState::Of<InstalledControls>().controls; }

// The installed controls belong to the application object: they outlive
// every renewal of the session, and the application ends them. Found again
// by their name. Each session's parameter announcements reach them once
// they are installed in it.
class Owner final : public QObject {
 public:
  explicit Owner(QObject* application) : QObject(application) { setObjectName(QString(kName)); }
  // The session no longer reaches the controls once they are gone.
  ~Owner() override {
    if (InstalledSlot() == &controls) InstalledSlot() = nullptr;
  }

  // Follows the announcements of `announcer` (once, however often it is
  // asked).
  void Follow(ParameterSignals& announcer) {
    QObject::connect(&announcer, &ParameterSignals::TableBuilt, this, &Owner::TableBuilt,
                     Qt::UniqueConnection);
    QObject::connect(&announcer, &ParameterSignals::TableReset, this, &Owner::TableReset,
                     Qt::UniqueConnection);
    QObject::connect(&announcer, &ParameterSignals::ParameterChanged, this, &Owner::ShowValue,
                     Qt::UniqueConnection);
    QObject::connect(&announcer, &ParameterSignals::ProgramReplaced, this, &Owner::TakeProgram,
                     Qt::UniqueConnection);
  }

  static constexpr QLatin1StringView kName{"carvelle-parameter-controls"};
  Controls controls;

 private:
  void TableBuilt(const ProgramParameters::ParameterTable& table) { controls.TableBuilt(table); }
  void TableReset() { controls.TableReset(); }
  void ShowValue(int n, int v, ChangeOrigin) { controls.ShowValue(n, v); }
  void TakeProgram() { controls.TakeProgram(); }
};

Controls* Installed() { return InstalledSlot(); }

// The controls installed while there is no application object.
struct Unowned {
  std::unique_ptr<Owner> owner;
};

// What Drawn() gives while no controls are installed: always empty.
struct Uninstalled {
  ProgramParameters::DrawnControls drawn;
  GlobalSettings::SettingControls settings;
};

}  // namespace

void Install(EditBuffer& announcer) {
  QObject* application = QCoreApplication::instance();
  Owner* owner = nullptr;
  if (application != nullptr) {
    owner = dynamic_cast<Owner*>(
        application->findChild<QObject*>(QString(Owner::kName), Qt::FindDirectChildrenOnly));
  }
  if (owner == nullptr) {
    if (application != nullptr) {
      owner = new Owner(application);
    } else {
      // Without an application object the session keeps them.
      std::unique_ptr<Owner>& kept = SessionState::Of<Unowned>().owner;
      if (kept == nullptr) kept = std::make_unique<Owner>(nullptr);
      owner = kept.get();
    }
  }
  InstalledSlot() = &owner->controls;
  owner->Follow(announcer.parameter_signals());
  owner->controls.UseEditBuffer(&announcer);
  QObject::connect(&announcer, &QObject::destroyed, owner,
                   [owner, gone = &announcer] { owner->controls.Forget(gone); });
  owner->controls.Begin(announcer.parameters());
}

}  // namespace carvelle::ParameterControls

ProgramParameters::DrawnControls& ProgramParameters::Drawn() {
  if (carvelle::ParameterControls::Controls* controls = carvelle::ParameterControls::Installed()) {
    return controls->Drawn();
  }
  return carvelle::SessionState::Of<carvelle::ParameterControls::Uninstalled>().drawn;
}

GlobalSettings::SettingControls& GlobalSettings::Drawn() {
  if (carvelle::ParameterControls::Controls* controls = carvelle::ParameterControls::Installed()) {
    return controls->Settings();
  }
  return carvelle::SessionState::Of<carvelle::ParameterControls::Uninstalled>().settings;
}
