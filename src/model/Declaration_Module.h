#pragma once

#include <QByteArray>
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "model/LayerImage.h"
#include "model/MenuItem.h"
#include "model/ProgramRecord.h"

// The shared objects of the editor, kept by the session from start-up
// until quit. Everything runs on the GUI thread; there is no locking.
namespace Declaration_Module {

inline constexpr int kBankRows = 13;
inline constexpr int kBankColumns = 129;

// The stored copy of the instrument's banks, about 7 MB. They are made on
// first use, by whichever thread reaches them first: at start-up that is
// the worker that reads the bank files, so the window's thread never waits
// for their pages. Reaching them is safe from that worker and the GUI
// thread; what they hold is not locked.
class ProgramBanks {
 public:
  using Row = std::array<ProgramRecord, kBankColumns>;
  using Rows = std::array<Row, kBankRows>;

  ProgramBanks() = default;
  ProgramBanks(const ProgramBanks&) = delete;
  ProgramBanks& operator=(const ProgramBanks&) = delete;

  Rows& rows() { return Made(); }
  const Rows& rows() const { return Made(); }
  operator Rows&() { return Made(); }
  operator const Rows&() const { return Made(); }

  Row& operator[](std::size_t row) { return Made()[row]; }
  const Row& operator[](std::size_t row) const { return Made()[row]; }
  static constexpr std::size_t size() { return kBankRows; }
  Row* begin() { return Made().data(); }
  Row* end() { return Made().data() + kBankRows; }
  const Row* begin() const { return Made().data(); }
  const Row* end() const { return Made().data() + kBankRows; }

 private:
  struct Unmake {
    void operator()(Rows* rows) const;
  };
  Rows& Made() const;

  mutable std::once_flag made_;
  mutable std::unique_ptr<Rows, Unmake> rows_;
};

struct SharedObjects {
  // The edit buffer: the program the main window shows and the destination
  // of every parameter change. Unloaded at first; start-up loads the basic
  // program into it (INITIALIZE) and never replaces it.
  ProgramRecord EVL_EDIT;

  // The stored copy of the instrument's banks: row = bank 0..11 (User 0..3,
  // Factory 4..7, Add-on 8..11), column = program 0..127. Row 12 holds the
  // genetics offspring copies for listing; column 128 is never used.
  ProgramBanks PX_PROG;

  // The layer clipboard: empty (no data) until a layer is copied.
  LayerImage COPY_LAYER;

  // The root of the pop-up menu built and shown last. Every builder of a
  // pop-up menu puts a new, empty root here, builds into it and pops it up
  // (carvelle::PopUpMenu); it stays until the next builder replaces it.
  // Empty at start.
  carvelle::MenuItem BaseMenu;

  // The genetics generator's offspring (0..127 used) and its list of top
  // offspring with their count.
  std::array<ProgramRecord, 129> MW_Kid;
  std::vector<ProgramRecord> TopKids;
  int TopKidsCount = 0;

  // Window flags read across subsystems.
  int Win_Open_SN = 0;        // 1 once the snapshot window was opened
  bool Win_split = false;     // split-point window open
  bool MousePad_ON = false;   // XY pad window opened once
  int TimeIntRP = 0;          // bank-receive interval, in 10 ms units
  int Wood_Width = 33;        // width of the wood side panels, 33
};

// This session's shared objects.
SharedObjects& State();

}  // namespace Declaration_Module
