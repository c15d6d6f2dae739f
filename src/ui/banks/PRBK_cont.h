#pragma once

#include <QPointer>
#include <QWidget>

#include "model/ProgramViews.h"

class BankLista_cont;
class CatBankCont;
class HorScrollClass;
class KvoBut;

// The bank view of the main window (EditX::PRBK, view 1 of its editor
// area): a row of buttons and a bank scroll bar along the top, and below
// them either the twelve bank lists (BankHolder), scrolled so that the
// chosen bank stands at the left edge, or the category view (CatBank).
// Its state is its children's; it fits itself into the main window when
// its size changes. It is the program's bank-lists view: stored-bank
// changes repaint its lists, selections mark them, view modes reach them.
// Created once, hidden, by the main window.
class PRBK_cont : public QWidget, public carvelle::BankListsView {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 915;
  static constexpr int kDesignHeight = 485;
  static constexpr int kTop = 25;
  static constexpr int kScrollLeft = 667;
  static constexpr int kMinScrollWidth = 20;

  explicit PRBK_cont(QWidget* parent = nullptr);
  ~PRBK_cont() override;

  CatBankCont* CatBank() const { return cat_bank_; }
  BankLista_cont* BankHolder() const { return holder_; }
  KvoBut* ButCt() const { return but_ct_; }
  KvoBut* ButUb() const { return but_ub_; }
  KvoBut* ButFb() const { return but_fb_; }
  KvoBut* ButLb() const { return but_lb_; }
  KvoBut* ButPh() const { return but_ph_; }
  HorScrollClass* BankScr() const { return bank_scr_; }
  KvoBut* ButAb() const { return but_ab_; }
  KvoBut* ButSrch() const { return but_srch_; }
  KvoBut* ButView() const { return but_view_; }

  // The main window's left side panel, whose width the bar keeps free on
  // each side; without one the bar keeps Declaration_Module::Wood_Width.
  void SetSidePanel(const QWidget* side) { side_panel_ = side; }

  // Sets each bound only when it differs, so an unchanged size raises no
  // resize.
  void setBounds(int left, int top, int width, int height);
  // Bank n at the left edge (USER 0, FACTORY 4, ADD-ON 8, the scroll bar
  // its value): the category view hides, the bank lists move while hidden.
  void ShowBankPosition(int n);
  // The category view at (0, 26).
  void ButCtChanged();
  // The view-mode menu: "Names only " mode 1, "Names and Categories" 2,
  // "Expanded" 0.
  void ButViewChanged();
  // The resize rule: the bar fills the main window between the side panels
  // below its top frame; the scroll bar takes the room right of 667 when it
  // is 20 pixels or more; both hosted containers take the bar's height less
  // the holder's top and 2.
  void EventResized();
  // Its window became the active window while the bar shows: the bar takes
  // the keyboard focus, so typed keys reach its shortcuts (the bank lists
  // inside then take it from the bar, see BankLista_cont).
  void EventActivate();

  // BankListsView.
  void UpdateProgramBanks(int bank) override;
  void SelectProgram(int bank, int slot) override;
  void ChangeView(int mode) override;
  void CategoryRenamed(int category) override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CatBankCont* cat_bank_;
  BankLista_cont* holder_;
  KvoBut* but_ct_;
  KvoBut* but_ub_;
  KvoBut* but_fb_;
  KvoBut* but_lb_;
  KvoBut* but_ph_;
  HorScrollClass* bank_scr_;
  KvoBut* but_ab_;
  KvoBut* but_srch_;
  KvoBut* but_view_;
  QPointer<const QWidget> side_panel_;
};
