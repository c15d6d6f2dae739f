#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "model/BankListSignals.h"
#include "services/ProgramWriteQueue.h"
#include "support/MidiTestRig.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"

namespace carvelle_test {

// What the transmit window would show, as the transmit session announces it
// (the session's own timers are its FireTimer() and CloseTimer()).
struct FakeTransmitView {
  QString title, status;
  QStringList statuses;
  int progress = -1, spool = -1, shows = 0, closes = 0;
  bool start_enabled = true;
};

// What the write queue's window would show, as the queue announces it (the
// queue's own timer is its SpoolTimer()).
struct FakeWriteQueueView {
  QString label_a, label_b;
  QStringList rows;
  bool done_visible = false, ok_visible = false, expanded = false;
  int spool = -1, shows = 0, closes = 0;
};

// Counts the refreshes of the bank lists.
struct BankRefreshes : QObject {
  BankRefreshes() {
    connect(&carvelle_test::CurrentSession().bank_signals(),
            &carvelle::BankListSignals::BankChanged, this,
            [this](int bank) { banks.push_back(bank); });
  }
  std::vector<int> banks;
};

// The MIDI rig with the simulated instrument on-line, every transfer module renewed,
// the stored banks 0..11 filled with EditorProgram (the instrument holds
// different programs), what the transmit session and the write queue
// announce recorded in transmit_view and queue_view, and scripted answers for the questions. Everything is
// reset again on destruction.
class TransferRig {
 public:
  TransferRig();
  ~TransferRig();
  TransferRig(const TransferRig&) = delete;
  TransferRig& operator=(const TransferRig&) = delete;

  // The stored programs the rig starts with: distinct for every slot and
  // from the instrument's own, named "Ed <bank> <slot>".
  static QByteArray EditorProgram(int bank, int slot);
  static QByteArray Bytes(const SimulatedInstrument::Program& program);

  // The rig starts with the instrument on-line; from here on it is not (a
  // connection check went unanswered).
  void InstrumentOffLine();

  QByteArray Stored(int bank, int slot) const;
  QByteArray Instrument(int bank, int slot) { return Bytes(instrument.Stored(bank, slot)); }

  // (bank, slot) of every program dump the instrument received, in order;
  // then forgets them.
  std::vector<std::pair<int, int>> TakeWrites();

  // Runs the transmit session's timers as the event loop would, the program
  // timer first, until neither is armed or `max_ticks` ticks ran.
  void RunTransmit(int max_ticks = 10000);
  // Runs the write queue's timer until it is off (its ticks called
  // directly, as the event loop would).
  void RunQueue(int max_ticks = 1000);

  MidiTestRig midi;
  SimulatedInstrument instrument;
  FakeTransmitView transmit_view;
  FakeWriteQueueView queue_view;
  // Ends the connections that fill transmit_view and queue_view.
  QObject listener;
  BankRefreshes refreshes;
  // Answers to the questions, taken in order; none left answers Cancel or
  // No.
  ScriptedAsker asker{CurrentSession().questions()};
};

}  // namespace carvelle_test
