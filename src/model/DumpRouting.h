#pragma once

#include <QByteArray>
#include <QString>

namespace carvelle {

// Windows and subsystems that a received dump reaches beyond the edit
// buffer and the stored banks: the bank-receive window, the bank lists, the
// jobs that wait for an edit-buffer dump, the global settings and the
// sample list. They implement this interface and register with
// CurrentProgram::SetDumpRoutingTarget; every method has an empty default.
class DumpRoutingTarget {
 public:
  virtual ~DumpRoutingTarget() = default;

  // A plain modal message box with an OK button.
  virtual void ShowMessage(const QString& text) { (void)text; }
  // Every list that shows `bank` refreshes itself.
  virtual void UpdateProgramBanks(int bank) { (void)bank; }

  // The bank-receive window: its progress bar and status line, the next
  // request (sent after the window's request delay) and closing it.
  virtual void ReceiveProgress(int value, const QString& status) { (void)value, (void)status; }
  virtual void FireRequest(int type, int bank, int program) {
    (void)type, (void)bank, (void)program;
  }
  virtual void CloseReceive() {}

  // Jobs waiting for the edit buffer, each served once the dump is loaded.
  virtual void AddToLibrary() {}
  virtual void AddToPhantom() {}
  virtual void OpenWriteDialog() {}
  virtual void CopyToClipboard() {}
  // Opens the single-program save dialog for `dump` named `name`.
  virtual void SaveToFile(const QByteArray& dump, const QString& name) { (void)dump, (void)name; }

  // A global-parameters dump, checked for length and markers.
  virtual void MainDump(const QByteArray& message) { (void)message; }
  // A sample-names dump, checked for length and markers.
  virtual void SaveSamples(const QByteArray& message) { (void)message; }
};

}  // namespace carvelle
