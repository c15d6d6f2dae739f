#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "format/ProgramFormat.h"
#include "format/Status.h"
#include "model/CopiedGroup.h"
#include "model/EditBufferLink.h"
#include "model/EditCommand.h"

class QPainter;
class LayerImage;
namespace ProgramParameters {
struct ParameterTable;
}
namespace carvelle {
class PictureBook;
class CategoryNames;
class ProgramDisplay;
}

// One program of the instrument held by the editor: the 4096 bytes of its
// two layers (layer A bytes 0..2047, layer B 2048..4095; byte n is the
// value of parameter n, and n is also its NRPN number) plus a few state
// fields. Every program the editor touches is one of these: the edit
// buffer (carvelle::EditBuffer::program), the stored banks
// (EditorMemory::ProgramBanks), library items, snapshots, generator
// children. Intentionally copyable (a value; copies never share bytes).
//
// Layer arguments: 0 is layer A, any other value layer B, unless a
// function says otherwise.
//
// A new record holds 4096 zero bytes and is not OK() until one of the
// loading operations (InitializeFrom, CopyFrom, SetData, CopyFromStr,
// SetSysexData, SendUndo) has given it a program.
class ProgramRecord {
 public:
  // The program bytes. Always exactly 4096; loaders refuse any other size.
  std::array<uint8_t, carvelle::kProgramSize> data_bytes{};
  bool dirty = false;  // no operation of the record changes it
  int bank_number = 0;          // bank 0..11 last given to SetBankAndSlot
  int slot_number = 0;          // slot 0..127 last given to SetBankAndSlot
  // Meaningful on the edit buffer only.
  int sequencer_state = 0;  // sequencer play state last set, 0 off
  int edited_layer = 0;     // layer being edited, 0 = A, 1 = B

  // Identity and data.

  // Bytes 418..437 as text, blanks included; 20 blanks when byte 418 is
  // above 200 (a slot never filled).
  QString Name() const;
  // Stores the text as the program name: characters outside printable
  // ASCII are replaced by their plain letter where one exists ("é" → "e")
  // or dropped, then the text is cut to 20 characters and padded with
  // blanks. The instrument shows name bytes as ASCII only.
  void SetNameA(const QString& text);
  // What SetNameA keeps of `text`, without the padding blanks: at most 20
  // printable ASCII characters. Every field where a program name is typed
  // shows this while typing, so nothing changes after OK.
  static QString NameAsStored(const QString& text);
  QString TrimName() const;  // Name() without surrounding white space
  QString LayerNameB() const;          // bytes 2466..2485, as Name()
  void SetNameB(const QString& text);  // as SetNameA, into 2466..2485
  QString InstrumenNameA(int layer) const;  // bytes 37..56 of the layer
  QString InstrumenNameB(int layer) const;  // bytes 102..121 of the layer

  int Cat() const;  // byte 413
  void SetCat(int number);  // REQUIRES: 0 <= number <= 255
  // The category's name among `names`: empty for a number without a name,
  // never a failure.
  QString Category(const carvelle::CategoryNames& names) const;

  // True once a program of 4096 bytes was loaded.
  bool OK() const { return loaded_; }
  QByteArray Data() const;  // a copy of the 4096 bytes

  // Loads `basic`, the basic program's 4096 bytes (the data file its owner
  // read); a block of any other length gives the bare record
  // carvelle::BuildBasicProgram.
  void InitializeFrom(const QByteArray& basic);
  // 2048 zero bytes; the record is not touched.
  QByteArray BasicProgram() const;
  void CopyFrom(const ProgramRecord& other);
  // Loads a 4096-byte block. Returns false and changes nothing for any
  // other length.
  bool SetData(const QByteArray& block);
  // As SetData, without a result.
  void CopyFromStr(const QByteArray& bytes);
  // True when the first 4096 bytes of `block` equal the program's; false
  // for a shorter block.
  bool CompareDATA(const QByteArray& block) const;
  // True when name bytes 418..437 of `block` equal this program's.
  bool CompareNAME(const QByteArray& block) const;

  // 16-bit pairs: byte n is the high byte, n + 1 the low byte.
  // REQUIRES: 0 <= n <= 4094.
  int LmGet(int n) const;
  // Stores v div 256 and v mod 256 (v: 0..65535).
  void LmSet(int n, int v);

  void SetBankAndSlot(int bank, int slot);
  // Loads `block` (as SetData) and hands `reference` and this program's
  // edit-buffer dump to the dump-comparison view through `display`, one
  // after the other.
  void TestData(carvelle::ProgramDisplay& display, const QByteArray& block,
                const QByteArray& reference);

