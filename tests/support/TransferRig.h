#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

#include "model/BankListSignals.h"
#include "services/TransmitView.h"
#include "services/WinPrgSendQueue.h"
#include "support/MidiTestRig.h"
#include "support/ScriptedAsker.h"
#include "support/SimulatedInstrument.h"

namespace carvelle_test {

// The transmit window as a test sees it: what it shows and which of its two
// one-shot timers is armed (-1: not armed).
struct FakeTransmitView : carvelle::TransmitView {
  QString title, status;
  QStringList statuses;
  int progress = -1, spool = -1, fire_ms = -1, close_ms = -1, shows = 0, closes = 0;
  bool start_enabled = true;
  void SetTitle(const QString& t) override { title = t; }
  void SetProgress(int value) override { progress = value; }
  void SetStatus(const QString& text) override { status = text, statuses << text; }
  void SetSpoolPeriod(int ms) override { spool = ms; }
  void SetStartEnabled(bool enabled) override { start_enabled = enabled; }
  void ArmFireTimer(int ms) override { fire_ms = ms; }
  void ArmCloseTimer(int ms) override { close_ms = ms; }
  void StopTimers() override { fire_ms = close_ms = -1; }
  void ShowModal() override { ++shows; }
  void CloseWindow() override { ++closes; }
};

// The write queue's window as a test sees it.
struct FakeWriteQueueView : carvelle::WriteQueueView {
  QString label_a, label_b;
  QStringList rows;
  bool done_visible = false, ok_visible = false, expanded = false;
  int spool = -1, timer_ms = -1, shows = 0, closes = 0;
  void SetLabelA(const QString& text) override { label_a = text; }
  void SetLabelB(const QString& text) override { label_b = text; }
  void ClearList() override { rows.clear(); }
  void AddListRow(const QString& text) override { rows << text; }
  void SetDoneVisible(bool visible) override { done_visible = visible; }
  void SetOkVisible(bool visible) override { ok_visible = visible; }
  void SetSpoolPeriod(int ms) override { spool = ms; }
  void SetExpanded(bool on) override { expanded = on; }
  void ArmTimer(int ms) override { timer_ms = ms; }
  void StopTimer() override { timer_ms = -1; }
  void ShowModal() override { ++shows; }
  void CloseWindow() override { ++closes; }
};

// Counts the refreshes of the bank lists.
struct BankRefreshes : QObject {
  BankRefreshes() {
    connect(&carvelle::BankListSignals::Current(), &carvelle::BankListSignals::BankChanged, this,
            [this](int bank) { banks.push_back(bank); });
  }
  std::vector<int> banks;
};

// The MIDI rig with the simulated instrument on-line, every transfer module renewed,
// the stored banks 0..11 filled with EditorProgram (the instrument holds
// different programs), fake views registered for the transmit window and
// the write queue, and scripted answers for the questions. Everything is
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

  // Runs the transmit window's timers as the event loop would, the program
  // timer first, until neither is armed or `max_ticks` ticks ran.
  void RunTransmit(int max_ticks = 10000);
  // Runs the write queue's timer until it is off.
  void RunQueue(int max_ticks = 1000);

  MidiTestRig midi;
  SimulatedInstrument instrument;
  FakeTransmitView transmit_view;
  FakeWriteQueueView queue_view;
  BankRefreshes refreshes;
  // Answers to the questions, taken in order; none left answers Cancel or
  // No.
  ScriptedAsker asker;
};

}  // namespace carvelle_test
