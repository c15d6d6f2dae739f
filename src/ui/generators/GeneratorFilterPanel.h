#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>
#include <map>
#include <memory>

#include "services/GeneratorEngine.h"
#include "services/GeneratorFilter.h"

namespace carvelle {
class EditBuffer;
class PictureBook;
}

class PlainLedCheck;
class CommandButton;
class ListScrollBar;

namespace carvelle {

// The filter's rows for its list: number ("000"), the E mark (a check box
// that reads and writes the generator's filter byte) and the row's name.
// Only a change of the check box by the user reaches the filter's rules.
class GenFilterRows : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GenFilterRows(GeneratorFilter& filter, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Every mark shown afresh from the filter bytes.
  void RefreshMarks();
  // The list is filled (SetParGrid); before that it holds no line.
  void Fill();

 private:
  GeneratorFilter& filter_;
  int rows_ = 0;
};

// The filter's list box: it reports the end of every click and the top
// line before a wheel turn scrolls it.
class FilterListView : public QTableView {
  Q_OBJECT

 public:
  explicit FilterListView(QWidget* parent = nullptr);

 signals:
  // A click on the number or the name of a line; row -1 below the last.
  void CellClick(int row, int column);
  void MouseUp();
  void MouseWheel(int top_line);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace carvelle

// The parameter exclusion filter panel: a list of the generator rows with
// their E marks, group check boxes, two layer check boxes and "Reset All".
// It owns its generator object (Engine) for its whole life; the host
// breeds or morphs with it. Raises OpenMe once while it opens (Open) and
// Changed after each change made by the user.
class GeneratorFilterPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 465;
  static constexpr int kDesignHeight = 695;

  // Its engine and the group boxes' captions read `parameters`, the
  // parameter table; its marks are not taken while `edit`, the edit buffer,
  // follows a change from outside the editor; its controls paint from
  // `pictures`. All must outlive the panel.
  GeneratorFilterPanel(carvelle::PictureBook& pictures,
                       const ProgramParameters::ParameterTable& parameters,
                       carvelle::EditBuffer& edit, QWidget* parent = nullptr);
  ~GeneratorFilterPanel() override;

  // The open sequence: fills the list, includes both layers, raises
  // OpenMe, places the group boxes, links the scroll bar, excludes the
  // exempt rows. The host connects its handlers first. Runs once.
  void Open();
  // Shows the generator's loaded bytes in the list and the group boxes.
  void LoadPref();
  // Fits the panel to a height (below 10 ignored).
  void ResizeMe(int height);
  // The least height that shows every control whole: the list and its bar
  // follow the height, the rest keeps its place.
  int SmallestHeight() const;
  // Marks a row excluded from code (no Changed), as a value shown
  // (carvelle::ChangeOrigin::kShown).
  void MarkByCode(int row, bool mark);

  GeneratorEngine& Engine() { return *gen_; }
  GeneratorFilter& Filter() { return filter_; }
  carvelle::FilterListView* FilterList() const { return pp_grid_; }
  carvelle::GenFilterRows* Rows() const { return rows_; }
  ListScrollBar* LS() const { return ls_; }
  CommandButton* ResetAllButton() const { return reset_all_button_; }
  // The group box with that index, or nullptr.
  PlainLedCheck* ExcludeCheck(int index) const;
  PlainLedCheck* IncludeLayerCheck(int index) const;

 signals:
  void OpenMe();
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Every control shown afresh from the generator's bytes.
  void ShowState();

  carvelle::PictureBook& pictures_;
  const ProgramParameters::ParameterTable& parameters_;
  carvelle::EditBuffer& edit_;  // the marks wait while it shows an outside change
  std::unique_ptr<GeneratorEngine> gen_;
  GeneratorFilter filter_;
  carvelle::GenFilterRows* rows_;
  carvelle::FilterListView* pp_grid_;
  ListScrollBar* ls_;
  CommandButton* reset_all_button_;
  std::map<int, PlainLedCheck*> exclf_;
  PlainLedCheck* inclay_[2];
  bool opened_ = false;
};
