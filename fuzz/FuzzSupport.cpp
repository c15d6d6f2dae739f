#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "SessionForTest.h"

namespace carvelle_fuzz {

void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    Fail("could not write a harness file");
  }
}

QByteArray ReadRaw(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

namespace {

// A fixture with the last input's change in it. The change is undone before
// the next one is made, so that an input costs what it changes, not a new
// file: fresh blocks of megabytes (and the sanitizer's mapping of each) are
// what made the harnesses of whole files slow.
struct WorkFile {
  QByteArray bytes;
  // Bytes from `from` to the fixture's end may differ from the fixture, and
  // the length may differ.
  qsizetype from = 0;
  qsizetype to = 0;
};

WorkFile& Restored(const QByteArray& fixture, int record_size) {
  static std::map<const char*, WorkFile> files;
  WorkFile& work = files[fixture.constData()];
  if (work.bytes.isNull()) {
    // Room for an overrun of two records and a long input.
    work.bytes.reserve(fixture.size() + 2 * qsizetype{record_size} + (qsizetype{1} << 16));
    work.bytes.append(fixture);
    return work;
  }
  work.bytes.resize(fixture.size());
  const qsizetype to = std::min(work.to, fixture.size());
  if (work.from < to)
    std::memcpy(work.bytes.data() + work.from, fixture.constData() + work.from, to - work.from);
  work.from = work.to = 0;
  return work;
}

// Puts `patch` at `at`, running on past the end when it is longer.
void Patch(WorkFile* work, qsizetype at, const QByteArray& patch) {
  if (at + patch.size() > work->bytes.size()) work->bytes.resize(at + patch.size());
  std::memcpy(work->bytes.data() + at, patch.constData(), patch.size());
  work->from = at;
  work->to = at + patch.size();
}

}  // namespace

QByteArray InFixture(const QByteArray& fixture, const QByteArray& input, int header, int record_size) {
  if (input.isEmpty()) return QByteArray();
  const QByteArray rest = input.mid(1);
  const auto number = [&rest] {
    return rest.size() < 2 ? 0 : (static_cast<uint8_t>(rest[0]) << 8 | static_cast<uint8_t>(rest[1]));
  };
  const uint8_t where = static_cast<uint8_t>(input[0]) % 4;
  if (where == 0) return rest;
  WorkFile& work = Restored(fixture, record_size);
  switch (where) {
    case 1: Patch(&work, 0, rest); break;
    case 2: {
      // -2 records .. +2 records around the end.
      const qsizetype shift = number() % (4 * qsizetype{record_size} + 1) - 2 * qsizetype{record_size};
      const qsizetype cut = std::max<qsizetype>(0, fixture.size() + std::min<qsizetype>(shift, 0));
      work.bytes.resize(cut);
      if (shift > 0) work.bytes.append(shift, '\0');
      work.bytes += rest.mid(2);
      work.from = cut;
      work.to = fixture.size();
      break;
    }
    default: {
      const qsizetype records = std::max<qsizetype>(1, (fixture.size() - header) / record_size);
      Patch(&work, header + number() % records * record_size, rest.mid(2));
      break;
    }
  }
  return work.bytes;
}

void Fail(const char* what) {
  std::fprintf(stderr, "\ninvariant broken: %s\n", what);
  std::abort();
}

}  // namespace carvelle_fuzz

namespace {

// Settings and data folders in a folder of their own, in memory when /dev/shm
// exists: every input writes files, and a disk would slow the run down.
void IsolateFolders() {
  const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/carvelle-fuzz-XXXXXX")
                                                 : QDir::tempPath() + "/carvelle-fuzz-XXXXXX";
  static QTemporaryDir root(base);  // removed when the process ends
  for (const char* sub : {"/config", "/data", "/runtime"}) QDir().mkpath(root.path() + sub);
  QFile::setPermissions(root.path() + "/runtime",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", (root.path() + "/runtime").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (root.path() + "/data").toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
}

void WriteSeeds(const QString& folder) {
  QDir().mkpath(folder);
  int n = 0;
  for (const QByteArray& seed : carvelle_fuzz::Seeds()) {
    carvelle_fuzz::WriteRaw(QString("%1/seed-%2").arg(folder).arg(++n, 3, 10, QLatin1Char('0')),
                            seed);
  }
  std::printf("%d seeds written to %s\n", n, qPrintable(folder));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  IsolateFolders();
  // Kept for the whole run: Qt keeps a reference to argc.
  static int app_argc = 1;
  static char* app_argv[] = {(*argv)[0], nullptr};
  (void)argc;
  static QGuiApplication* app = new QGuiApplication(app_argc, app_argv);
  QGuiApplication::setApplicationName("Carvelle");
  QGuiApplication::setOrganizationName("Carvelle");
  (void)app;
  // The program's session, as main() makes it; every input runs in it.
  static carvelle_test::SessionForTest* const session = new carvelle_test::SessionForTest;
  (void)session;
  carvelle_fuzz::Setup();
  const QString seeds = qEnvironmentVariable("CARVELLE_FUZZ_SEEDS");
  if (!seeds.isEmpty()) {
    WriteSeeds(seeds);
    std::exit(0);
  }
  return 0;
}
