#include "ui/app/HelpWindow.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "io/HelpPage.h"
#include "ui/widgets/KeptWindows.h"

namespace {

// Room for some 80 characters a line; whole on a 1366 x 768 screen with
// its title bar and a panel.
constexpr QSize kFirstSize(800, 620);
constexpr QSize kSmallestSize(360, 240);
// The text's size in points: a book's, not a form's.
constexpr int kPointSize = 11;

}  // namespace

HelpWindow::HelpWindow(const QByteArray& markdown, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle("Carvelle Help");
  setMinimumSize(kSmallestSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setObjectName("HelpText");
  QFont text_font = browser_->font();
  text_font.setPointSize(kPointSize);
  browser_->setFont(text_font);
  browser_->document()->setDefaultFont(text_font);
  browser_->document()->setDocumentMargin(12);
  // Every link goes through FollowLink: the browser itself opens none.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  carvelle::HelpPage::Fill(markdown, browser_->document());
  // Filling the document left the cursor at its end; the help opens at its
  // top.
  browser_->moveCursor(QTextCursor::Start);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  resize(kFirstSize);
}

HelpWindow& HelpWindow::Open(carvelle::KeptWindows& windows) {
  return windows.Open<HelpWindow>([] { return new HelpWindow(carvelle::HelpPage::ShippedReadme()); });
}

void HelpWindow::FollowLink(const QUrl& link) {
  if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
    browser_->scrollToAnchor(link.fragment());
    return;
  }
  if (QDesktopServices::openUrl(link)) return;
  QMessageBox::information(this, QStringLiteral("Carvelle"),
                           QStringLiteral("Nothing on this computer could open the link:\n%1")
                               .arg(link.toDisplayString()));
}
