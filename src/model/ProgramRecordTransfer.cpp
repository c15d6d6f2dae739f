// Moving layers and groups between programs, templates into programs, and
// the group copy and paste of the group panels' context menu. These only
// change bytes; the caller (or SendEdit) shows and sends.
#include "model/EditBuffer.h"
#include "model/LayerImage.h"
#include "model/MenuItem.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"

using carvelle::kLayerSize;

namespace {

// Group numbers used as byte filters.
constexpr int kGroupInstrument1 = 1;
constexpr int kGroupInstrument2 = 2;
constexpr int kGroupSequencerSwitch = 17;
constexpr int kGroupAbMode = 19;
constexpr int kGroupMisc = 20;
constexpr int kGroupDisplay = 24;
constexpr int kGroupSequencerArea = 25;  // pseudo-group: bytes 439..2047
constexpr int kGroupSequencerData = 29;
constexpr int kGroupNameChars = 100;
constexpr int kGroupCategory = 101;
constexpr int kGroupAllLfos = 104;  // pseudo-group: LFO 1..4

// Program-wide bytes held in layer A: A-B mode, 16 voices, split point.
constexpr int kAbModeByte = 407;
constexpr int kVoicesByte = 408;
constexpr int kSplitByte = 409;

// The 768 bytes from here to kSequencerLast are what group copy and paste handle for the
// sequencer, while the transfers between programs run on to the end of the layer.
constexpr int kSequencerFirst = 439;
constexpr int kSequencerLast = 1206;  // last note or velocity byte of track 6
constexpr int kGroupScanEnd = 406;    // SetGroupFrom looks at 0..406

// No bounds check: `n` must be a valid index into the table, which callers ensure by looping over
// fixed byte ranges.
int GroupOf(const ProgramParameters::ParameterTable& table, int n) {
  return table.param_defs[static_cast<size_t>(n)].group_index;
}

// Anything below 1 counts as layer A and anything else as layer B, so an odd layer number still
// gives one of two valid offsets. CopyGroup and GroupPaste multiply by the layer instead and need
// exactly 0 or 1.
int Offset(int layer) { return layer < 1 ? 0 : kLayerSize; }

bool ProgramWide(int n) { return n == kAbModeByte || n == kSplitByte; }

// The layer filter of a whole-layer transfer: what the destination keeps.
bool LayerFilterKeeps(const ProgramParameters::ParameterTable& table, int layer, int n) {
  // Tested before the table is consulted, so these bytes stay whatever group the table gives them.
  if (ProgramWide(n)) return true;
  const int group = GroupOf(table, n);
  if (group == kGroupCategory) return true;
  // Name characters are kept only when the target is layer A. With layer 1 this returns false, so
  // the same positions in the second half are overwritten from the source.
  return layer < 1 && group == kGroupNameChars;
}

const QString& GroupName(const ProgramParameters::ParameterTable& table, int group) {
  return table.group_names[static_cast<size_t>(group)];
}

// The parameter table of the announcer `record` is linked to; none when it
// is linked to none.
const ProgramParameters::ParameterTable* TableOf(const ProgramRecord& record) {
  const carvelle::EditBuffer* changes = record.Changes();
  return changes != nullptr ? &changes->parameters() : nullptr;
}

}  // namespace

// Puts an independent copy of the layer on the announcer's clipboard, so later edits to this
// program don't alter what is pasted. A record linked to no announcer has no clipboard, and the
// call does nothing.
void ProgramRecord::CopyLayer(int layer) {
  Q_ASSERT(layer == 0 || layer == 1);
  if (carvelle::EditBuffer* changes = Changes())
    changes->layer_clipboard().SetData(ExportLayer(layer));
}

// This QByteArray constructor makes a deep copy. ImportLayerFromProgram depends on that when
// source and destination are the same record.
QByteArray ProgramRecord::ExportLayer(int layer) const {
  return QByteArray(reinterpret_cast<const char*>(data_bytes.data()) + Offset(layer), kLayerSize);
}

void ProgramRecord::ImportLayer(int layer, const QByteArray& image, bool send) {
  // WriteLayerImage indexes the image without checking, so a wrong size has to be turned away
  // here, before any byte changes.
  if (image.size() != kLayerSize) return;
  // The lambda holds references to the arguments, so BulkEdit has to run it before this method
  // returns.
  const auto write = [&] { WriteLayerImage(layer, image); };
  if (send) {
    BulkEdit(carvelle::EditCommand::kPasteLayer, QString(), write);
  } else {
    write();
  }
}

