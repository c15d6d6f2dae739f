/*
 * Keeps one list of layer records and moves it between files, program banks, the clipboard and the
 * edit buffer. The kind code set by InitializeMe selects a row of a constant table, and tags, file
 * name, title, undo text and parameter groups all come from that row, so the code must be set
 * before loading, saving or sending. Records enter the list through SeqTempAdd, which checks their
 * size. LoadDataFile and SaveDataFile share a note of the file's content and a flag that blocks
 * saving.
 */
#include "services/TemplateStore.h"

#include <array>

#include "format/DataFileNames.h"
#include "format/SeqStepLayout.h"
#include "io/FolderFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "services/DataKindFiles.h"

namespace carvelle {

namespace {

// One row per template kind. A new kind needs a row here, a code in TemplateStore and a higher
// kKindCount.
struct KindInfo {
  int code;
  const char* start_tag;
  const char* end_tag;
  const char* file;
  const char* title;
  const char* undo_text;
  int file_kind;
  // Parameter groups applied in this order; empty: the whole layer.
  std::array<int, 2> groups;
};

// Fills the unused places of a row's groups; SendTemplate skips it.
constexpr int kNoGroup = 0;

// The row order is the order Kinds() returns. Every tag must be exactly kTagSize (13) characters
// long, because LoadTemplates cuts the file by that size and not by the tag's own length.
constexpr std::array<KindInfo, 6> kKinds{{
    {TemplateStore::kPoly, "PX__SeqPTmpl>", "<PX__SeqPTmpl", DataFileNames::kPolySequencerTemplates, "Poly Sequencer Templates",
     "Sequencer Change", DataKindFiles::kPolySequencerTemplates, {15, 17}},
    {TemplateStore::kArp, "PX__ArpTempl>", "<PX__ArpTempl", DataFileNames::kArpTemplates, "Arp Templates", "Arp Change",
     DataKindFiles::kArpTemplates, {15, 16}},
    {TemplateStore::kFilter, "PX__FltTempl>", "<PX__FltTempl", DataFileNames::kFilterTemplates, "Filter Templates", "Filter Change",
     DataKindFiles::kFilterTemplates, {4, kNoGroup}},
    {TemplateStore::kFx, "PX__FX_Templ>", "<PX__FX_Templ", DataFileNames::kFxTemplates, "Effect System Templates",
     "Effect Change", DataKindFiles::kFxTemplates, {8, 9}},
    {TemplateStore::kLayer, "PX__LayTempl>", "<PX__LayTempl", DataFileNames::kLayerTemplates, "Layer Templates",
     "Layer Change", DataKindFiles::kLayerTemplates, {kNoGroup, kNoGroup}},
    {TemplateStore::kInstrument, "PX__InsTempl>", "<PX__InsTempl", DataFileNames::kInstrumentTemplates,
     "Instruments Templates", "Instrument Change", DataKindFiles::kInstrumentTemplates, {1, 2}},
}};

// Returns nullptr for a code outside the table. Callers turn that into an empty text, a 0 or a
// refusal, so each new caller has to test it.
const KindInfo* Find(int code) {
  for (const KindInfo& kind : kKinds) {
    if (kind.code == code) return &kind;
  }
  return nullptr;
}

// The User and Factory banks a LOAD FROM... entry can read.
constexpr int kLastStoredBank = 7;

// Layer A goes in before layer B, so a program's two layers stand in neighbouring rows.
void AppendProgram(TemplateStore& store, const ProgramRecord& program) {
  store.SeqTempAdd(program.ExportLayer(0));
  store.SeqTempAdd(program.ExportLayer(1));
}

}  // namespace

std::array<int, TemplateStore::kKindCount> TemplateStore::Kinds() {
  // Stops the build when a table row is added or removed without changing kKindCount.
  static_assert(kKinds.size() == kKindCount);
  std::array<int, kKindCount> codes{};
  for (size_t i = 0; i < kKinds.size(); ++i) codes[i] = kKinds[i].code;
  return codes;
}

void TemplateStore::InitializeMe(int code) { template_kind = code; }

QByteArray TemplateStore::GetFileHeaderStart() const {
  const KindInfo* kind = Find(template_kind);
  return kind ? QByteArray(kind->start_tag) : QByteArray();
}

QByteArray TemplateStore::GetFileHeaderEnd() const {
  const KindInfo* kind = Find(template_kind);
  return kind ? QByteArray(kind->end_tag) : QByteArray();
}

QString TemplateStore::GetFileTemplate() const {
  const KindInfo* kind = Find(template_kind);
  return kind ? QString::fromLatin1(kind->file) : QString();
}

QString TemplateStore::GetTitle() const {
  const KindInfo* kind = Find(template_kind);
  return kind ? QString::fromLatin1(kind->title) : QString();
}

int TemplateStore::FileKind() const {
  const KindInfo* kind = Find(template_kind);
  return kind ? kind->file_kind : 0;
}

QByteArray TemplateStore::SaveTemplates() const {
  if (template_list.empty()) return QByteArray();
  return FileImage();
}

QByteArray TemplateStore::FileImage() const {
  // Without a row there are no tags, and the records alone would not form a readable file.
  if (Find(template_kind) == nullptr) return QByteArray();
  QByteArray file;
  // Room for the whole file at once: 3 records need 2 * 13 + 3 * 2048 = 6170 bytes.
  file.reserve(2 * kTagSize + kRecordSize * Count());
  file += GetFileHeaderStart();
  for (const LayerImage& record : template_list) file += record.Data();
  file += GetFileHeaderEnd();
  return file;
}

Status TemplateStore::LoadTemplates(const QByteArray& text, const QString& source) {
  const KindInfo* kind = Find(template_kind);
  if (kind == nullptr)
    return Status::Error(QStringLiteral("Unknown template kind %1.").arg(template_kind));
  const QString name = source.isEmpty() ? QStringLiteral("The file") : source;
  const QString what = QString::fromLatin1(kind->title);
  const qsizetype length = text.size();
  // Comes before the tag test so that the two tags cannot overlap and the body length below cannot
  // be negative. A file of exactly 26 bytes passes with a body of 0.
  if (length < 2 * kTagSize) {
    return Status::Error(QStringLiteral("%1 holds no %2: %3 bytes, need at least %4.")
                             .arg(name, what)
                             .arg(length)
                             .arg(2 * kTagSize));
  }
  if (!text.startsWith(kind->start_tag) || text.mid(length - kTagSize) != QByteArray(kind->end_tag)) {
    return Status::Error(QStringLiteral("%1 holds no %2: its first or last 13 bytes are not the tags of that kind.")
                             .arg(name, what));
  }
  const qsizetype body = length - 2 * kTagSize;
  // A file of 5000 bytes has a body of 4974: 2 whole records (4096 bytes) and 878 bytes over, so
  // it is refused before the list is touched.
  if (body % kRecordSize != 0) {
    return Status::Error(QStringLiteral("%1 is damaged: %2 bytes between the tags, not a multiple of %3 "
                                        "(%4 whole records and %5 bytes over).")
                             .arg(name)
                             .arg(body)
                             .arg(kRecordSize)
                             .arg(body / kRecordSize)
                             .arg(body % kRecordSize));
  }
  // The records are read in place: a library of thousands of records is
  // not copied once more as a whole body first.
  LoadRecords(QByteArrayView(text).sliced(kTagSize, body));
  // A file of tags alone also ends here: LoadRecords returns false, the list stays, and the load
  // still counts as a success.
  return Status::Ok();
}

bool TemplateStore::LoadTemplatesData(const QByteArray& body) { return LoadRecords(body); }

bool TemplateStore::LoadRecords(QByteArrayView body) {
  // The division drops a partial record at the end: 5000 bytes give 2 records. LoadTemplates has
  // already refused such bodies, so this matters for LoadTemplatesData.
  const qsizetype records = body.size() / kRecordSize;
  if (records == 0) return false;
  SeqTempReset();
  template_list.reserve(static_cast<size_t>(records));
  for (qsizetype k = 0; k < records; ++k) {
    // Each record is copied out of the view, so the caller's bytes need not outlive the call.
    SeqTempAdd(body.sliced(k * kRecordSize, kRecordSize).toByteArray());
  }
  return true;
}

Status TemplateStore::LoadDataFile() {
  const QString file = GetFileTemplate();
  if (file.isEmpty()) return Status::Ok();
  const QByteArray content = FolderFiles::LoadPrefer(file);
  if (content.isEmpty()) return Status::Ok();
  const Status loaded = LoadTemplates(content, FolderFiles::PreferFolder() + file);
  if (loaded.ok()) {
    // Notes the bytes as read, which lets SaveDataFile leave the file alone while the list still
    // gives the same image.
    saved_.Note(FolderFiles::PreferFolder() + file, content);
    return loaded;
  }
  QString kept_as;
  if (FolderFiles::SetAside(file, &kept_as)) {
    return Status::Error(loaded.reason() + QStringLiteral(" It was kept as %1.").arg(kept_as));
  }
  // The refused file still has the library's name, so this flag makes SaveDataFile fail instead of
  // writing over it.
  keep_library_file_ = true;
  return Status::Error(loaded.reason() + QStringLiteral(" It could not be moved aside and will not be replaced."));
}

Status TemplateStore::SaveDataFile() const {
  const QString file = GetFileTemplate();
  if (file.isEmpty()) return Status::Ok();
  if (keep_library_file_) {
    return Status::Error(QStringLiteral("%1 was not saved: the unreadable file %2 is still in its place.")
                             .arg(GetTitle(), FolderFiles::PreferFolder() + file));
  }
  // Uses FileImage and not SaveTemplates: an emptied list must still replace the old file, and
  // SaveTemplates would give no bytes for it.
  return SafeWrite::WriteChanged(FolderFiles::PreferFolder() + file, FileImage(), &saved_)
      .Prefixed(GetTitle() + QStringLiteral(": "));
}

void TemplateStore::SeqTempAdd(const QByteArray& block) {
  LayerImage record;
  // SetData refuses a block that is too short, and the list then stays as it is.
  if (!record.SetData(block)) return;
  template_list.push_back(std::move(record));
}

void TemplateStore::SeqTempReset() { template_list.clear(); }

bool TemplateStore::SendTemplate(ProgramRecord& edit, int row, bool shown) {
  if (!shown || row < 0 || row >= Count()) return false;
  const KindInfo* kind = Find(template_kind);
  if (kind == nullptr) return false;
  const LayerImage& record = template_list[static_cast<size_t>(row)];
  // The whole change runs inside one BulkEdit, which makes it a single undo step. The lambda
  // captures the record and the kind by reference, so it must run before this method returns.
  edit.BulkEdit(carvelle::EditCommand::kTemplate, QString::fromLatin1(kind->undo_text), [&] {
    if (kind->code == kLayer) {
      edit.SetLayerFromTemplate(target_layer, record);
    } else {
      // Groups go in table order: a poly-sequencer template sets 15 and then 17, a filter template
      // sets 4 alone.
      for (int group : kind->groups) {
        if (group != kNoGroup) edit.SetGroupFromTemplate(target_layer, group, record);
      }
    }
  });
  return true;
}

void TemplateStore::AddCurrent(const ProgramRecord& edit) { AppendProgram(*this, edit); }

bool TemplateStore::PopMenuLoad(const EditorMemory::ProgramBanks& banks, int entry) {
  if (entry >= kLoadFirstBank && entry <= kLoadLastBank) {
    // Entry 2 is bank 0 and entry 9 is bank 7, so entry 5 loads bank 3.
    const int bank = entry - kLoadFirstBank;
    template_list.reserve(template_list.size() + 2 * 128);
    for (int program = 0; program < 128; ++program) {
      AppendProgram(*this, banks[static_cast<size_t>(bank)][static_cast<size_t>(program)]);
    }
    return true;
  }
  if (entry == kLoadActiveSequencers && template_kind == kPoly) {
    // The scan covers 8 * 128 * 2 = 2048 layers and may find no notes at all, so the count before
    // it decides the result.
    const int before = Count();
    for (int bank = 0; bank <= kLastStoredBank; ++bank) {
      for (int program = 0; program < 128; ++program) {
        const ProgramRecord& p = banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
        for (int layer : {0, 1}) {
          const QByteArray image = p.ExportLayer(layer);
          if (HasSequencerNotes(image)) SeqTempAdd(image);
        }
      }
    }
    return Count() != before;
  }
  return false;
}

bool TemplateStore::PopMenuEdit(int entry, int row, bool shown) {
  switch (entry) {
    case kEditCopy:
      if (!shown || row < 0 || row >= Count()) return false;
      CopyData(template_list[static_cast<size_t>(row)]);
      return true;
    case kEditPaste:
      if (!template_clipboard) return false;
      // Pastes at the end of the list, whatever row is selected.
      SeqTempAdd(template_clipboard->Data());
      return true;
    case kEditDelete:
      return SeqTempDelete(row);
    case kEditClearAll:
      SeqTempReset();
      return true;
    default:
      return false;
  }
}

bool TemplateStore::SeqTempDelete(int row) {
  if (row < 0 || row >= Count()) return false;
  // Later rows move up by one: after row 2 is removed, the old row 3 is row 2. A selection kept by
  // the caller has to follow.
  template_list.erase(template_list.begin() + row);
  return true;
}

// Fills a separate record, so the clipboard outlasts deleting the copied row or clearing the list.
void TemplateStore::CopyData(const LayerImage& record) {
  if (!template_clipboard) template_clipboard.emplace();
  template_clipboard->SetData(record.Data());
}

// Track 0 alone sets the sequence length, and then every track is searched within it. With flags
// on steps 0 to 3 and none on step 4 the length is 4, so a velocity on step 6 does not count. No
// flag on step 0 means length 0 and the answer false.
bool HasSequencerNotes(const QByteArray& layer_image) {
  using namespace SeqStepLayout;
  if (layer_image.size() < TemplateStore::kRecordSize) return false;
  // Read as unsigned, since a plain char may be negative for values from 128 up and would then
  // fail the comparison with the flag.
  auto byte = [&](int n) { return static_cast<uint8_t>(layer_image[n]); };
  // The sequence is the leading run of flagged velocity bytes of track 0.
  int length = 0;
  while (length < kSteps && byte(VelocityOffset(0, 0) + length) >= kLengthFlag) ++length;
  for (int track = 0; track < kTracks; ++track) {
    for (int step = 0; step < length; ++step) {
      if ((byte(VelocityOffset(0, track) + step) & kValueMask) > 0) return true;
    }
  }
  return false;
}

}  // namespace carvelle
