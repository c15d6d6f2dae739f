#pragma once

#include <QMainWindow>
#include <QTimer>

#include "midi/MidiState.h"
#include "services/FileChooser.h"

namespace carvelle {
class EditBufferRequests;
class KeptWindows;
class PictureBook;
class TransmitSession;
}  // namespace carvelle
namespace QuitSequence {
struct Steps;
}  // namespace QuitSequence
namespace TransferStaging {
class StagingBanks;
}  // namespace TransferStaging

class PhantomMenuBar;
class PhantomBanksPanel;
class PhantomRows;

// The phantom banks window: one panel (Panel) that fills the content area and
// the window's own menu bar. One window in the program, reached through
// Access / AccessAndShow (the phantom banks command shows it). Closing it
// hides it: its view and selections stay for the next showing.
class PhantomBanksWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 465;
  static constexpr int kHeight = 558;
  static constexpr int kMinHeight = 64;

  // The window, made on first use over the phantom store
  // `store`, which outlives it. Its keyboard shortcuts play through `midi`;
  // its requests for the edit buffer go through `requests`, its file
  // commands ask for files through `chooser`, its dumps into a bank are
  // staged in `staging` and written by `transmit`; a close while the
  // program quits closes it (`quit`); all six outlive it.
  static PhantomBanksWindow* Access(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                    PhantomRows& store, carvelle::EditBufferRequests& requests,
                                    FileChooser::Chooser& chooser,
                                    TransferStaging::StagingBanks& staging,
                                    carvelle::TransmitSession& transmit,
                                    const QuitSequence::Steps& quit);
  // Access, then brought to the front. The entry point of every window,
  // menu item and button that opens the phantom banks.
  static PhantomBanksWindow* AccessAndShow(carvelle::KeptWindows& windows,
                                           carvelle::MidiState& midi, PhantomRows& store,
                                           carvelle::EditBufferRequests& requests,
                                           FileChooser::Chooser& chooser,
                                           TransferStaging::StagingBanks& staging,
                                           carvelle::TransmitSession& transmit,
                                           const QuitSequence::Steps& quit);
  // The window when it exists, else nullptr.
  static PhantomBanksWindow* Current(carvelle::KeptWindows& windows);
  // Deletes the window (tests, quit).
  static void Destroy(carvelle::KeptWindows& windows);

  PhantomBanksPanel* Panel() const { return pcon_; }
  PhantomMenuBar* Menu() const { return menu_; }
  QTimer& ResizeTimer() { return resize_timer_; }

  // Fits the panel to the content area.
  void ResizeMe();
  // The ten items that only the phantom view offers follow the view.
  void PconSwitchPanels();
  // Names the banks of the 36 per-bank items.
  void EventOpen();
  // Binds the panel's lists to the store and fills them for the view shown.
  void EventActivate();
  // The factory bank title highlighted while the factory list shows, or "".
  QString FactoryTitle() const;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The panel paints from `pictures`.
  PhantomBanksWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi, PhantomRows& store,
                     carvelle::EditBufferRequests& requests, FileChooser::Chooser& chooser,
                     TransferStaging::StagingBanks& staging, carvelle::TransmitSession& transmit,
                     const QuitSequence::Steps& quit);
  void AddMenuHandlers();
  PhantomMenuBar* menu_;
  PhantomBanksPanel* pcon_;
  QTimer resize_timer_;
  carvelle::MidiState& midi_;  // the keyboard's shortcuts play through it
  PhantomRows& store_;         // what the panel and the menu act on
  carvelle::EditBufferRequests& requests_;
  FileChooser::Chooser& chooser_;  // the file commands' dialogs
  TransferStaging::StagingBanks& staging_;  // the dumps into a bank go through it
  carvelle::TransmitSession& transmit_;     // and are written by it
  const QuitSequence::Steps& quit_;
};
