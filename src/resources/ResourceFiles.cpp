/*
 * Each accessor at the bottom hands Load a file name, a compiled-in path, a check and a builder
 * for the default. Load looks in the shared State first and reads only when the name is not held
 * there. A check returns an empty string for usable bytes or the reason for refusing them, which
 * Load passes to Report before taking the default. The references handed out point into State, so
 * Release and Reset end their life.
 */
#include "resources/ResourceFiles.h"

#include <QFile>
#include <QImage>
#include <QtDebug>
#include <functional>
#include <map>

#include "model/ProgramFormat.h"
#include "resources/DefaultResources.h"
#include "resources/Pictures.h"
#include "resources/ResourceLayouts.h"

namespace carvelle::ResourceFiles {

namespace {

namespace layout = carvelle::resource_layout;

struct State {
  std::map<QString, QByteArray> loaded;  // node-based: references stay valid
  QStringList problems;
  QString source_folder;
};

State& TheState() {
  static State state;
  return state;
}

// Why `bytes` cannot serve as the file called `name`; empty when they can.
using Check = std::function<QString(const QByteArray& bytes)>;

QString CheckBanks(const QByteArray& b) {
  // The exact size means whole banks between the markers: 4 x 128 programs of 4096 bytes are
  // 2,097,152, and two 13-byte markers bring that to 2,097,178.
  if (b.size() != layout::kBankFileSize) {
    return QStringLiteral("%1 bytes, need %2").arg(b.size()).arg(layout::kBankFileSize);
  }
  if (!b.startsWith(layout::kBankStartMarker) || !b.endsWith(layout::kBankEndMarker)) {
    return QStringLiteral("bank markers missing");
  }
  return {};
}

QString CheckProgram(const QByteArray& b) {
  if (b.size() != carvelle::kProgramSize) {
    return QStringLiteral("%1 bytes, need %2").arg(b.size()).arg(carvelle::kProgramSize);
  }
  return {};
}

QString CheckBasicres(const QByteArray& b) {
  using layout::kFilmMaskOffset;
  using layout::kFilmPictureSize;
  // The mask picture lies behind the colour picture, so a file that reaches the mask's end holds
  // both, and the slices below stay in range.
  if (b.size() < kFilmMaskOffset + kFilmPictureSize) {
    return QStringLiteral("%1 bytes, need %2").arg(b.size()).arg(kFilmMaskOffset + kFilmPictureSize);
  }
  for (const int64_t offset : {layout::kFilmColourOffset, kFilmMaskOffset}) {
    const QImage picture = QImage::fromData(QByteArrayView(b).sliced(offset, kFilmPictureSize));
    // Undecodable data gives a null QImage of width and height 0, so this one test refuses it
    // along with a picture that is too small.
    if (picture.width() < carvelle::Pictures::kKnobFilmWidth ||
        picture.height() < carvelle::Pictures::kKnobFrameSize) {
      return QStringLiteral("the knob picture at offset %1 does not decode to a full film").arg(offset);
    }
  }
  return {};
}

QString CheckSamples(const QByteArray& b) {
  if (b.size() < layout::kSampleRecordsOffset + 1) {
    return QStringLiteral("%1 bytes, need at least %2").arg(b.size()).arg(layout::kSampleRecordsOffset + 1);
  }
  // char may be signed, so without the cast a last byte of F7 could compare as -9 and not match.
  if (!b.startsWith(carvelle::SysexHead(carvelle::kMsgSampleNames)) ||
      uint8_t(b.back()) != carvelle::kSysexEnd) {
    return QStringLiteral("not a sample-names message");
  }
  qsizetype records = 0;
  for (int i = layout::kSampleCountOffset; i < layout::kSampleRecordsOffset; i += 2) {
    // A count is two 7-bit digits, high one first: bytes 01 05 mean 1 * 128 + 5 = 133 records. The
    // first size test keeps these reads inside the array.
    records += uint8_t(b[i]) * 128 + uint8_t(b[i + 1]);
  }
  const qsizetype need = layout::kSampleRecordsOffset + records * layout::kSampleRecordSize + 1;
  if (b.size() < need) {
    return QStringLiteral("%1 bytes, its counts need %2").arg(b.size()).arg(need);
  }
  return {};
}

// Loads the file called `file_name` once: from the test folder when one is
// set, otherwise from `resource_path`; a file that fails `check` is reported
// and replaced by `fallback()`.
const QByteArray& Load(const QString& file_name, const char* resource_path, const Check& check,
                       const std::function<QByteArray()>& fallback) {
  State& state = TheState();
  const auto found = state.loaded.find(file_name);
  if (found != state.loaded.end()) return found->second;

  const QString path = state.source_folder.isEmpty()
                           ? QString::fromLatin1(resource_path)
                           : state.source_folder + QLatin1Char('/') + file_name;
  QFile file(path);
  QByteArray bytes;
  QString problem;
  if (!file.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("missing from the program");
  } else {
    bytes = file.readAll();
    problem = check(bytes);
  }
  if (!problem.isEmpty()) {
    Report(QStringLiteral("%1: %2; using the built-in default").arg(file_name, problem));
    bytes = fallback();
  }
  // A default is held under the same name as a good file would be, so a failed read is not tried
  // again until Release or Reset.
  return state.loaded.emplace(file_name, std::move(bytes)).first->second;
}

}  // namespace

void Report(const QString& message) {
  State& state = TheState();
  // A file that is released and then fails again gives the same message, which would otherwise be
  // listed twice.
  if (state.problems.contains(message)) return;
  state.problems << message;
  qWarning().noquote() << "Resource problem:" << message;
}

const QStringList& Problems() { return TheState().problems; }

// References returned earlier for this file dangle from here on; a name that is not held erases
// nothing.
void Release(const QString& file_name) { TheState().loaded.erase(file_name); }

// Clears the source folder too, so a test sets its folder after this call, not before.
void Reset() {
  State& state = TheState();
  state.loaded.clear();
  state.problems.clear();
  state.source_folder.clear();
}

// Files already held keep their bytes, so the folder counts only for names loaded afterwards.
void SetSourceFolderForTesting(const QString& folder) { TheState().source_folder = folder; }

}  // namespace carvelle::ResourceFiles

using carvelle::ResourceFiles::kBasicProgramPath;
using carvelle::ResourceFiles::kBasicresPath;
using carvelle::ResourceFiles::kSampleListPath;
using carvelle::ResourceFiles::kUserBanksPath;

namespace resources = carvelle::ResourceFiles;

const QByteArray& zizirar_i_user() {
  return resources::Load(QStringLiteral("zizirar_i_user.dat"), kUserBanksPath, resources::CheckBanks,
                         carvelle::DefaultResources::UserBanks);
}

const QByteArray& BasicProgramA() {
  return resources::Load(QStringLiteral("BasicProgramA.dat"), kBasicProgramPath, resources::CheckProgram,
                         carvelle::DefaultResources::BasicProgram);
}

const QByteArray& basicres() {
  return resources::Load(QStringLiteral("basicres.dat"), kBasicresPath, resources::CheckBasicres,
                         carvelle::DefaultResources::Basicres);
}

const QByteArray& zizirar_i_smp() {
  return resources::Load(QStringLiteral("zizirar_i_smp.dat"), kSampleListPath, resources::CheckSamples,
                         carvelle::DefaultResources::SampleList);
}
