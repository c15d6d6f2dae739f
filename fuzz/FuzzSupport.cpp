#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

QByteArray InFixture(const QByteArray& fixture, const QByteArray& input, int header, int record_size) {
  if (input.isEmpty()) return QByteArray();
  const QByteArray rest = input.mid(1);
  const auto number = [&rest] {
    return rest.size() < 2 ? 0 : (static_cast<uint8_t>(rest[0]) << 8 | static_cast<uint8_t>(rest[1]));
  };
  switch (static_cast<uint8_t>(input[0]) % 4) {
    case 0: return rest;
    case 1: {
      QByteArray file = rest;
      if (rest.size() < fixture.size()) file.append(fixture.constData() + rest.size(), fixture.size() - rest.size());
      return file;
    }
    case 2: {
      // -2 records .. +2 records around the end.
      const qsizetype shift = number() % (4 * qsizetype{record_size} + 1) - 2 * qsizetype{record_size};
      const qsizetype cut = std::max<qsizetype>(0, fixture.size() + std::min<qsizetype>(shift, 0));
      QByteArray file = fixture.left(cut);
      if (shift > 0) file += QByteArray(shift, '\0');
      return file + rest.mid(2);
    }
    default: {
      const qsizetype records = std::max<qsizetype>(1, (fixture.size() - header) / record_size);
      const qsizetype at = header + number() % records * record_size;
      const QByteArray patch = rest.mid(2);
      QByteArray file;
      file.reserve(std::max(fixture.size(), at + patch.size()));
      file.append(fixture.constData(), at);
      file += patch;
      if (at + patch.size() < fixture.size()) file.append(fixture.constData() + at + patch.size(), fixture.size() - at - patch.size());
      return file;
    }
  }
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
  carvelle_fuzz::Setup();
  const QString seeds = qEnvironmentVariable("CARVELLE_FUZZ_SEEDS");
  if (!seeds.isEmpty()) {
    WriteSeeds(seeds);
    std::exit(0);
  }
  return 0;
}
