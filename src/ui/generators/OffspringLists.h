#pragma once

#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>

#include "midi/MidiState.h"
#include "model/Offspring.h"
#include "model/ProgramRecord.h"
#include "ui/widgets/ProgramListBox.h"

namespace ProgramParameters {
struct DrawnControls;
}
namespace carvelle {
class EditBuffer;
}

class ArrowButton;
class GeneratorFilterPanel;
class CommandButton;
class ProgramGridCanvas;
class LedCheck;
class ListScrollBar;
class PadControl;
class ProgramLibrary;

namespace ProgramExchange {
class SlotExchange;
}
class OffspringLists;

namespace carvelle {
class EditBufferRequests;
class Questions;

class GeneratorPanelHooks;
class KeptWindows;
class PictureBook;

// The two offspring lists of the genetics panel: rows numbered from 1, a
// program name beside each, several rows selectable, rows dragged out as
// programs. The kids list shows the last breeding, the top list the kept
// programs; what a change, a drag, a drop or a wheel turn does is the
// panel's.
class OffspringList : public ProgramListBox {
  Q_OBJECT

 public:
  enum class Rows { kKids, kTop };

  OffspringList(Rows rows, OffspringLists& panel);

  void SetRows(int count) { SetRowCount(count); }
  // Column 0 (the number) and 1 (the name) of a row.
  QString CellText(int row, int column) const;
  int ScrollPosition() const;

 protected:
  void PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const override;
  DrawnTexts CellTexts(int row, bool selected, QSize size) const override;
  void EventChange() override;
  bool EventDragRow(int row, QMimeData& mime, QImage& picture) override;
  void DropReceived(const QMimeData& mime, Qt::DropAction action) override;
  bool AcceptsFiles(const QMimeData&) const override { return false; }
  void DragEnded() override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const Rows rows_;
  OffspringLists& panel_;
};

}  // namespace carvelle

// The genetics panel, view 4 of the main window's editor area: two parent
// pickers, four breeding buttons, the 128 kids of the last breeding, the
// "Top Offspring" the user keeps (EditorMemory::top_offspring), auditions
// of parents, kids and kept programs through the edit buffer, and the
// exclusion filter whose generator breeds.
class OffspringLists : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 1000;
  static constexpr int kDesignHeight = 600;
  // Entries 0..20000 of the top offspring.
  static constexpr int kTopLimit = 20001;

  // The keyboard's shortcuts play through `midi`; Write asks for the edit
  // buffer through `requests`; Add to Lib adds to `library`; the program
  // pickers run their drags through `exchange`; the children bred and the
  // top offspring kept are `offspring`'s; its pad changes the parameter
  // controls of `controls`; its pad and filter panel read
  // `parameters`, the parameter table; it asks and tells through
  // `questions`; Add to Lib's OK shows the bank manager on `commands`; Add
  // to Lib's window is kept in `windows`; its controls paint from
  // `pictures`. All must outlive it.
  OffspringLists(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
                 const ProgramParameters::ParameterTable& parameters, carvelle::EditBuffer& edit,
                 carvelle::MidiState& midi, carvelle::EditBufferRequests& requests,
                 ProgramLibrary& library, ProgramExchange::SlotExchange& exchange,
                 EditorMemory::Offspring& offspring, carvelle::Questions& questions,
                 carvelle::Commands& commands, carvelle::KeptWindows& windows,
                 QWidget* parent = nullptr);
  ~OffspringLists() override;

  // The children bred and the top offspring kept, which the lists show.
  const EditorMemory::Offspring& offspring() const { return offspring_; }

  // One-time preparation before the first showing.
  void OpenMe();
  void SetBounds(int left, int top, int width, int height);
  void SetSize();
  // The least size that shows every control whole: as wide as the XY pad
  // reaches, as high as the filter's lowest control and the gap below it.
  QSize SmallestSize() const;
  // Breeds 128 kids in mode 0..3 ("Mix", "Morph", "Mutate", "Random").
  void Generate(int mode);
  // Appends a copy of a complete program to the top offspring; nothing for
  // an incomplete one or a full store. Always false.
  bool AddToTopOf(const ProgramRecord& program);

  bool loaded = false;
  bool auto_send = true;
  int64_t kdrow = 0;
  int64_t torow = 0;
  bool top_list_dragging = false;

  carvelle::OffspringList* TopList() const { return top_list_; }
  carvelle::OffspringList* Kids() const { return kids_; }
  GeneratorFilterPanel* FilterPanel() const { return gft_; }
  ListScrollBar* TopListScrollBar() const { return top_list_scroll_bar_; }
  ListScrollBar* KidsScrollBar() const { return kids_scroll_bar_; }
  CommandButton* MotherBankButton(int index) const;
  CommandButton* FatherBankButton(int index) const;
  CommandButton* GenerateButton(int index) const;
  CommandButton* AddToLibraryButton() const { return add_to_library_button_; }
  CommandButton* WriteButton() const { return write_button_; }
  ProgramGridCanvas* MotherPicker() const { return mother_picker_; }
  ProgramGridCanvas* FatherPicker() const { return father_picker_; }
  CommandButton* ClearTopButton() const { return clear_top_button_; }
  LedCheck* AutoAuditionCheck() const { return auto_audition_check_; }
  PadControl* Pad() const { return pad_; }
  ArrowButton* ArrowButtonView() const { return a_button_; }
  carvelle::GeneratorPanelHooks& Hooks() { return *hooks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class carvelle::OffspringList;

  CommandButton* NewButton(std::map<int, CommandButton*>& array, const QString& name, int index,
                           int left, int top, int width, int style);
  void FillPicker(ProgramGridCanvas* grid, int index);
  void ParentChosen(const ProgramGridCanvas* grid);
  // The program becomes the edit buffer and is sent; auditions in a row
  // are one undo step.
  void Audition(const ProgramRecord& program);
  void KidsChange();
  void TopListChange();
  void ArrowButtonAction();
  void ClearTop();
  bool DragRows(carvelle::OffspringList* list, bool from_top, int row, QMimeData& mime,
                QImage& picture);
  void DropOnTopList(const QMimeData& mime);

  carvelle::OffspringList* top_list_;
  carvelle::OffspringList* kids_;
  GeneratorFilterPanel* gft_;
  ListScrollBar* top_list_scroll_bar_;
  ListScrollBar* kids_scroll_bar_;
  std::map<int, CommandButton*> mother_bank_buttons_;
  std::map<int, CommandButton*> father_bank_buttons_;
  std::map<int, CommandButton*> generate_buttons_;
  CommandButton* add_to_library_button_;
  CommandButton* write_button_;
  ProgramGridCanvas* mother_picker_;
  ProgramGridCanvas* father_picker_;
  CommandButton* clear_top_button_;
  LedCheck* auto_audition_check_;
  PadControl* pad_;
  ArrowButton* a_button_;
  std::unique_ptr<carvelle::GeneratorPanelHooks> hooks_;
  carvelle::PictureBook& pictures_;
  carvelle::EditBuffer& edit_;  // whose program the children are auditioned in
  carvelle::MidiState& midi_;
  carvelle::EditBufferRequests& requests_;
  ProgramLibrary& library_;
  EditorMemory::Offspring& offspring_;
  carvelle::Questions& questions_;
  carvelle::Commands& commands_;  // Add to Lib's window shows the bank manager
  carvelle::KeptWindows& windows_;  // keeps Add to Lib's window
};
