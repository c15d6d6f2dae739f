/*
 * Sets up the application object before any window exists: the constructor names the program,
 * applies the style and palette, then makes a short-lived menu bar. The look is built by static
 * functions that need no CarvelleApplication, so another QApplication can take it too. During the
 * run, event delivery passes through the notify override, which contains exceptions.
 */
#include "ui/app/CarvelleApplication.h"

#include <QColor>
#include <QMenuBar>
#include <QStyleFactory>

CarvelleApplication::CarvelleApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // No organisation name: the settings and data folders are then
  // ~/.config/Carvelle and ~/.local/share/Carvelle, not a folder deeper.
  setApplicationName("Carvelle");
  setApplicationVersion("1.0");
  ApplyLook(*this);
  AskForGlobalMenu();
}

// Needs the QApplication base already constructed, since a menu bar is a widget; on Windows and
// macOS the body is empty.
void CarvelleApplication::AskForGlobalMenu() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // The toolkit keeps the answer for the run; the menu bar itself goes.
  const QMenuBar first;
#endif
}

QPalette CarvelleApplication::DarkPalette() {
  const QColor ground(0x2D, 0x2E, 0x32);
  const QColor field(0x1B, 0x1C, 0x1F);
  const QColor button(0x3C, 0x3D, 0x42);
  const QColor text(0xE8, 0xE8, 0xE8);
  const QColor faded(0x80, 0x80, 0x84);
  const QColor accent(0x2F, 0x6D, 0xB5);
  // This constructor derives a full palette from the two colours; the calls below then override
  // single roles in every colour group.
  QPalette palette(button, ground);
  palette.setColor(QPalette::Window, ground);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, field);
  palette.setColor(QPalette::AlternateBase, QColor(0x25, 0x26, 0x2A));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
  palette.setColor(QPalette::Light, QColor(0x5A, 0x5B, 0x61));
  palette.setColor(QPalette::Midlight, QColor(0x4A, 0x4B, 0x50));
  palette.setColor(QPalette::Mid, QColor(0x33, 0x34, 0x38));
  palette.setColor(QPalette::Dark, QColor(0x16, 0x17, 0x19));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(0x8C, 0xC6, 0xFF));
  palette.setColor(QPalette::LinkVisited, QColor(0xC0, 0xA8, 0xFF));
  palette.setColor(QPalette::ToolTipBase, ground);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA4));
  // Has to follow the calls above: setColor without a group also writes the Disabled group and
  // would overwrite these greys.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, faded);
  }
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x44, 0x46, 0x4C));
  return palette;
}

void CarvelleApplication::ApplyLook(QApplication& app) {
  // If the style cannot be created, the current one stays and only the palette changes; setStyle
  // takes ownership of the new style.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  app.setPalette(DarkPalette());
}

bool CarvelleApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // Reports the event as handled; whatever the handler changed before throwing stays changed.
    return true;
  }
}
