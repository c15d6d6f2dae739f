#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "format/Status.h"
#include "io/SavedContent.h"
#include "model/LayerImage.h"

class ProgramRecord;
namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {

// One template list: the records of one template kind (each a 2048-byte
// layer image), the kind's library file and file format, sending a record
// into a layer of the edit buffer, and the list's editing (ADD, loads from
// banks, copy, paste, delete, clear). The template window's list control
// (TemplateGrid) owns one and keeps the selection and the view; operations
// that need the selection take the selected row as an argument.
//
// Template file: the kind's 13-byte start tag, then N records of 2048
// bytes, then the kind's 13-byte end tag: 26 + 2048 N bytes. Files are read
// by position: the tags must stand at 0 and at length - 13 and the length
// must be exactly 26 + 2048 N, so record bytes that happen to look like a
// tag cannot cut the list short.
//
// Intentionally copyable (tests); each window holds one.
class TemplateStore {
 public:
  // Kind codes (template_kind).
  static constexpr int kPoly = 55;
  static constexpr int kArp = 77;
  static constexpr int kFilter = 66;
  static constexpr int kFx = 92;
  static constexpr int kLayer = 88;
  static constexpr int kInstrument = 102;
  static constexpr int kTagSize = 13;
  static constexpr int kRecordSize = 2048;

  // LOAD FROM... entries.
  static constexpr int kLoadFromFile = 0;
  static constexpr int kLoadFirstBank = 2;   // "From User Bank 1" (bank 0)
  static constexpr int kLoadLastBank = 9;    // "From Factory Bank 4" (bank 7)
  static constexpr int kLoadActiveSequencers = 11;
  // EDIT entries.
  static constexpr int kEditCopy = 0;
  static constexpr int kEditPaste = 1;
  static constexpr int kEditDelete = 3;
  static constexpr int kEditClearAll = 5;

  // The six codes in the order the windows are refreshed.
  static constexpr size_t kKindCount = 6;
  static std::array<int, kKindCount> Kinds();

  // Stores the kind code; nothing else. A code outside the six gives a list
  // without tags, file or title, which sends, saves and loads nothing.
  void InitializeMe(int code);
  int template_kind = 0;

  // The kind's texts; empty for a code outside the six.
  QByteArray GetFileHeaderStart() const;
  QByteArray GetFileHeaderEnd() const;
  QString GetFileTemplate() const;  // library file name in the data folder
  QString GetTitle() const;
  // The file kind of DataKindFiles (12, 16, 17, 18, 25, 27); 0 outside.
  int FileKind() const;

  // The records 0..Count()-1 in list order.
  std::vector<LayerImage> template_list;
  int Count() const { return static_cast<int>(template_list.size()); }
  // The list's clipboard record: none until the first Copy.
  std::optional<LayerImage> template_clipboard;
  int target_layer = 0;   // target layer: 0 A, 1 B
  bool auto_send = false;  // send on every change of the selection

  // The list as a template file; empty while the list is empty or the
  // kind is unknown.
  QByteArray SaveTemplates() const;
  // The same file for any list, the empty one included (26 bytes then).
  QByteArray FileImage() const;

  // Replaces the list with the records of a template file of this kind.
  // A file that is not exactly tags + whole records is refused with a
  // message naming `source` and the numbers; the list is then unchanged.
  // A file with no record keeps the list.
  Status LoadTemplates(const QByteArray& text, const QString& source = QString());
  // Replaces the list with the whole records of `body`; a body with no
  // whole record keeps the list. Bytes after the last whole record are
  // dropped. Returns whether the list was replaced.
  bool LoadTemplatesData(const QByteArray& body);

  // Loads the kind's library file from the data folder. A missing or empty
  // file leaves the list as it is. A file that cannot be read is moved
  // aside (FolderFiles::SetAside) so the next save cannot overwrite it, and
  // the failure names the file; the list stays unchanged.
  Status LoadDataFile();
  // Writes the list as the kind's library file (an empty list as the
  // 26-byte file of tags only) unless the file already holds it (as read or
  // last written). Fails without writing when the library file was refused
  // at load and could not be moved aside.
  Status SaveDataFile() const;

  // Appends one record (the first 2048 bytes of `block`; a shorter block
  // is ignored).
  void SeqTempAdd(const QByteArray& block);
  // Empties the list; the clipboard record stays.
  void SeqTempReset();

  // Writes the kind's parameters of record `row` into layer target_layer of
  // the edit buffer, then sends it as one edit-buffer dump with one undo
  // step. Nothing happens unless `shown` and 0 <= row < Count().
  // Returns whether it sent.
  bool SendTemplate(ProgramRecord& edit, int row, bool shown = true);

  // Appends layer A and then layer B of the edit buffer.
  void AddCurrent(const ProgramRecord& edit);
  // A LOAD FROM... entry other than "From File..." (which the list control
  // handles through the file dialog): entries 2..9 append both layers of
  // every program of bank 0..7 of `banks`; entry 11 (poly-sequencer lists
  // only) appends every layer of the User and Factory banks whose sequencer
  // holds a note. Returns whether the list changed.
  bool PopMenuLoad(const EditorMemory::ProgramBanks& banks, int entry);
  // An EDIT entry on the selected row `row`. `shown` is whether the list
  // control is shown (Copy acts only then). Returns whether the list or the
  // clipboard changed.
  bool PopMenuEdit(int entry, int row, bool shown = true);
  // Removes record `row`; false when there is none.
  bool SeqTempDelete(int row);
  void CopyData(const LayerImage& record);

 private:
  // LoadTemplatesData on bytes that stay where they are.
  bool LoadRecords(QByteArrayView body);

  // Set when the library file was refused and could not be moved aside.
  mutable bool keep_library_file_ = false;
  // What the library file holds on the disk.
  mutable SavedContent saved_;
};

// Whether a layer's sequencer holds a note (a step of the sequence with a
// velocity) in the 4096-byte program `program`.
bool HasSequencerNotes(const QByteArray& layer_image);

}  // namespace carvelle
