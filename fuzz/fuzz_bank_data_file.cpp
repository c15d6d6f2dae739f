// Bank data files (stored in the data folder, or opened as All Banks Data)
// as a damaged disk or a foreign file would deliver them. Invariants: an
// opened file never changes the stored banks; one the loader takes is
// handed over as exactly the four banks between the tags; a stored file
// that loads saves back to the same payload, what quit then writes loads
// back the same, and one that is refused leaves the default banks in its
// place. Inputs are small: they go into a whole stored file built once.
#include "FuzzSupport.h"
#include "files/Ulm_FileL_Module.h"
#include "model/Declaration_Module.h"
#include "model/VerU_Module.h"
#include "resources/DefaultResources.h"
#include "resources/ResourceFiles.h"
#include "resources/ResourceLayouts.h"

namespace {

namespace layout = carvelle::resource_layout;

class Loader : public carvelle::BankLoader {
 public:
  void Load_BanksToBanks(const QByteArray& bytes, const QString&, int) override { data = bytes; }
  void Load_SysexToBanks(const QString&, int) override {}
  QByteArray data;
};

Loader g_loader;

// The bytes after the first start tag of `text`, as long as `length`.
QByteArray AfterStartTag(const QByteArray& text, qsizetype length) {
  const qsizetype start = text.indexOf(layout::kBankStartMarker);
  if (start < 0) return QByteArray();
  return text.mid(start + layout::kBankMarkerLength, length);
}

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  VerU_Module::Load_P6_Parameters();
  Ulm_FileL_Module::SetBankLoader(&g_loader);
}

// Small inputs put into a whole stored file (see InFixture): its start, a
// cut or an overrun near its end, a program boundary inside it.
std::vector<QByteArray> Seeds() {
  return {QByteArray("\x01PX______Data>"), QByteArray("\x02\x20\x00", 3),
          QByteArray("\x02\x10\x00<PX______Data", 16), QByteArray("\x03\x00\x07<PX______Data", 16),
          QByteArray("\x00PX______Data><PX______Data")};
}

}  // namespace carvelle_fuzz

namespace {

const QByteArray& Fixture() {
  static const QByteArray fixture = carvelle::DefaultResources::UserBanks();
  return fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray text = carvelle_fuzz::InFixture(Fixture(), carvelle_fuzz::Bytes(data, size),
                                                   layout::kBankMarkerLength, 4096);

  // What the stored banks hold: the file the last input left, written once.
  static QByteArray stored = Ulm_FileL_Module::Save_Synth_All_Banks();
  g_loader.data.clear();
  const bool handed = Ulm_FileL_Module::Load_Synth_All(text).ok();
  Check(Ulm_FileL_Module::Save_Synth_All_Banks() == stored, "an opened file changed the banks");
  Check(handed == !g_loader.data.isEmpty(), "the result does not match the hand-over");
  if (handed) {
    Check(g_loader.data.size() == layout::kBankPayloadSize, "a partial payload was handed over");
    Check(AfterStartTag(text, layout::kBankPayloadSize) == g_loader.data,
          "the payload is not the file's");
  }

  if (Ulm_FileL_Module::PreLoad_User(text).ok()) {
    if (!text.isEmpty()) {
      Check(AfterStartTag(text, layout::kBankPayloadSize) == Ulm_FileL_Module::FormatUser(),
            "a loaded file does not save back to its payload");
      // Round trip: what quit writes loads back as the same banks.
      const QByteArray written = Ulm_FileL_Module::Save_Synth_All_Banks();
      Check(Ulm_FileL_Module::PreLoad_User(written).ok(), "a written file is refused");
      Check(Ulm_FileL_Module::Save_Synth_All_Banks() == written, "a written file reads back changed");
      stored = written;
    } else {
      stored = Ulm_FileL_Module::Save_Synth_All_Banks();
    }
  } else {
    stored = Ulm_FileL_Module::Save_Synth_All_Banks();
    Check(stored == zizirar_i_user().left(layout::kBankFileSize), "a refused file did not leave the default banks");
  }
  return 0;
}
