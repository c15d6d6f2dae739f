#pragma once

#include <QWidget>

#include <array>


class QLabel;
class QTableWidget;
namespace GlobalSettings {
struct SettingControls;
}
namespace ProgramParameters {
struct ParameterTable;
}
namespace carvelle {
class KeptWindows;
struct MidiState;
}

// The developer's NRPN monitor: received pairs on the left (ListR), sent
// pairs on the right (ListT), each row naming the parameter. Each list
// keeps at most NoOfItem + 1 rows, the oldest leaving at the top; nothing
// is logged while the window is hidden. One window at a time
// (NrpnLogWindow::Get); closing it discards its rows. Follows the program
// transport's NrpnReceived and NrpnSent.
class NrpnLogWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 590;
  static constexpr int kHeight = 335;
  static constexpr int kListTop = 24;
  static constexpr int kRowHeight = 16;

  // Made over `midi`, whose transport it follows, when none exists; the
  // rows name the parameters as `parameters`, the parameter table, does,
  // and the global settings by the captions of their controls, `settings`.
  // All must outlive it.
  static NrpnLogWindow& Get(carvelle::KeptWindows& windows,
                            const ProgramParameters::ParameterTable& parameters,
                            const GlobalSettings::SettingControls& settings,
                            carvelle::MidiState& midi);
  static NrpnLogWindow* Existing(carvelle::KeptWindows& windows);
  ~NrpnLogWindow() override;

  void CaptionREC(int nrpn, int value);
  void CaptionTRN(int nrpn, int value);
  // Fits both lists to whole rows of the window's height and sets
  // NoOfItem; run once, when the window opens.
  void ResizeMe();

  int NoOfItem() const { return no_of_item_; }
  QTableWidget* ListR() const { return list_r_; }
  QTableWidget* ListT() const { return list_t_; }

 private:
  NrpnLogWindow(const ProgramParameters::ParameterTable& parameters,
                const GlobalSettings::SettingControls& settings, carvelle::MidiState& midi,
                QWidget* parent = nullptr);
  void Log(QTableWidget* list, int nrpn, int value, bool received);

  const ProgramParameters::ParameterTable& parameters_;
  const GlobalSettings::SettingControls& settings_;
  int no_of_item_ = 0;
  QTableWidget* list_r_;
  QTableWidget* list_t_;
  std::array<QLabel*, 6> static_text_{};
};
