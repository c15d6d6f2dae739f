// Writes the data files that are compiled into the program as resources:
//   make_resources <output folder>
// The bytes come from the same builders the program falls back on, so the
// files are reproducible and there is one source of truth for each.
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "resources/DefaultResources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  // Drawing text needs fonts, and fonts need a GUI application; the
  // offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const std::vector<std::pair<const char*, std::function<QByteArray()>>> files = {
      {"BasicProgramA.dat", carvelle::DefaultResources::BasicProgram},
      {"zizirar_i_user.dat", carvelle::DefaultResources::UserBanks},
      {"basicres.dat", carvelle::DefaultResources::Basicres},
      {"zizirar_i_smp.dat", carvelle::DefaultResources::SampleList},
  };
  for (const auto& [name, build] : files) {
    const QByteArray bytes = build();
    QSaveFile out(folder + QLatin1Char('/') + QLatin1String(name));
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
        !out.commit()) {
      std::fprintf(stderr, "cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