  // Field readers (layer 0 = A, other = B).
  int GetBpm(int layer) const;          // 386
  int GetClockDiv(int layer) const;     // 387
  int ClockDiv(int layer) const;      // 387
  int GetCutOff(int layer) const;       // 172
  int GetResonance(int layer) const;    // 173
  int GetFx1Mix(int layer) const;     // 184
  int GetFx2Mix(int layer) const;     // 194
  int GetLevelVca(int layer) const;    // 181
  int GetLevelOsc1(int layer) const;  // 137
  int GetLevelOsc2(int layer) const;  // 150
  int GetLevelInst1(int layer) const;  // 2
  int GetLevelInst2(int layer) const;  // 67
  int GetInstrumentGroupA(int layer) const;     // 34
  int GetInstrumentSampleA(int layer) const;    // 35
  int GetInstrumentCategoryA(int layer) const;  // 36
  int GetInstrumentGroupB(int layer) const;     // 99
  int GetInstrumentSampleB(int layer) const;    // 100
  int GetInstrumentCategoryB(int layer) const;  // 101
  bool InstrumentLoops1(int layer) const;  // 5
  bool InstrumentLoops2(int layer) const;  // 70
  bool InstrumentStretch1(int layer) const;    // 18
  bool InstrumentStretch2(int layer) const;    // 83
  bool InstrumentFixedVelocity1(int layer) const;     // 21
  bool InstrumentFixedVelocity2(int layer) const;     // 86
  bool InstrumentCrossfade1(int layer) const;      // 30
  bool InstrumentCrossfade2(int layer) const;      // 95
  bool IsUnison(int layer) const;                    // 358

  // Program-wide readers.
  bool ArpAOn() const;  // byte 388 above 0
  bool ArpBOn() const;  // byte 2436 above 0
  int GetABmode() const;  // byte 407
  bool IsBpmTheSame() const;             // 386 == 2434
  bool IsBpmAndClkDivTheSame() const;  // and 387 == 2435
  // MIDI clock ticks per sequencer step for the layer's clock divide.
  int ClockDivider(int layer) const;

  // Sets the layer's arpeggiator byte (388, or 2436 for layer > 0) to 1
  // when `on` is not 0, else 0; with `apply` it then goes through
  // SetParamChangeA / _B so that its side effects run.
  void SetArp(int layer, int on, bool apply);

  // Single-parameter changes of the edit buffer (ProgramRecordEdit.cpp). Each
  // stores the value and announces it (ParameterSignals::ParameterChanged:
  // its control takes it, the voice editor draws it with its dependent
  // displays); an arpeggiator switched on stops the sequencer. Nothing is
  // sent and no undo step is recorded. A value outside the parameter's
  // range (as a received 14-bit NRPN value can be) is limited to it:
  // 0..999 for a 16-bit pair, stored into both of its bytes. The ranges
  // and groups are those of the parameter table of the announcer the record
  // is linked to (Changes()); a record linked to none is left unchanged.
  // REQUIRES: 0 <= n <= 2047 for _A, 2048 <= n <= 4095 for _B.
  void SetParamChangeA(int n, int v);
  void SetParamChangeB(int n, int v);
  // The change path of both: `layer` 0 (A) or 1 (B), `n` the byte of the
  // whole program.
  void SetParamChange(int layer, int n, int v);

  // Shows this program (the edit buffer) everywhere: announces
  // ParameterSignals::ProgramReplaced (the parameter controls take every
  // byte unchanged, then the voice editor redraws), then
  // ProgramDisplay::ProgramShown (the sequencer window and the template
  // windows redraw). Changes made
  // meanwhile have the origin ChangeOrigin::kShown (restored on
  // every way out, a view that throws included), so no NRPN leaves during
  // the refresh.
  void DisplaySound();

  // Layer and group transfers (ProgramRecordTransfer.cpp). They only change
  // bytes of this program; the source is never written. Layer selectors
  // below 1 mean layer A, 1 and above layer B. Those that go by the
  // parameters' groups read them from the parameter table of the announcer
  // this program is linked to (Changes()), or are handed the table; linked
  // to none, SetLayerFrom, SetGroupFrom, GetLayerFrom and the template
  // writes change nothing.

