#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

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
