/*
 * Lets the user name and categorise a private copy of a program, then adds that copy to the
 * library. AddToLib fills the copy and the controls, a click on either category label opens the
 * menu through the event filter, and OK writes the choices into the copy before handing it over.
 * Until then the new name lives only in the text field and the new category only in categ_x_. The
 * window is reused, so AddToLib must set afresh whatever an earlier opening left.
 */
#include "ui/generators/AddToLibraryWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/CategoryNames.h"
#include "model/Command.h"
#include "model/Question.h"
#include "services/CategoryPopUp.h"
#include "services/ProgramLibrary.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/ProgramNameField.h"

namespace {

constexpr int kLastNamedCategory = 30;

}  // namespace

AddToLibraryWindow& AddToLibraryWindow::Get(carvelle::KeptWindows& windows, ProgramLibrary& library,
                                            carvelle::Questions& questions,
                                            carvelle::Commands& commands) {
  // The lambda runs only when no window is kept yet, so later calls return the window still bound
  // to the services of the first call.
  return windows.Get<AddToLibraryWindow>(
      [&] { return new AddToLibraryWindow(library, questions, commands); });
}

AddToLibraryWindow::AddToLibraryWindow(ProgramLibrary& library, carvelle::Questions& questions,
                                       carvelle::Commands& commands, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      library_(library),
      questions_(questions),
      commands_(commands),
      s_text_(new QLabel(QStringLiteral("Add To Librarian:"), this)),
      e_text_(new QLineEdit(this)),
      categ1_(new QLabel(QStringLiteral("Program Category:"), this)),
      category_label_(new QLabel(QStringLiteral("Category"), this)),
      cancel_button_(new QPushButton(QStringLiteral("Cancel"), this)),
      ok_button_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("AddToWin"));
  setWindowTitle(QString());
  setFixedSize(kWidth, kHeight);
  s_text_->setGeometry(42, 8, 209, 20);
  e_text_->setGeometry(42, 29, 209, 23);
  e_text_->setFont(QFont(QFont().defaultFamily(), 12));
  carvelle::MakeProgramNameField(*e_text_);
  e_text_->setStyleSheet(QStringLiteral("background: white; color: black; border: 1px solid gray;"));
  categ1_->setGeometry(40, 55, 111, 20);
  category_label_->setGeometry(163, 55, 108, 20);
  QFont bold = category_label_->font();
  bold.setBold(true);
  category_label_->setFont(bold);
  // On a dark ground the palette's own text colour reads; dark blue would not.
  const bool dark = palette().color(QPalette::Window).lightness() < 128;
  if (!dark) category_label_->setStyleSheet(QStringLiteral("color: #000040;"));
  const QFont arial(QStringLiteral("Liberation Sans"), 11);
  cancel_button_->setGeometry(71, 83, 69, 22);
  ok_button_->setGeometry(152, 83, 69, 22);
  for (QPushButton* button : {cancel_button_, ok_button_}) {
    button->setFont(arial);
    button->setAutoDefault(false);
  }
  ok_button_->setDefault(true);
  // A QLabel has no clicked signal, so presses on both labels are caught in eventFilter.
  category_label_->installEventFilter(this);
  categ1_->installEventFilter(this);
  connect(cancel_button_, &QPushButton::clicked, this, [this] { close(); });
  connect(ok_button_, &QPushButton::clicked, this, [this] { OK(); });
}

void AddToLibraryWindow::AddToLib(const ProgramRecord& program) {
  // A fresh record first, so that nothing but the data of the new program is carried over from
  // either program.
  atl_ = ProgramRecord{};
  atl_.SetData(program.Data());
  s_text_->setText(QStringLiteral("Add To Librarian:"));
  // A category byte the library has no name for starts at category 0.
  const int category = atl_.Cat();
  // Category 30 is kept, 31 opens as 0. The copy's own category byte stays unchanged until OK.
  SetCategory(category <= kLastNamedCategory ? category : 0);
  e_text_->setText(atl_.TrimName().trimmed());
  category_label_->setVisible(true);
  show();
  raise();
  activateWindow();
  e_text_->setFocus();
}

void AddToLibraryWindow::SetCategory(int category) {
  // The one place that sets the pending category, which keeps the number and the label's text in
  // step.
  categ_x_ = category;
  category_label_->setText(library_.category_names.Name(category));
}

void AddToLibraryWindow::PopCatAP() {
  // An empty result leaves the category and its label as they were.
  if (const std::optional<int> category =
          CategoryPopUp::PopCatMenu(questions_, library_.category_names, 0))
    SetCategory(*category);
}

void AddToLibraryWindow::OK() {
  if (!isVisible()) return;  // one entry per opening
  // Name and category must be in the copy before Data() is taken, since that record is what the
  // library receives.
  atl_.SetNameA(e_text_->text());
  atl_.SetCat(categ_x_);
  QByteArray record = atl_.Data();
  // The library's current category moves only when the entry was added; the bank manager is shown
  // and the window closed in either case.
  if (library_.AddItem(record, categ_x_)) library_.current_category = categ_x_;
  // The library list lives in the bank manager, which opens to show it.
  commands_.Send(carvelle::Command::kShowBankManager);
  close();
}

void AddToLibraryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OK();
    return;
  }
  if (event->key() == Qt::Key_Escape) {  // no button answers Escape
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool AddToLibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == category_label_ || watched == categ1_) &&
      event->type() == QEvent::MouseButtonPress) {
    PopCatAP();
    // Returning true ends the press here, so the label does not handle it too. The button is not
    // checked: a right click opens the menu as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
