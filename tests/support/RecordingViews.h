#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/MenuItem.h"
#include "support/SessionForTest.h"

namespace carvelle {
class ParameterSignals;
}

// Views of the edit buffer that write down what reaches them, as text, in
// one shared log.
namespace carvelle_test {

// Answers every pop-up menu with "nothing chosen" and keeps the caption of
// each opened menu's first entry; installed while it lives.
class RecordingMenus : public carvelle::MenuPresenter {
 public:
  RecordingMenus() { carvelle_test::CurrentSession().questions().SetMenuPresenter(this); }
  ~RecordingMenus() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    opened.append(root.entries().empty() ? QString() : root.entries().front().caption());
    return -1;
  }
  QStringList opened;
};

// The main window's redraw of the voice editor: VoiceDisplay follows
// ProgramReplaced of the ParameterSignals it is made with while the editor
// lives and writes
// "Voice_Display" into the log; `on_display` runs inside it. What the
// editor's panels draw is recorded in ui tests (support/ui/RecordingPanels.h).
class RecordingEditor {
 public:
  RecordingEditor(carvelle::ParameterSignals& announcer, QStringList* log);
  RecordingEditor(const RecordingEditor&) = delete;
  RecordingEditor& operator=(const RecordingEditor&) = delete;
  void VoiceDisplay();
  std::function<void()> on_display;

 private:
  QStringList* log_;
  QObject connections_;
};

// The log lines that begin with `prefix`.
QStringList Matching(const QStringList& log, const QString& prefix);

}  // namespace carvelle_test