  // Puts the image of `layer` into the layer clipboard of the edit buffer
  // this program is linked to (Changes()); does nothing when unlinked.
  void CopyLayer(int layer);
  // The 2048-byte image of a layer.
  QByteArray ExportLayer(int layer) const;
  // Writes a 2048-byte image into a layer, bytes 407 and 409 excepted; with
  // `send` (on the edit buffer) as the undo step " Import Layer" and sent.
  // Any other length (an empty clipboard) changes and sends nothing.
  void ImportLayer(int layer, const QByteArray& image, bool send);
  // As ImportLayer with the source's layer; with `send` (on the edit
  // buffer) as the undo step "Copy Layer from other Programs", and sent.
  void ImportLayerFromProgram(int layer, int source_layer, const ProgramRecord& source, bool send);
  // Copies a layer of `source` through the layer filter of the destination:
  // never bytes 407 and 409 nor the category; into layer A not the name.
  void SetLayerFrom(int layer, int source_layer, const ProgramRecord& source);
  // Copies the bytes of one group (1..24 but the program-wide groups 19
  // and 20 which move their own bytes, 25 the sequencer area, 104 the four
  // LFOs) from a layer of `source` into a layer of this program.
  void SetGroupFrom(int layer, int source_layer, int group, const ProgramRecord& source);
  // Copies both layers of `source` but the sequencer groups (17, 29);
  // nothing without a source.
  void GetLayerFrom(const ProgramRecord* source);
  // Writes one group of a template into a layer; nothing for a template
  // without data.
  void SetGroupFromTemplate(int layer, int group, const LayerImage& voice);
  // Writes a whole template through the layer filter of SetLayerFrom.
  void SetLayerFromTemplate(int layer, const LayerImage& voice);

  // Group copy and paste of a group panel's context menu.

  // False for groups 19 and 24, which have no menu.
  bool GroupFilterCopyOK(int group) const;
  // Opens the group menu at the mouse pointer (Copy, Paste, layer sync) and
  // carries out the choice, on the group clipboard and the sync switches of
  // the edit-buffer announcer this program is linked to, whose parameter
  // table names the group (without one, no menu opens).
  void PopUpGroupMenu(int layer, int group, int x, int y);
  // Copies the group's bytes of the layer, the groups as `table` has them,
  // into `clipboard`.
  void CopyGroup(const ProgramParameters::ParameterTable& table, GroupClipboard& clipboard,
                 int layer, int group) const;
  // Writes the copy of the group in `clipboard` into the layer and sends the
  // edit buffer with one undo step; nothing while the slot is empty.
  void GroupPaste(const ProgramParameters::ParameterTable& table, const GroupClipboard& clipboard,
                  int layer, int group);

  // Text readers.
  QString ArpTempo() const;     // "120 BPM"
  QString IsBpm() const;        // "BPM 120"
  QString ArpClockDiv() const;  // " : " + clock divide text
  QString ArpMode() const;      // "Mode: " + arpeggiator mode text
  QString PropAb() const;       // "A | B" (split), "A+B" (stack) or empty
  QString PropArp() const;      // " (A . A)", " (A . )", " (  . A)" or empty

  // SysEx forms and sending.

  // The program dump (message 02) of this program for any bank and slot
  // (the bytes are written as given, masked to 7 bits).
  QByteArray FormatProgramRom(int bank, int slot) const;
  // The edit-buffer dump (message 03) of this program: F0 01 30 03 <4683
  // packed bytes> F7, 4688 bytes. Empty for a program that was never loaded,
  // so that no empty dump reaches the instrument.
  QByteArray FormatEditDump() const;
  // Loads this program from a whole program dump or edit-buffer dump.
  // Returns false and changes nothing when the message is no well-formed
  // dump (carvelle::CheckDump).
  bool SetSysexData(const QByteArray& message);
  // Where the edit buffer announces its changes: set by the announcer on
  // its own program (carvelle::EditBuffer::program) only (nullptr:
  // nowhere). Copies of a program start without one; assigning a program
  // keeps it.
  carvelle::EditBuffer* Changes() const { return changes_.get(); }
  void SetChanges(carvelle::EditBuffer* buffer) { changes_.Set(buffer); }

  // Sends `program` to the instrument's edit buffer (announced as the
  // editor's ProgramReplaced); with `copy` it also becomes the editor's
  // edit buffer and is shown everywhere. Resets the undo history. Called
  // on the edit buffer; a record linked to no announcer (Changes()) sends
  // and shows nothing. A copy of another program leaves the edit buffer
  // taken from no slot (EditBuffer::TakenFromElsewhere).
  void SendEditProgram(const ProgramRecord& program, bool copy);
  // SendEditProgram with copy for `program`, the program stored in slot
  // (bank, slot): the edit buffer is shown as taken from that slot.
  void SendStoredProgram(const ProgramRecord& program, int bank, int slot);
  // Sends this program (the edit buffer) after a bulk change: shows it
  // everywhere, sends the edit-buffer dump. Records no undo step: the
  // command recorded its step before it changed a byte (see BulkEdit).
  void SendEdit();
  // A command's bulk change of the edit buffer as one undo step: records
  // the step (UndoHistory::AddMParams with `command` and `description`)
  // while the bytes are still those before, runs `change`, then shows and
  // sends the result (SendEdit). REQUIRES: called on the edit buffer.
  void BulkEdit(carvelle::EditCommand command, const QString& description, const std::function<void()>& change);
  // Makes `block` this program's bytes (4096 bytes; anything else is
  // refused), shows and sends it. Used by undo and redo.
  void SendUndo(const QByteArray& block);

