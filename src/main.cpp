#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Carvelle");
  QApplication::setOrganizationName("Carvelle");

  QMainWindow window;
  window.setWindowTitle("Carvelle");
  window.resize(1150, 760);
  window.show();
  return app.exec();
}
