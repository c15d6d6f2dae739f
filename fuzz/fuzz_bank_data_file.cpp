// Bank data files (stored in the data folder, or opened as All Banks Data)
// as a damaged disk or a foreign file would deliver them. Invariants: an
// opened file never changes the stored banks; one the loader takes is
// handed over as exactly the four banks between the tags; a stored file
// that loads saves back to the same payload, what quit then writes loads
// back the same, and one that is refused leaves the default banks in its
// place; the start-up reader, which reads the stored file in steps, takes
// only files the whole-text load accepts, into the same banks and with the
// same fingerprint.
// Inputs are small: they go into a whole stored file built once.
#include <QBuffer>
#include <cstring>

#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "format/ResourceLayouts.h"
#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "resources/DefaultResources.h"
#include "services/BankLoaderSignals.h"
#include "services/FileLoading.h"

namespace {

namespace layout = carvelle::resource_layout;

// What the all-banks import handed the bank loader. The bytes may be a
// view into the opened text, which outlives the check.
struct Loader {
  QByteArray data;
};

Loader g_loader;

// The bytes after the first start tag of `text`, as long as `length`.
QByteArray AfterStartTag(const QByteArray& text, qsizetype length) {
  const qsizetype start = text.indexOf(layout::kBankStartMarker);
  if (start < 0) return QByteArray();
  // A view, not a copy: the text outlives it.
  const qsizetype from = start + layout::kBankMarkerLength;
  return QByteArray::fromRawData(text.constData() + from, std::min(length, text.size() - from));
}

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  QObject::connect(&carvelle_test::CurrentSession().bank_loader(),
                   &carvelle::BankLoaderSignals::BanksLoaded,
                   [](const QByteArray& bytes, const QString&, int) { g_loader.data = bytes; });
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

// Whether the four User banks hold the 2,097,152 bytes at `payload`,
// program by program, without formatting them into a file.
bool BanksHold(const char* payload) {
  for (int bank = 0; bank < layout::kBanksInFile; ++bank) {
    for (int slot = 0; slot < layout::kProgramsInBank; ++slot) {
      const qsizetype at = (qsizetype{bank} * layout::kProgramsInBank + slot) * 4096;
      if (!carvelle_test::CurrentSession()
               .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
               .CompareDATA(QByteArray::fromRawData(payload + at, 4096))) {
        return false;
      }
    }
  }
  return true;
}

// Copies the payload at `from` into `stored`, in place: a new block of two
// megabytes per input costs more than the reading itself.
void Keep(QByteArray* stored, const char* from) {
  stored->resize(layout::kBankPayloadSize);
  std::memcpy(stored->data(), from, layout::kBankPayloadSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray text = carvelle_fuzz::InFixture(Fixture(), carvelle_fuzz::Bytes(data, size),
                                                   layout::kBankMarkerLength, 4096);

  // What the stored banks hold: the payload the last input left.
  static QByteArray stored = FileLoading::FormatUser(carvelle_test::CurrentSession().banks());
  g_loader.data.clear();
  const bool handed =
      FileLoading::LoadSynthAll(carvelle_test::CurrentSession().bank_loader(), text, QString())
          .ok();
  Check(BanksHold(stored.constData()), "an opened file changed the banks");
  Check(handed == !g_loader.data.isEmpty(), "the result does not match the hand-over");
  if (handed) {
    Check(g_loader.data.size() == layout::kBankPayloadSize, "a partial payload was handed over");
    Check(AfterStartTag(text, layout::kBankPayloadSize) == g_loader.data,
          "the payload is not the file's");
  }

  // The reader in steps leaves the banks as it found them only when it takes
  // the file; the whole-text load below sets all four in every case.
  QBuffer device;
  device.setData(text);
  device.open(QIODevice::ReadOnly);
  const std::optional<carvelle::SavedContent::Print> print =
      FileLoading::ReadBankFileInSteps(device, 0, carvelle_test::CurrentSession().banks());
  const bool read_in_steps = print.has_value();
  if (read_in_steps) {
    Check(*print == carvelle::SavedContent::Print(text), "the fingerprint in steps is not the whole file's");
    const QByteArray payload = AfterStartTag(text, layout::kBankPayloadSize);
    Check(payload.size() == layout::kBankPayloadSize && BanksHold(payload.constData()),
          "the reader in steps did not put the payload into the banks");
  }

  const bool accepted =
      FileLoading::PreLoadUser(carvelle_test::CurrentSession().banks(),
                               carvelle_test::SessionIo().resource_files,
                               carvelle_test::CurrentSession().bank_signals(), text)
          .ok();
  Check(!read_in_steps || accepted, "the reader in steps took a file the whole-text load refuses");
  if (accepted) {
    if (!text.isEmpty()) {
      const QByteArray payload = AfterStartTag(text, layout::kBankPayloadSize);
      Check(payload.size() == layout::kBankPayloadSize && BanksHold(payload.constData()),
            "a loaded file does not hold its payload");
      // Round trip: what quit writes loads back as the same banks (a file
      // that is already the written form was just read).
      static QByteArray written;
      FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks(), &written);
      if (written != text) {
        Check(FileLoading::PreLoadUser(carvelle_test::CurrentSession().banks(),
                                       carvelle_test::SessionIo().resource_files,
                                       carvelle_test::CurrentSession().bank_signals(), written)
                  .ok(),
              "a written file is refused");
        Check(BanksHold(payload.constData()), "a written file reads back changed");
      }
      Keep(&stored, payload.constData());  // the text goes
    } else {
      stored = FileLoading::FormatUser(carvelle_test::CurrentSession().banks());
    }
  } else {
    const QByteArray& defaults = DefaultBanksData(carvelle_test::SessionIo().resource_files);
    Check(BanksHold(defaults.constData() + layout::kBankMarkerLength),
          "a refused file did not leave the default banks");
    Keep(&stored, defaults.constData() + layout::kBankMarkerLength);
  }

  return 0;
}