void ProgramRecord::ImportLayerFromProgram(int layer, int source_layer, const ProgramRecord& source,
                                           bool send) {
  // The image is taken before the edit starts, so copying layer A over layer B of the same program
  // reads settled bytes.
  const QByteArray image = source.ExportLayer(source_layer);
  const auto write = [&] { WriteLayerImage(layer, image); };
  if (send) {
    BulkEdit(carvelle::EditCommand::kImportLayer, QString(), write);
  } else {
    write();
  }
}

// Writes an image of exactly kLayerSize bytes, skipping offsets 407 and 409 in either layer. It
// needs no parameter table, unlike SetLayerFrom, and therefore also carries over the name and
// category bytes that SetLayerFrom may keep.
void ProgramRecord::WriteLayerImage(int layer, const QByteArray& image) {
  const int offset = Offset(layer);
  for (int i = 0; i < kLayerSize; ++i) {
    if (!ProgramWide(i))
      data_bytes[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(image[i]);
  }
}

// Copies one layer byte by byte, leaving whatever LayerFilterKeeps reserves for the destination.
// The table comes from this record's announcer, not the source's; without one nothing is copied.
void ProgramRecord::SetLayerFrom(int layer, int source_layer, const ProgramRecord& source) {
  const ProgramParameters::ParameterTable* parameters = TableOf(*this);
  if (parameters == nullptr) return;
  const ProgramParameters::ParameterTable& table = *parameters;
  const int to = Offset(layer);
  const int from = Offset(source_layer);
  for (int n = 0; n < kLayerSize; ++n) {
    if (!LayerFilterKeeps(table, layer, n)) {
      data_bytes[static_cast<size_t>(to + n)] = source.data_bytes[static_cast<size_t>(from + n)];
    }
  }
}

// Copies the bytes the table assigns to `group` from one layer to another. The special groups must
// be handled before the general scan, which ends at 406 and compares group numbers directly, so it
// would miss the sequencer area, the combined LFOs and bytes above 406.
void ProgramRecord::SetGroupFrom(int layer, int source_layer, int group,
                                 const ProgramRecord& source) {
  const ProgramParameters::ParameterTable* parameters = TableOf(*this);
  if (parameters == nullptr) return;
  const ProgramParameters::ParameterTable& table = *parameters;
  const int to = Offset(layer);
  const int from = Offset(source_layer);
  // The position within the layer stays the same and only the layer base differs: from layer 0 to
  // layer 1, n = 200 reads byte 200 and writes byte kLayerSize + 200.
  auto move = [&](int n) {
    data_bytes[static_cast<size_t>(to + n)] = source.data_bytes[static_cast<size_t>(from + n)];
  };
  if (group == kGroupSequencerArea) {
    // Takes the whole tail of the layer without asking the table, so bytes of several groups may
    // move together.
    for (int n = kSequencerFirst; n < kLayerSize; ++n) move(n);
    return;
  }
  if (group == kGroupAllLfos) {
    for (int n = 0; n <= kGroupScanEnd; ++n) {
      const int g = GroupOf(table, n);
      // Groups 10 to 13 are the four LFOs that the pseudo-group stands for.
      if (g >= 10 && g <= 13) move(n);
    }
    return;
  }
  if (group == kGroupAbMode || group == kGroupMisc) {
    // These groups hold bytes above 406. A-B mode, 16 voices and the split
    // point belong to the whole program and always go layer A to layer A.
    for (int n = 0; n < kSequencerFirst; ++n) {
      if (GroupOf(table, n) != group) continue;
      if (n >= kAbModeByte && n <= kSplitByte) {
        data_bytes[static_cast<size_t>(n)] = source.data_bytes[static_cast<size_t>(n)];
      } else {
        move(n);
      }
    }
    return;
  }
  for (int n = 0; n <= kGroupScanEnd; ++n) {
    if (GroupOf(table, n) == group) move(n);
  }
}

// Copies the entire program, both layers, except the bytes of the sequencer switch and sequencer
// data groups, so this program keeps its own sequence. Positions correspond one to one, and the
// table must cover all kProgramSize entries.
void ProgramRecord::GetLayerFrom(const ProgramRecord* source) {
  const ProgramParameters::ParameterTable* parameters = TableOf(*this);
  if (parameters == nullptr) return;
  const ProgramParameters::ParameterTable& table = *parameters;
  if (source == nullptr) return;
  for (int n = 0; n < carvelle::kProgramSize; ++n) {
    const int group = GroupOf(table, n);
    if (group != kGroupSequencerSwitch && group != kGroupSequencerData) {
      data_bytes[static_cast<size_t>(n)] = source->data_bytes[static_cast<size_t>(n)];
    }
  }
}

// Applies one group of a template image to a layer. Each group has its own byte list or scan
// window; a group without a case, such as 24, leaves the program unchanged. The caller gets no
// sign that a missing table or a wrong image size stopped the transfer.
void ProgramRecord::SetGroupFromTemplate(int layer, int group, const LayerImage& voice) {
  const ProgramParameters::ParameterTable* parameters = TableOf(*this);
  if (parameters == nullptr) return;
  const ProgramParameters::ParameterTable& table = *parameters;
  const QByteArray image = voice.Data();
  if (image.size() != kLayerSize) return;
  const int to = Offset(layer);
  auto put = [&](int n) {
    data_bytes[static_cast<size_t>(to + n)] = static_cast<uint8_t>(image[n]);
  };
  // Both ends are inclusive. Windows of different groups may overlap, such as 170..213 and
  // 200..230, because the table still decides which bytes belong to the group.
  auto window = [&](int first, int last) {
    for (int n = first; n <= last; ++n) {
      if (GroupOf(table, n) == group) put(n);
    }
  };
  // Writes the full stretch without consulting the table, so its limits alone decide what is
  // overwritten.
  auto range = [&](int first, int last) {
    for (int n = first; n <= last; ++n) put(n);
  };
  switch (group) {
    case 1:
      range(0, 64);
      break;
    case 2:
      range(65, 134);
      break;
    case 3:
      window(130, 170);
      // These six bytes lie inside the window above but are written whatever group the table gives
      // them. Taking them out would lose those the table assigns elsewhere.
      for (int n : {137, 150, 143, 156, 140, 153}) put(n);
      break;
    case 4:
      window(170, 213);
      break;
    case 5:
      window(200, 230);
      break;
    case 6:
    case 7:
      window(200, 260);
      break;
    case 8:
    case 9:
      window(180, 200);
      break;
    case 10:
    case 11:
    case 12:
    case 13:
      window(250, 300);
      break;
    case 14:
      // All but 169 and 170 of these are also written by cases 1, 2 or 3 (24, 89, and 140 with
      // 153). When groups come from different templates, the one applied last decides those bytes.
      for (int n : {169, 170, 24, 89, 140, 153}) put(n);
      break;
    case 15:
      put(386);
      put(387);
      break;
    case 16:
      window(388, 400);
      break;
    case 17:
      // Runs to the end of the layer, past kSequencerLast where CopyGroup stops, so a template
      // replaces more than a group paste does.
      range(kSequencerFirst, kLayerSize - 1);
      break;
    case 18:
      window(0, 200);
      break;
    case 19:
      // Program-wide: always layer A, whatever the target layer.
      for (int n : {kAbModeByte, kSplitByte, kVoicesByte}) {
        data_bytes[static_cast<size_t>(n)] = static_cast<uint8_t>(image[n]);
      }
      break;
    case 20:
      for (int n : {372, 373, 371}) put(n);
      break;
    case 21:
      window(350, 370);
      break;
    case 22:
      window(348, 357);
      break;
    case 23:
      window(299, 350);
      break;
    default:
      break;
  }
}

// The template counterpart of SetLayerFrom, with the same filter: the program keeps its category
// bytes, and its name when the target is layer A.
void ProgramRecord::SetLayerFromTemplate(int layer, const LayerImage& voice) {
  const ProgramParameters::ParameterTable* parameters = TableOf(*this);
  if (parameters == nullptr) return;
  const ProgramParameters::ParameterTable& table = *parameters;
  const QByteArray image = voice.Data();
  if (image.size() != kLayerSize) return;
  const int to = Offset(layer);
  for (int n = 0; n < kLayerSize; ++n) {
    if (!LayerFilterKeeps(table, layer, n))
      data_bytes[static_cast<size_t>(to + n)] = static_cast<uint8_t>(image[n]);
  }
}

// Group copy and paste.

namespace {

// Both instruments share slot 1, so a copy of instrument 1 can be pasted into instrument 2 and the
// other way round. Every other group has a slot under its own number.
int CopySlot(int group) {
  return group == kGroupInstrument1 || group == kGroupInstrument2 ? kGroupInstrument1 : group;
}

// Tags must differ from one another and from -1, which PopUpMenu returns when nothing was chosen.
constexpr int kTagCopy = 1;
constexpr int kTagPaste = 2;
constexpr int kTagSync = 3;

}  // namespace

bool ProgramRecord::GroupFilterCopyOK(int group) const {
  return group != kGroupAbMode && group != kGroupDisplay;
}

void ProgramRecord::PopUpGroupMenu(int layer, int group, int /*x*/, int /*y*/) {
  if (!GroupFilterCopyOK(group)) return;
  carvelle::EditBuffer* changes = Changes();
  // The group's name is in the parameter table the announcer keeps.
  if (changes == nullptr) return;
  const ProgramParameters::ParameterTable& table = changes->parameters();
  carvelle::MenuItem menu;
  menu.AddItem(QStringLiteral("Copy ") + GroupName(table, group), kTagCopy);
  const bool instrument = group == kGroupInstrument1 || group == kGroupInstrument2;
  carvelle::MenuItem& paste =
      menu.AddItem(instrument ? QStringLiteral("Paste INSTRUMENT")
                              : QStringLiteral("Paste ") + GroupName(table, group),
                   kTagPaste);
  const int slot = CopySlot(group);
  // The range is tested before the slot is indexed. Paste is greyed out until something has been
  // copied into this group's slot; for instrument 2 that may be a copy of instrument 1.
  paste.SetEnabled(slot >= 0 && slot < static_cast<int>(changes->group_clipboard().size()) &&
                   changes->group_clipboard()[static_cast<size_t>(slot)].has_value());
  menu.AddSeparator();
  menu.AddItem(QStringLiteral("Sync Layer Parameters"), kTagSync)
      .SetChecked(changes->sync_switches().layers_linked);
  // A dismissed menu gives -1 and ends in the default case, leaving program and clipboard alone.
  switch (changes->questions().PopUpMenu(menu, 0)) {
    case kTagCopy:
      CopyGroup(table, changes->group_clipboard(), layer, group);
      break;
    case kTagPaste:
      GroupPaste(table, changes->group_clipboard(), layer, group);
      break;
    case kTagSync:
      ProgramParameters::SetParSync(*changes, !changes->sync_switches().layers_linked);
      break;
    default:
      break;
  }
}

// Collects the group's values in ascending byte order and stores them without their positions.
// GroupPaste walks the bytes in the same order, so the k-th value copied goes to the k-th byte of
// the target group. A change to either scan must be matched in the other.
void ProgramRecord::CopyGroup(const ProgramParameters::ParameterTable& table,
                              GroupClipboard& clipboard, int layer, int group) const {
  if (group < 0 || group > kGroupDisplay) return;
  const int base = layer * kLayerSize;
  std::vector<int> values;
  if (group == kGroupInstrument1 || group == kGroupInstrument2) {
    for (int n = 0; n <= 160; ++n) {
      if (GroupOf(table, n) == group) values.push_back(data_bytes[static_cast<size_t>(base + n)]);
    }
  } else if (group == kGroupSequencerSwitch) {
    // The sequencer copy takes every byte of this stretch, whatever its group in the table, giving
    // 768 values.
    for (int n = kSequencerFirst; n <= kSequencerLast; ++n)
      values.push_back(data_bytes[static_cast<size_t>(base + n)]);
  } else {
    for (int n = 0; n <= kSequencerFirst; ++n) {
      if (GroupOf(table, n) == group) values.push_back(data_bytes[static_cast<size_t>(base + n)]);
    }
  }
  CopiedGroup copy;
  copy.MakeCopy(values);
  // Replaces whatever the slot held, so copying instrument 2 discards an earlier copy of
  // instrument 1. Groups up to 24 get this far, so the clipboard needs at least 25 entries.
  clipboard[static_cast<size_t>(CopySlot(group))] = copy;
}

// Writes the slot's values back as one bulk edit. An unknown group or an empty slot returns before
// BulkEdit, so no edit is started for nothing.
void ProgramRecord::GroupPaste(const ProgramParameters::ParameterTable& table,
                               const GroupClipboard& clipboard, int layer, int group) {
  if (group < 0 || group > kGroupDisplay) return;
  const auto& slot = clipboard[static_cast<size_t>(CopySlot(group))];
  if (!slot.has_value()) return;
  const std::vector<int>& values = slot->copied_values;
  const int base = layer * kLayerSize;
  const bool instrument = group == kGroupInstrument1 || group == kGroupInstrument2;
  const QString undo_text = instrument ? QStringLiteral("Paste INSTRUMENT")
                                       : QStringLiteral("Paste ") + GroupName(table, group);
  BulkEdit(carvelle::EditCommand::kGroupPaste, undo_text, [&] {
    // A copy holds as many values as its paste writes; stop short rather
    // than read past a copy that does not match.
    size_t j = 0;
    // `j` advances only when a byte is written, which ties each value to the next matching
    // position and leaves target bytes beyond a shorter copy untouched.
    auto put = [&](int n) {
      if (j < values.size())
        data_bytes[static_cast<size_t>(base + n)] = static_cast<uint8_t>(values[j++]);
    };
    if (group == kGroupSequencerSwitch) {
      for (int n = kSequencerFirst; n <= kSequencerLast; ++n) put(n);
    } else {
      for (int n = 0; n <= kSequencerFirst; ++n) {
        if (GroupOf(table, n) == group) put(n);
      }
    }
  });
}
