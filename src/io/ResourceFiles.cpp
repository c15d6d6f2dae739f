#include "io/ResourceFiles.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QtDebug>
#include <cassert>
#include <future>
#include <map>
#include <system_error>
#include <utility>

#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"

namespace carvelle::ResourceFiles {

namespace {

namespace layout = carvelle::resource_layout;

using State = Files;
using Read = FileRead;

QString KnobPicturesFile() { return QStringLiteral("basicres.dat"); }
QString DefaultBanksFile() { return QString::fromLatin1(kDefaultBanksFile); }

// Why `bytes` cannot serve as their file; empty when they can. A check that
// decodes pictures leaves them in *decoded when it passes.
using Check = QString (*)(const QByteArray& bytes, KnobPictures* decoded);

QString CheckBanks(const QByteArray& b, KnobPictures* /*decoded*/) {
  if (b.size() != layout::kBankFileSize) {
    return QStringLiteral("%1 bytes, need %2").arg(b.size()).arg(layout::kBankFileSize);
  }
  if (!b.startsWith(layout::kBankStartMarker) || !b.endsWith(layout::kBankEndMarker)) {
    return QStringLiteral("bank markers missing");
  }
  return {};
}

QString CheckProgram(const QByteArray& b, KnobPictures* /*decoded*/) {
  if (b.size() != carvelle::kProgramSize) {
    return QStringLiteral("%1 bytes, need %2").arg(b.size()).arg(carvelle::kProgramSize);
  }
  return {};
}

QString CheckBasicres(const QByteArray& b, KnobPictures* decoded) {
  using layout::kFilmMaskOffset;
  using layout::kFilmPictureSize;
  if (b.size() < kFilmMaskOffset + kFilmPictureSize) {
    return QStringLiteral("%1 bytes, need %2").arg(b.size()).arg(kFilmMaskOffset + kFilmPictureSize);
  }
  KnobPictures pictures = DecodeKnobPictures(b);
  const std::pair<int64_t, const QImage*> checked[] = {{layout::kFilmColourOffset, &pictures.colour},
                                                       {kFilmMaskOffset, &pictures.mask}};
  for (const auto& [offset, picture] : checked) {
    if (picture->width() < layout::kFilmWidth ||
        picture->height() < layout::kFilmFrameSize) {
      return QStringLiteral("the knob picture at offset %1 does not decode to a full film").arg(offset);
    }
  }
  *decoded = std::move(pictures);
  return {};
}

QString CheckSamples(const QByteArray& b, KnobPictures* /*decoded*/) {
  if (b.size() < layout::kSampleRecordsOffset + 1) {
    return QStringLiteral("%1 bytes, need at least %2").arg(b.size()).arg(layout::kSampleRecordsOffset + 1);
  }
  if (!b.startsWith(carvelle::SysexHead(carvelle::kMsgSampleNames)) ||
      uint8_t(b.back()) != carvelle::kSysexEnd) {
    return QStringLiteral("not a sample-names message");
  }
  qsizetype records = 0;
  for (int i = layout::kSampleCountOffset; i < layout::kSampleRecordsOffset; i += 2) {
    records += uint8_t(b[i]) * 128 + uint8_t(b[i + 1]);
  }
  const qsizetype need = layout::kSampleRecordsOffset + records * layout::kSampleRecordSize + 1;
  if (b.size() < need) {
    return QStringLiteral("%1 bytes, its counts need %2").arg(b.size()).arg(need);
  }
  return {};
}

QString SourcePath(const State& state, const QString& file_name, const char* resource_path) {
  return state.source_folder.isEmpty() ? QString::fromLatin1(resource_path)
                                       : state.source_folder + QLatin1Char('/') + file_name;
}

// Reads the file at `path` whole into *bytes; false when it cannot be read.
// A compiled-in file comes straight from the program's resources: its
// bytes are not copied when it is stored uncompressed.
bool ReadWhole(const QString& path, QByteArray* bytes) {
  if (path.startsWith(QLatin1Char(':'))) {
    const QResource resource(path);
    if (!resource.isValid()) return false;
    *bytes = resource.uncompressedData();
    return true;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  *bytes = file.readAll();
  return true;
}

// Reads and checks one file. Touches no state, so it may run on a worker.
Read ReadAndCheck(const QString& path, Check check) {
  Read read;
  if (!ReadWhole(path, &read.bytes)) {
    read.problem = QStringLiteral("missing from the program");
  } else {
    read.problem = check(read.bytes, &read.pictures);
  }
  return read;
}

// Takes what reading the file called `file_name` gave: a file that failed
// its check is reported and replaced by what `fallback` builds (nothing
// when the program handed no builder in).
const QByteArray& Adopt(State& state, const QString& file_name, Read read, BuiltInData::Builder fallback) {
  if (!read.problem.isEmpty()) {
    Report(state,
           QStringLiteral("%1: %2; using the built-in default").arg(file_name, read.problem));
    read.bytes = fallback != nullptr ? fallback() : QByteArray();
  } else if (file_name == KnobPicturesFile()) {
    state.knob_pictures = std::move(read.pictures);
  }
  return state.loaded.insert_or_assign(file_name, std::move(read.bytes)).first->second;
}

// How each file is read: where it lies in the program, what checks it, what
// replaces it when it fails.
struct FileKind {
  const char* resource_path;
  Check check;
  BuiltInData::Builder BuiltInData::*fallback;
};

// REQUIRES: `file_name` is one of the files read ahead.
FileKind KindOf(const QString& file_name) {
  if (file_name == KnobPicturesFile()) return {kBasicresPath, CheckBasicres, &BuiltInData::knob_film};
  assert(file_name == DefaultBanksFile());
  return {kUserBanksPath, CheckBanks, &BuiltInData::user_banks};
}

// Takes the read of the file called `file_name` a worker has under way in,
// waiting for it to finish.
void TakeInRead(State& state, const QString& file_name) {
  const auto under_way = state.reads.find(file_name);
  if (under_way == state.reads.end()) return;
  std::future<Read> result = std::move(under_way->second);
  state.reads.erase(under_way);
  const FileKind kind = KindOf(file_name);
  Read read;
  try {
    read = result.get();
  } catch (...) {
    // The worker gave up (out of memory): the file is read here instead.
    read = ReadAndCheck(SourcePath(state, file_name, kind.resource_path), kind.check);
  }
  Adopt(state, file_name, std::move(read), state.built_in.*kind.fallback);
}

// Has a worker read and check the file called `file_name`, one of those
// read ahead, unless it is loaded or being read.
void BeginReading(State& state, const QString& file_name) {
  if (state.reads.count(file_name) != 0 || state.loaded.count(file_name) != 0) return;
  const FileKind kind = KindOf(file_name);
  const QString path = SourcePath(state, file_name, kind.resource_path);
  try {
    state.reads.emplace(file_name, std::async(std::launch::async, [path, check = kind.check] {
                          return ReadAndCheck(path, check);
                        }));
  } catch (const std::system_error&) {
    // No thread to be had: the file is read where it is first asked for.
  }
}

// Loads the file called `file_name` once: from the test folder when one is
// set, otherwise from `resource_path`; a file that fails `check` is reported
// and replaced by the built-in data's `fallback`.
const QByteArray& Load(State& state, const QString& file_name, const char* resource_path,
                       Check check, BuiltInData::Builder BuiltInData::*fallback) {
  TakeInRead(state, file_name);
  const auto found = state.loaded.find(file_name);
  if (found != state.loaded.end()) return found->second;
  return Adopt(state, file_name, ReadAndCheck(SourcePath(state, file_name, resource_path), check),
               state.built_in.*fallback);
}

}  // namespace

KnobPictures DecodeKnobPictures(const QByteArray& file) {
  const QByteArrayView bytes(file);
  const auto decode = [&bytes](int64_t offset) {
    if (bytes.size() < offset + layout::kFilmPictureSize) return QImage();
    // Decoded where it stands in the file, not copied out first.
    return QImage::fromData(bytes.sliced(offset, layout::kFilmPictureSize));
  };
  return {decode(layout::kFilmColourOffset), decode(layout::kFilmMaskOffset)};
}

void UseBuiltInData(Files& state, const BuiltInData& data) { state.built_in = data; }

void BeginReadingKnobPictures(Files& state) { BeginReading(state, KnobPicturesFile()); }

void BeginReadingDefaultBanks(Files& state) { BeginReading(state, DefaultBanksFile()); }

KnobPictures TakeKnobPictures(Files& state) {
  TakeInRead(state, KnobPicturesFile());
  return std::exchange(state.knob_pictures, KnobPictures());
}

void Report(Files& state, const QString& message) {
  if (state.problems.contains(message)) return;
  state.problems << message;
  qWarning().noquote() << "Resource problem:" << message;
}

const QStringList& Problems(Files& state) {
  while (!state.reads.empty()) {
    const QString file_name = state.reads.begin()->first;  // the entry goes
    TakeInRead(state, file_name);
  }
  return state.problems;
}

void Release(Files& state, const QString& file_name) {
  TakeInRead(state, file_name);
  if (file_name == KnobPicturesFile()) state.knob_pictures = KnobPictures();
  state.loaded.erase(file_name);
}

void Reset(Files& state) {
  for (auto& [name, read] : state.reads) read.wait();
  state.reads.clear();
  state.knob_pictures = KnobPictures();
  state.loaded.clear();
  state.problems.clear();
  state.source_folder.clear();
}

void SetSourceFolderForTesting(Files& state, const QString& folder) {
  state.source_folder = folder;
}

}  // namespace carvelle::ResourceFiles

using carvelle::ResourceFiles::kBasicProgramPath;
using carvelle::ResourceFiles::kBasicresPath;
using carvelle::ResourceFiles::kSampleListPath;
using carvelle::ResourceFiles::kUserBanksPath;

namespace resources = carvelle::ResourceFiles;

const QByteArray& DefaultBanksData(resources::Files& files) {
  return resources::Load(files, resources::DefaultBanksFile(), kUserBanksPath,
                         resources::CheckBanks, &resources::BuiltInData::user_banks);
}

const QByteArray& BasicProgramA(resources::Files& files) {
  return resources::Load(files, QStringLiteral("BasicProgramA.dat"), kBasicProgramPath,
                         resources::CheckProgram, &resources::BuiltInData::basic_program);
}

const QByteArray& KnobFilmData(resources::Files& files) {
  return resources::Load(files, QStringLiteral("basicres.dat"), kBasicresPath,
                         resources::CheckBasicres, &resources::BuiltInData::knob_film);
}

const QByteArray& DefaultSampleListData(resources::Files& files) {
  return resources::Load(files, QStringLiteral("zizirar_i_smp.dat"), kSampleListPath,
                         resources::CheckSamples, &resources::BuiltInData::sample_list);
}