  // Program rows of the program lists (ProgramRecordRows.cpp). Each paints
  // one row of the program through `g`, whose origin is the row's top-left
  // corner; `row` is the row's size. bank and program feed only the number
  // label, which is left out for a bank below 0. Only layer A is shown.
  // The category is named from `names`.
  //   RowDrawNn: number and name (rows 20 high).
  //   RowDrawNcat: number, name and category (rows 32 high).
  //   RowDrawExp: number, name, category and a status line of effects,
  //   arpeggiator, unison and tempo (rows 48 high), placed from the right
  //   edge less `right_margin` pixels.
  // An unselected row's ground is the display picture of `pictures`.
  void RowDrawNn(bool selected, int bank, int program, carvelle::PictureBook& pictures, QPainter& g,
                 QSize row) const;
  void RowDrawNcat(const carvelle::CategoryNames& names, bool selected, int bank, int program,
                   carvelle::PictureBook& pictures, QPainter& g, QSize row) const;
  void RowDrawExp(const carvelle::CategoryNames& names, bool selected, int bank, int program,
                  carvelle::PictureBook& pictures, QPainter& g, QSize row, int right_margin) const;
  // The picture that follows the mouse when the program is dragged: a new
  // 32-bit picture of width x height holding the row, never selected; the
  // row kind follows the height (20 name only, 32 with category, any other
  // expanded with no right margin), the category named from `names`, over
  // the display picture of `pictures`.
  QImage DragProgram(const carvelle::CategoryNames& names, int bank, int program,
                     carvelle::PictureBook& pictures, int width, int height) const;

 private:
  // For SendWholeProgram: the edit buffer keeps the slot it was taken from.
  static constexpr int kKeepPlace = -2;
  // SendEditProgram's work; with `copy` the edit buffer is then taken from
  // slot (bank, slot) when bank is 0 or more, keeps its slot for
  // kKeepPlace, and is taken from no slot for any other bank.
  void SendWholeProgram(const ProgramRecord& program, bool copy, int bank, int slot);
  // Writes a 2048-byte image into a layer, bytes 407 and 409 excepted.
  void WriteLayerImage(int layer, const QByteArray& image);
  int LayerByte(int layer, int n) const {
    return data_bytes[static_cast<size_t>(n + (layer == 0 ? 0 : carvelle::kLayerSize))];
  }
  void StoreName(int offset, const QString& text);
  // A byte or 16-bit pair of an instrument group.
  void SetInstrument(int n, int v);
  QString ReadName(int offset) const;

  bool loaded_ = false;
  carvelle::EditBufferLink changes_;
};

namespace carvelle {

// The three row styles of the program lists.
enum class RowStyle : uint8_t { kNameOnly = 0, kNameAndCategory, kExpanded };
// The style a list's row height stands for: 20 names only, 48 expanded,
// any other height names and categories.
RowStyle RowStyleOfHeight(int height);

// What a row shows besides the program's bytes.
struct RowLabels {
  QString number;    // at x 6 (empty: none)
  QString name;      // at x 64
  QString category;  // names-and-categories and expanded styles
  // x of the category in the expanded style; below 0, 90 on rows 350
  // pixels wide or more and right-aligned 6 pixels from the edge on
  // narrower ones.
  int expanded_category_x = -1;
  // The expanded style's marks are placed from the right edge less this.
  int right_margin = 0;
};

// Paints one program row through `g`, whose origin is the row's top-left
// corner; `row` is the row's size. The marks (arpeggiator, unison, tempo,
// both effect types) are read from layer A of `record`, a view of the
// stored bytes that is read only while painting; a mark whose byte lies
// beyond the view is left out (its text is empty). An unselected row's
// ground is the display picture of `pictures`.
void PaintProgramRow(std::span<const uint8_t> record, RowStyle style, bool selected,
                     const RowLabels& labels, PictureBook& pictures, QPainter& g, QSize row);

}  // namespace carvelle
