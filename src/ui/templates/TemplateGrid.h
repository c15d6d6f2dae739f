#pragma once

#include <QByteArray>
#include <QImage>

#include "format/Status.h"
#include "services/FileChooser.h"
#include "services/TemplateStore.h"
#include "ui/widgets/GridList.h"

namespace carvelle {
class CategoryNames;
class PictureBook;
}

// The list of a template window: it owns the window's template list
// (carvelle::TemplateStore: records, kind, target layer, Auto Dump,
// clipboard) and draws it as rows of three lines (number, name, category)
// with a scroll bar of its own. A press or an arrow key selects a row;
// with Auto Dump on, every selection sends that template at once.
//
// A control of its template window; not copied.
class TemplateGrid : public carvelle::GridList {
  Q_OBJECT

 public:
  // The list paints from `pictures`; the rows name categories by `names`;
  // the records are sent into and added from `edit`, the edit buffer's
  // program. All three must outlive the list.
  TemplateGrid(carvelle::PictureBook& pictures, const carvelle::CategoryNames& names,
               ProgramRecord& edit, QWidget* parent = nullptr);

  carvelle::TemplateStore& store() { return store_; }
  const carvelle::TemplateStore& store() const { return store_; }

  // Columns, sizes and colours of the rows (also run at creation).
  void SetStyle();

  // The kind (55, 77, 66, 92, 88, 102) and its texts.
  void InitializeMe(int code) { store_.InitializeMe(code); }
  QString GetTitle() const { return store_.GetTitle(); }

  // The list as a template file, empty while the list is empty.
  QByteArray SaveTemplates() const { return store_.SaveTemplates(); }
  // Replaces the list from a template file of the kind and refreshes; a
  // refused file leaves the list and is reported.
  carvelle::Status LoadTemplates(const QByteArray& text, const QString& source = QString());
  // The kind's library file in the data folder; a refused file is set
  // aside and reported by the caller.
  carvelle::Status LoadDataFile();
  carvelle::Status SaveDataFile() const { return store_.SaveDataFile(); }
  // Asks `chooser` for a template file of the kind and loads it
  // (LoadTemplates); a refused file is reported, a cancel or an empty file
  // changes nothing.
  void LoadTemplatesAs(FileChooser::Chooser& chooser);

  // The refresh: hidden while the list is empty, else shown with one row
  // per record and repainted. Selection and scroll position stay.
  void setVisible();
  using QWidget::setVisible;
  // Empties the list: no selection, first row at the top, refreshed.
  void SeqTempReset();

  // Sends the selected record into the target layer (nothing without a
  // shown list and a selected record).
  void SendTemplate();
  // The list's editing; each refreshes as the buttons expect.
  void AddCurrent();
  // "From File..." asks `chooser` for the file.
  void PopMenuLoad(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks,
                   int entry);
  void PopMenuEdit(int entry);

  // Row selection by a press or an arrow key (tests drive these too).
  bool EventMouseDown(int x, int y) override;
  bool EventKeyDown(int key) override;
  // Moves the selection by `step` rows; scrolls by at most one row.
  void Increment(int step);

  // The cell texts: number from 1, name, category; others empty.
  QString CellText(int row, int column) const;
  QString CellCaption(int row, int column) const override { return CellText(row, column); }

  QImage RowPicture(int64_t row) const override;
  QSize sizeHint() const override { return QSize(321, 244); }

 signals:
  void RowChanged(int row);

 protected:
  void AfterTopIndex() override { Action(); }
  // The style is set at creation, before the window fills the list.
  void EventOpen() override {}
  void EventMouseDrag(int, int y) override { ThumbDrag(y); }
  void paintEvent(QPaintEvent* event) override;

 private:
  // After a press or key chose `row`: send with Auto Dump, then tell.
  void ValueChanged(int row);

  carvelle::TemplateStore store_;
  const carvelle::CategoryNames& category_names_;
  ProgramRecord& edit_;
};
