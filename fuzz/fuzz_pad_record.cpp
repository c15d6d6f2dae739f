// XY pad records: the 100-byte preset block of "soundPad.prfn" and of the
// generator settings files, read into a pad's preset list.
// Invariants: a short block changes nothing; an accepted one appends one
// preset whose rows lie in -1..10000, whose parameters are layer-A numbers
// or -1, and which writes back as a record that reads as the same preset;
// dropping unknown rows leaves only rows of the generator table.
#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "model/ProgramParameters.h"
#include "services/PadPresetList.h"

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
}

std::vector<QByteArray> Seeds() {
  PadPresetList presets(carvelle_test::CurrentSession().parameters());
  std::vector<QByteArray> seeds;
  for (int i = 0; i <= presets.Size(); ++i) {
    presets.SetCurrentPad(i);
    seeds.push_back(presets.PadCollect());
  }
  seeds.push_back(QByteArray(100, '\0'));
  seeds.push_back(seeds[0].left(99));
  seeds.push_back(seeds[5] + "tail");
  return seeds;
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray block = carvelle_fuzz::Bytes(data, size);
  static PadPresetList presets(carvelle_test::CurrentSession().parameters());
  presets.PstClear();
  presets.Factory();
  presets.SetCurrentPad(0);

  const bool accepted = presets.PadAdd(block);
  Check(accepted == (block.size() >= PadPresetList::kRecordSize),
        "a block was taken or refused by its size wrongly");
  if (!accepted) {
    Check(presets.Size() == 5 && presets.current_preset == 0, "a short block changed the presets");
    return 0;
  }
  Check(presets.Size() == 6 && presets.current_preset == 6,
        "an accepted block did not become the current preset");
  for (int row : {presets.XaRow(), presets.XbRow(), presets.YaRow(), presets.YbRow()}) {
    Check(row >= -1 && row <= PadPresetList::kLargestRow, "a row outside -1..10000");
  }
  for (int p : {presets.XaParameter(), presets.XbParameter(), presets.YaParameter(),
                presets.YbParameter()}) {
    Check(p >= -1 && p < 2048, "an axis drives no layer-A parameter");
  }
  const QByteArray record = presets.PadCollect();
  Check(record.size() == PadPresetList::kRecordSize, "a record is not 100 bytes");
  Check(presets.PadApply(record, 0), "a written record was refused");
  Check(presets.preset_names[0] == presets.preset_names[6] &&
            presets.preset_x_a[0] == presets.preset_x_a[6] &&
            presets.preset_x_b[0] == presets.preset_x_b[6] &&
            presets.preset_y_a[0] == presets.preset_y_a[6] &&
            presets.preset_y_b[0] == presets.preset_y_b[6],
        "a written record reads back as another preset");
  presets.DropUnknownRows(6);
  for (int row : {presets.XaRow(), presets.XbRow(), presets.YaRow(), presets.YbRow()}) {
    Check(row >= -1 && row <= presets.LastRow(), "an unknown row survived");
  }
  (void)PadPresetList::LooksLikeRecord(block);
  return 0;
}
