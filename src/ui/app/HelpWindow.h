#pragma once

#include <QByteArray>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// The help: the README the program ships, read in a window of the program
// (no file is written, no browser needed). It opens at what Carvelle is,
// with a line of links to the sections above it; a link to a section
// scrolls there, a link out of the program goes to the desktop's handler
// for it (the web browser). One window, made on first use and hidden on
// close, so a reader finds it where they left it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the help window (made on first use) and brings it forward.
  static HelpWindow& Open(carvelle::KeptWindows& windows);

  // A help window over `markdown` (the shipped README in the program).
  explicit HelpWindow(const QByteArray& markdown, QWidget* parent = nullptr);

  QTextBrowser* Browser() const { return browser_; }

  // What a press on `link` does: a link to "#anchor" scrolls to that
  // heading; any other is handed to the desktop, and the user is told when
  // nothing there opens it.
  void FollowLink(const QUrl& link);

 private:
  QTextBrowser* browser_;
};
