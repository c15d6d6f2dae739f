#include "midi/ui/MidiWindows.h"

#include <QObject>
#include <QWidget>

#include "services/MIDI_IO.h"
#include "midi/ui/MidiSetupWindow.h"

namespace carvelle {

namespace {

// Stands for the MIDI setup window until it is first shown. The window
// reads the MIDI state when it is made and then takes this one's place as
// the view, so the changes before that need no showing.
class SetupOnDemand final : public QObject, public MidiSetupView {
 public:
  explicit SetupOnDemand(QWidget* owner) : QObject(owner), owner_(owner) {}
  ~SetupOnDemand() override {
    MIDI_IO* io = MIDI_IO::Existing();
    if (io != nullptr && io->View() == this) io->SetView(nullptr);
  }
  void ShowSetup() override { (new MidiSetupWindow(owner_))->ShowSetup(); }

 private:
  QWidget* owner_;
};

}  // namespace

void CreateMidiWindows(QWidget* owner) { MIDI_IO::Get().SetView(new SetupOnDemand(owner)); }

}  // namespace carvelle
