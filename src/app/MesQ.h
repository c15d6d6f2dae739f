#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The program's modal question: a short text over up to three buttons,
// Cancel, NO and OK from left to right. Hidden buttons leave their place
// empty. Only a visible button closes it: no close button, and Escape does
// nothing. Asked through ZZZZZ::MOKBox; a new window for every question.
class MesQ : public QDialog {
  Q_OBJECT

 public:
  // Button indexes; the caller reads them from Declaration_Module::OKSelect.
  // DO NOT CHANGE: callers compare with these numbers.
  static constexpr int kCancel = 0;
  static constexpr int kOK = 1;
  static constexpr int kNO = 2;

  explicit MesQ(QWidget* parent = nullptr);

  // Sets the text and which buttons show. A text that needs more than the
  // box's three lines makes the box taller.
  void Prepare(const QString& text, bool show_cancel, bool show_ok, bool show_no);

  // The button of that index (kCancel, kOK, kNO).
  QPushButton* cmdOK(int index) const { return buttons_[index]; }
  QString Text() const;

  // Registers the window as the answer of ZZZZZ::MOKBox.
  static void Install();

 public slots:
  void reject() override;  // Escape: the box stays open

 private:
  void cmdOK_Action(int index);

  QLabel* label_;
  std::array<QPushButton*, 3> buttons_;
};
