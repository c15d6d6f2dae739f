#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace carvelle {

// Announces what the instrument sent that reaches beyond the edit buffer
// and the stored banks: a dump too short to be one, the steps of a bank
// receive, the jobs that waited for an edit-buffer dump (and their
// time-out), the global settings and the sample list. The MIDI state owns
// one, beside the transport that receives (MidiState::received_data);
// InstrumentSysex and MidiSetupTimers emit through the MIDI state they are
// handed, CurrentProgram through the announcer it is handed, and the
// session connects the edit-buffer jobs' time-out to it. The main window
// and the receive session are connected to it (WindowConnections). While
// nothing is connected an announcement reaches nobody and changes nothing.
class ReceivedDataSignals : public QObject {
  Q_OBJECT

 public:
  explicit ReceivedDataSignals(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // `text` is shown in a modal message box with an OK button; the emitter
  // continues once it was closed.
  void MessageRequested(const QString& text);
  // Stored programs of `bank` were received: every list that shows the bank
  // refreshes itself.
  void BankReceived(int bank);

  // The bank receive under way: its progress bar and status line, the next
  // program request (sent after the receive window's request delay; `type`
  // is the request kind, 5 for a stored program) and its end.
  void ReceiveProgressed(int value, const QString& status);
  void ReceiveRequestDue(int type, int bank, int program);
  void ReceiveFinished();

  // An edit-buffer dump was loaded while these jobs waited for it; each is
  // announced once per dump, in this order.
  void EditBufferForLibrary();
  void EditBufferForPhantom();
  void EditBufferForWriteDialog();
  void EditBufferForClipboard();
  // The single-program save dialog is offered `dump` named `name`.
  void EditBufferForFile(const QByteArray& dump, const QString& name);
  // No edit-buffer dump came in time for the jobs that still wait
  // (EditBufferRequests::Jobs, cleared after this announcement).
  void EditBufferJobsTimedOut();

  // A global-parameters dump, checked for length and markers.
  void GlobalsDumpReceived(const QByteArray& message);
  // A received global-settings NRPN `n` (4096 and up) with value `v`.
  void GlobalValueReceived(int n, int v);
  // A sample-names dump, checked for length and markers.
  void SampleNamesReceived(const QByteArray& message);
};

}  // namespace carvelle
