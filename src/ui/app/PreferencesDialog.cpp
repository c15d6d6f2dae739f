/*
 * Shows two drop-down lists that mirror two entries of the preference values and write a new
 * choice back at once. Each activation of the window reloads both lists from the values, so a
 * change made elsewhere appears when the user returns. Loading and storing use different codings
 * for the wheel, so EventActivate and ComboChanged have to be changed together.
 */
#include "ui/app/PreferencesDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "io/EditorPreferences.h"
#include "io/IoState.h"
#include "ui/widgets/KeptWindows.h"

namespace {

// Each number serves both as the position of the box in boxes_ and as the position of its value in
// preference_values.
constexpr int kWheelOption = 0;
constexpr int kKnobOption = 1;

}  // namespace

PreferencesDialog::PreferencesDialog(carvelle::IoState& io, QWidget* parent)
    : QWidget(parent, Qt::Window), io_(io) {
  setObjectName("PrefWin");
  setWindowTitle("Preferences");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(492, 311);
  setAttribute(Qt::WA_DeleteOnClose);
  QFont system_font = font();
  system_font.setPixelSize(12);
  setFont(system_font);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("TabPanel1");
  tabs->setGeometry(20, 14, 452, 269);
  auto* page = new QWidget;
  tabs->addTab(page, "Editor Controls");

  struct Row {
    const char* label;
    int top;
    QStringList rows;
  } const rows[2] = {
      {"Mouse wheel value adjustment:", 79,
       {"Scroll Down to Increase values", "Scroll Up to Increase values"}},
      {"Knob value adjustments", 111,
       {"Circular motion", "Linear - vertical motion", "Linear -vertical/horizontal"}},
  };
  for (int i = 0; i < 2; ++i) {
    // Labels and boxes are children of the window, not of the tab page, so their places count from
    // the window's corner. Being created after the tab panel, they lie above it.
    auto* label = new QLabel(rows[i].label, this);
    label->setGeometry(43, rows[i].top, 201, 20);
    boxes_[i] = new QComboBox(this);
    boxes_[i]->setObjectName(QString("ECcom%1").arg(i));
    boxes_[i]->setEditable(true);
    boxes_[i]->setInsertPolicy(QComboBox::NoInsert);
    boxes_[i]->addItems(rows[i].rows);
    // Adding rows selects the first one. Clearing that before the signal is connected keeps
    // construction from overwriting a stored preference.
    boxes_[i]->setCurrentIndex(-1);
    boxes_[i]->setGeometry(256, rows[i].top, 202, 20);
    connect(boxes_[i], &QComboBox::currentIndexChanged, this, [this, i] { ComboChanged(i); });
  }

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("PushButton1");
  ok_->setGeometry(361, 284, 80, 22);
  ok_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

PreferencesDialog* PreferencesDialog::Open(carvelle::KeptWindows& windows, carvelle::IoState& io) {
  return &windows.Open<PreferencesDialog>([&io] { return new PreferencesDialog(io); });
}

void PreferencesDialog::EventActivate() {
  const auto& preference_values = io_.preferences.preference_values;
  {
    const QSignalBlocker block0(boxes_[kWheelOption]);
    const QSignalBlocker block1(boxes_[kKnobOption]);
    // Row 0 stands for 1 and row 1 for every other value, so a stored 5 selects row 1 and is then
    // saved as -1.
    boxes_[kWheelOption]->setCurrentIndex(preference_values[kWheelOption] == 1 ? 0 : 1);
    const int64_t knob = preference_values[kKnobOption];
    // A hand-edited value outside 0..2 selects no row and stays as it is.
    boxes_[kKnobOption]->setCurrentIndex(knob >= 0 && knob <= 2 ? static_cast<int>(knob) : -1);
  }
  // Shows each text from its beginning when it is wider than the box.
  for (QComboBox* box : boxes_) box->lineEdit()->setCursorPosition(0);
  // Called directly because the blockers held back the signals of the selection above.
  ComboChanged(kWheelOption);
  ComboChanged(kKnobOption);
}

bool PreferencesDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QWidget::event(event);
}

void PreferencesDialog::keyPressEvent(QKeyEvent* event) {
  // Every choice is in force already: nothing to undo.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PreferencesDialog::ComboChanged(int index) {
  const int row = boxes_[index]->currentIndex();
  // No row is selected, as with a stored knob value of 7, so that value is left untouched.
  if (row < 0) return;
  if (index == kWheelOption) {
    io_.preferences.preference_values[kWheelOption] = row == 0 ? 1 : -1;
  } else {
    io_.preferences.preference_values[index] = row;
  }
}
