// Every window and view of the running program, at its first size and at
// the smallest size it allows: each text the window shows fits the
// rectangle it is drawn in, and no two texts of one parent overlap. At the
// first size no text is cut off by the window or by a widget around it.
// Plain widgets are measured with the font metrics of their own font; the
// self-painted lists answer the texts they draw and their boxes. The same
// table shows that every window opens over the main window and reopens
// where the user left it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "model/DebugText.h"
#include "io/EditorPreferences.h"
#include "model/EditBuffer.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/banks/OsUpdateWindows.h"
#include "ui/banks/StagedBanksWindow.h"
#include "ui/banks/WriteWindow.h"
#include "ui/diagnostics/DebugLogWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/diagnostics/EditBufferDebugWindow.h"
#include "ui/diagnostics/NrpnLogWindow.h"
#include "ui/diagnostics/SequencerDebugWindow.h"
#include "ui/globals/GlobalSetupHelpWindow.h"
#include "ui/globals/SampleSelectWindow.h"
#include "ui/keyboard/SplitPointWindow.h"
#include "ui/midi/MidiPortList.h"
#include "ui/widgets/CategoryBox.h"
#include "ui/widgets/ProgramListBox.h"
#include "ui/widgets/StoredProgramList.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

// One text and where it stands, in its window's coordinates.
struct Text {
  QString where;   // object path and text, for the report
  QString text;
  QRectF box;      // the rectangle it is given
  QRectF drawn;    // the rectangle its line takes
  QRectF ink;      // the rectangle its letters cover, for overlaps
  const QWidget* parent = nullptr;  // texts of one parent must not overlap
  const QWidget* owner = nullptr;   // the widget that draws it
};

constexpr double kSlack = 1.0;  // rounding of widget sides

QString Path(const QWidget* widget) {
  QString path = QString::fromLatin1(widget->metaObject()->className());
  if (!widget->objectName().isEmpty()) path += QLatin1Char('#') + widget->objectName();
  return path;
}

QRectF ToWindow(const QWidget* widget, const QRectF& rect, const QWidget* window) {
  return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

// The rectangle a text of `size` takes in `box` at `alignment`.
QRectF Aligned(QSizeF size, const QRectF& box, Qt::Alignment alignment, Qt::LayoutDirection direction) {
  return QStyle::alignedRect(direction, alignment, size.toSize(), box.toAlignedRect());
}

void AddWidgetText(const QWidget* w, const QString& text, const QRectF& box, const QRectF& drawn,
                   const QWidget* window, std::vector<Text>& out) {
  if (text.trimmed().isEmpty()) return;
  const QRectF drawn_in_window = ToWindow(w, drawn, window);
  out.push_back({Path(w) + " \"" + text + "\"", text, ToWindow(w, box, window), drawn_in_window, drawn_in_window,
                 w->parentWidget(), w});
}

void AddDrawnTexts(const QWidget* w, const carvelle::DrawnTexts& texts, const QWidget* window,
                   std::vector<Text>& out) {
  for (const carvelle::DrawnText& t : texts) {
    if (t.text.trimmed().isEmpty()) continue;
    // Trailing blanks (names are padded) show nothing.
    QString shown = t.text;
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    const QFontMetricsF metrics(t.font);
    QRectF drawn;
    if (t.flags != 0) {
      drawn = metrics.boundingRect(t.box, t.flags, shown);
    } else {
      drawn = QRectF(t.baseline.x(), t.baseline.y() - metrics.ascent(), metrics.horizontalAdvance(shown),
                     metrics.ascent() + metrics.descent());
    }
    // Texts one control draws are each other's siblings: the control is
    // their parent.
    const QRectF ink =
        t.flags != 0 ? drawn : metrics.tightBoundingRect(shown).translated(t.baseline);
    out.push_back({Path(w) + " draws \"" + t.text + "\"", t.text, ToWindow(w, t.box, window),
                   ToWindow(w, drawn, window), ToWindow(w, ink, window), w, w});
  }
}

void CollectLabel(const QLabel* label, const QWidget* window, std::vector<Text>& out) {
  if (label->text().isEmpty()) return;
  const int inset = label->margin() + std::max(label->indent(), 0);
  const QRectF box = QRectF(label->contentsRect()).adjusted(inset, inset, -inset, -inset);
  QSizeF size;
  QString plain = label->text();
  if (label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(label->font());
    doc.setHtml(label->text());
    if (label->wordWrap()) doc.setTextWidth(box.width());
    size = QSizeF(label->wordWrap() ? doc.idealWidth() : doc.size().width(), doc.size().height());
    plain = doc.toPlainText();
  } else {
    int flags = Qt::TextShowMnemonic;
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    size = label->fontMetrics().boundingRect(box.toAlignedRect(), flags, label->text()).size();
  }
  AddWidgetText(label, plain, box, Aligned(size, box, label->alignment(), label->layoutDirection()), window, out);
}

void CollectButton(const QAbstractButton* button, const QWidget* window, std::vector<Text>& out) {
  if (button->text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  Qt::Alignment alignment = Qt::AlignCenter;
  if (qobject_cast<const QCheckBox*>(button)) {
    element = QStyle::SE_CheckBoxContents;
    alignment = Qt::AlignLeft | Qt::AlignVCenter;
  } else if (qobject_cast<const QRadioButton*>(button)) {
    element = QStyle::SE_RadioButtonContents;
    alignment = Qt::AlignLeft | Qt::AlignVCenter;
  } else if (!qobject_cast<const QPushButton*>(button)) {
    return;  // tool buttons show their icons
  }
  QRectF box = button->style()->subElementRect(element, &option, button);
  if (element == QStyle::SE_PushButtonContents) {
    // The frame's sides may hold the letters' descent; the text needs the
    // width inside the frame and the button's height.
    box.setTop(0);
    box.setHeight(button->height());
  }
  QSizeF size = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  if (!button->icon().isNull()) size.rwidth() += button->iconSize().width() + 4;
  AddWidgetText(button, button->text(), box, Aligned(size, box, alignment, button->layoutDirection()), window,
                out);
}

void CollectGroupBox(const QGroupBox* group, const QWidget* window, std::vector<Text>& out) {
  if (group->title().isEmpty()) return;
  const QSizeF size = group->fontMetrics().size(Qt::TextShowMnemonic, group->title());
  const QRectF box = group->rect();
  const QRectF drawn(box.left() + (group->alignment().testFlag(Qt::AlignHCenter) ? (box.width() - size.width()) / 2 : 8),
                     0, size.width(), size.height());
  AddWidgetText(group, group->title(), box, drawn, window, out);
}

void CollectComboBox(const QComboBox* combo, const QWidget* window, std::vector<Text>& out) {
  if (combo->currentText().isEmpty()) return;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.currentText = combo->currentText();
  const QRectF box =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  const QSizeF size(combo->fontMetrics().horizontalAdvance(combo->currentText()), combo->fontMetrics().height());
  AddWidgetText(combo, combo->currentText(), box, Aligned(size, box, Qt::AlignLeft | Qt::AlignVCenter,
                                                           combo->layoutDirection()), window, out);
}

// The cells of an item view that hold plain texts: each cell's text fits
// the cell less the delegate's margins.
void CollectItemView(const QAbstractItemView* view, const QWidget* window, std::vector<Text>& out) {
  const QAbstractItemModel* model = view->model();
  if (model == nullptr) return;
  const QWidget* viewport = view->viewport();
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex index = model->index(row, column);
      const QString text = model->data(index, Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      const QRect cell = view->visualRect(index);
      if (!cell.intersects(viewport->rect())) continue;
      const QRectF box = QRectF(cell).adjusted(margin, 0, -margin, 0);
      const QSizeF size(view->fontMetrics().horizontalAdvance(text), view->fontMetrics().height());
      const QRectF drawn = Aligned(size, box, Qt::AlignLeft | Qt::AlignVCenter, view->layoutDirection());
      out.push_back({Path(view) + " cell \"" + text + "\"", text, ToWindow(viewport, box, window),
                     ToWindow(viewport, drawn, window), ToWindow(viewport, drawn, window), view, view});
    }
  }
}

// Every text of `window` that shows.
std::vector<Text> CollectTexts(QWidget* window) {
  std::vector<Text> out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (const QWidget* w : widgets) {
    if (w != window && (!w->isVisibleTo(window) || w->isWindow())) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      CollectLabel(label, window, out);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      CollectButton(button, window, out);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
      CollectGroupBox(group, window, out);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      CollectComboBox(combo, window, out);
    } else if (const auto* ports = qobject_cast<const MidiPortList*>(w)) {
      AddDrawnTexts(w, ports->VisibleTexts(), window, out);
    } else if (const auto* programs = qobject_cast<const carvelle::ProgramListBox*>(w)) {
      AddDrawnTexts(w, programs->VisibleTexts(), window, out);
    } else if (const auto* box = dynamic_cast<const CategoryBox*>(w)) {
      AddDrawnTexts(w, box->Texts(), window, out);
    } else if (const auto* bank = dynamic_cast<const StoredProgramList*>(w)) {
      AddDrawnTexts(w, bank->VisibleTexts(), window, out);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
      CollectItemView(view, window, out);
    }
  }
  return out;
}

// The problems of `texts`: a text wider or taller than its box or drawn
// past it, two texts of one parent overlapping, and (when `whole`) a text
// cut off by a widget around it or the window.
QStringList Problems(const std::vector<Text>& texts, const QWidget* window, bool whole) {
  QStringList problems;
  for (const Text& t : texts) {
    const QRectF grown = t.box.adjusted(-kSlack, -kSlack, kSlack, kSlack);
    if (!grown.contains(t.drawn)) {
      problems << QStringLiteral("%1: needs %2x%3 at (%4,%5), has %6x%7 at (%8,%9)")
                      .arg(t.where)
                      .arg(t.drawn.width(), 0, 'f', 1)
                      .arg(t.drawn.height(), 0, 'f', 1)
                      .arg(t.drawn.x(), 0, 'f', 1)
                      .arg(t.drawn.y(), 0, 'f', 1)
                      .arg(t.box.width(), 0, 'f', 1)
                      .arg(t.box.height(), 0, 'f', 1)
                      .arg(t.box.x(), 0, 'f', 1)
                      .arg(t.box.y(), 0, 'f', 1);
    }
    if (!whole) continue;
    // Each widget around the text clips it, up to the window or the
    // viewport of a scrolling area (whose content scrolls into view).
    for (const QWidget* around = t.owner; around != nullptr && around != window->parentWidget();
         around = around->parentWidget()) {
      if (around != t.owner && around->parentWidget() &&
          qobject_cast<const QAbstractScrollArea*>(around->parentWidget()) &&
          qobject_cast<const QAbstractScrollArea*>(around->parentWidget())->viewport() == around) {
        break;
      }
      const QRectF clip = ToWindow(around, QRectF(around->rect()), window).adjusted(-kSlack, -kSlack, kSlack, kSlack);
      if (!clip.contains(t.drawn)) {
        problems << t.where + " is cut off by " + Path(around);
        break;
      }
      if (around == window) break;
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].parent != texts[j].parent) continue;
      const QRectF a = texts[i].ink.adjusted(kSlack, kSlack, -kSlack, -kSlack);
      const QRectF b = texts[j].ink.adjusted(kSlack, kSlack, -kSlack, -kSlack);
      if (a.intersects(b)) problems << texts[i].where + " overlaps " + texts[j].where;
    }
  }
  return problems;
}

void SaveShot(QWidget* window, const QString& name) {
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(QDir(folder).filePath(QStringLiteral("texts_%1.png").arg(name)));
}

class EveryWindowTexts;

// A row of the table: the window, how it opens, and whether a text may run
// past the window at its first size.
struct WindowRow {
  const char* name;
  QWidget* (*open)(EveryWindowTexts& test);
  // Why the row fails today and who mends it; the row still runs and
  // reports, but does not fail.
  const char* known_failure = nullptr;
  // The main window's views scroll sideways past its first size, which is
  // set from the screen: only their texts' own boxes and overlaps count.
  bool whole_at_first_size = true;
};

class EveryWindowTexts : public ::testing::TestWithParam<WindowRow> {
 public:
  void SetUp() override {
    main_ = carvelle_test::StartRunningProgram(shell_);
    ASSERT_NE(main_, nullptr);
  }
  // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
  void TearDown() override { carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{}; }

  // The window a menu item opens: the top-level window that shows after it
  // and did not before.
  QWidget* OpenedBy(const char* item) {
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) before.insert(w);
    }
    QAction* action = main_->Menu()->Item(QString::fromLatin1(item));
    if (action == nullptr) return nullptr;
    action->trigger();
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && !before.count(w) && !qobject_cast<QMenu*>(w)) return w;
    }
    return nullptr;
  }
  // The window an item opens, or the main window when it shows a view there.
  QWidget* WindowOrView(const char* item) {
    QWidget* w = OpenedBy(item);
    return w != nullptr ? w : static_cast<QWidget*>(main_);
  }
  QWidget* Page(int page) {
    main_->GroupsChanged(page);
    QCoreApplication::processEvents();
    return main_;
  }
  QWidget* View(carvelle::EditorView view) {
    main_->ShowView(view);
    QCoreApplication::processEvents();
    return main_;
  }
  static QWidget* Shown(QWidget* w) {
    w->show();
    w->raise();
    QCoreApplication::processEvents();
    return w;
  }
  EditorWindow* Main() const { return main_; }

 private:
  carvelle_test::EditBufferRig rig_;
  ApplicationShell shell_{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                          carvelle_test::CurrentWindows()};
  EditorWindow* main_ = nullptr;
};

using T = EveryWindowTexts;
const WindowRow kRows[] = {
    {"voice page 1", [](T& t) { return t.Page(0); }, nullptr, false},
    {"voice page 2", [](T& t) { return t.Page(1); }, nullptr, false},
    {"voice page 3", [](T& t) { return t.Page(2); }, nullptr, false},
    {"voice page 4", [](T& t) { return t.Page(3); }, nullptr, false},
    {"voice page 5", [](T& t) { return t.Page(4); }, nullptr, false},
    {"voice page 6", [](T& t) { return t.Page(5); }, nullptr, false},
    {"voice page 7", [](T& t) { return t.Page(6); }, nullptr, false},
    {"voice page 8", [](T& t) { return t.Page(7); }, nullptr, false},
    {"voice page 9", [](T& t) { return t.Page(8); }, nullptr, false},
    {"bank view", [](T& t) { return t.View(carvelle::EditorView::kBanks); }, nullptr, false},
    {"global view", [](T& t) { return t.View(carvelle::EditorView::kGlobals); }, nullptr, false},
    {"morpher", [](T& t) { return t.WindowOrView("OptionsMorpher"); }, nullptr, false},
    {"genetics", [](T& t) { return t.WindowOrView("OptionsProgramGenetics"); }, nullptr, false},
    {"bank manager", [](T& t) { return t.OpenedBy("FileBankManagerLibrarian"); }},
    {"phantom banks", [](T& t) { return t.WindowOrView("FilePhantomBanks"); }},
    {"bank loader",
     [](T&) {
       return T::Shown(&StagedBanksWindow::Get(
           carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
           carvelle_test::CurrentSession().file_chooser(),
           carvelle_test::CurrentSession().bank_loader(),
           carvelle_test::CurrentSession().bank_signals(),
           carvelle_test::CurrentSession().staging(), carvelle_test::CurrentSession().library(),
           carvelle_test::CurrentSession().transmit(), carvelle_test::CurrentSession().questions(),
           carvelle_test::CurrentSession().edit_buffer()));
     }},
    {"program bank names", [](T& t) { return t.OpenedBy("FileProgramBankNames"); }},
    {"search", [](T& t) { return t.OpenedBy("EditSearch"); }},
    {"preferences", [](T& t) { return t.OpenedBy("FilePreferences"); }},
    {"MIDI setup", [](T& t) { return t.OpenedBy("meuMIDISet"); }},
    {"help", [](T& t) { return t.OpenedBy("HelpHelpOnLine"); }},
    {"global settings instructions",
     [](T&) {
       return static_cast<QWidget*>(GlobalSetupHelpWindow::Open(carvelle_test::CurrentWindows()));
     }},
    {"snapshots", [](T& t) { return t.OpenedBy("SnapShotViewSnapShots"); }},
    {"virtual piano", [](T& t) { return t.OpenedBy("OptionsVPiano"); }},
    {"split",
     [](T&) {
       SplitPointWindow::OpenAt(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                                carvelle_test::CurrentSession().edit_buffer(), 100, 100);
       return static_cast<QWidget*>(SplitPointWindow::Existing(carvelle_test::CurrentWindows()));
     }},
    {"samples",
     [](T&) {
       SampleSelectWindow::Open(
           carvelle_test::CurrentControls().drawn(), carvelle_test::CurrentWindows(),
           carvelle_test::SessionMidi(), carvelle_test::CurrentSession().output(),
           carvelle_test::CurrentSession().edit_buffer(), carvelle_test::SessionIo().preferences,
           carvelle_test::CurrentSession().samples(), carvelle_test::CurrentSession().exchange(),
           carvelle_test::CurrentSession().questions(), 0, 0);
       return static_cast<QWidget*>(SampleSelectWindow::Get(
           carvelle_test::CurrentControls().drawn(), carvelle_test::CurrentWindows(),
           carvelle_test::SessionMidi(), carvelle_test::CurrentSession().output(),
           carvelle_test::CurrentSession().edit_buffer(), carvelle_test::SessionIo().preferences,
           carvelle_test::CurrentSession().samples(), carvelle_test::CurrentSession().exchange(),
           carvelle_test::CurrentSession().questions()));
     }},
    {"patch maker", [](T& t) { return t.OpenedBy("SoundGeneratorsPatchMaker"); }},
    {"mouse pad", [](T& t) { return t.OpenedBy("OptionsMousePad"); }},
    {"poly sequencer templates",
     [](T& t) { return t.OpenedBy("TemplatesPolySequencerTemplates"); }},
    {"arp templates", [](T& t) { return t.OpenedBy("FileArpTemplates"); }},
    {"filter templates", [](T& t) { return t.OpenedBy("FileFilterTemplates"); }},
    {"layer templates", [](T& t) { return t.OpenedBy("TemplatesLayerTempl"); }},
    {"effect templates", [](T& t) { return t.OpenedBy("TemplatesEffectTemplates"); }},
    {"instrument templates", [](T& t) { return t.OpenedBy("TemplatesInstrumentTemplates"); }},
    {"layer library", [](T& t) { return t.OpenedBy("TemplatesLayerTemplates"); }},
    {"sequencer A", [](T& t) { return t.OpenedBy("ParametersSequencerA"); }},
    {"receive bank", [](T& t) { return t.OpenedBy("ReceiveBankProgramBankU1"); }},
    {"write",
     [](T&) {
       return T::Shown(&WriteWindow::Get(
           carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
           carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
           carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
           carvelle_test::CurrentSession().phantoms(), carvelle_test::CurrentSession().questions(),
           carvelle_test::CurrentSession().library().category_names));
     }},
    {"OS update",
     [](T&) {
       return T::Shown(&OsUpdateFileWindow::Get(
           carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
           carvelle_test::CurrentSession().output(), carvelle_test::CurrentSession().file_chooser(),
           carvelle_test::CurrentSession().spool_pace()));
     }},
    {"about", [](T& t) { return t.WindowOrView("AppleAbout"); }, nullptr, false},
    {"debug log",
     [](T&) {
       return static_cast<QWidget*>(
           &DebugLogWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi()));
     }},
    {"NRPN monitor",
     [](T&) {
       return static_cast<QWidget*>(&NrpnLogWindow::Get(
           carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
           carvelle_test::CurrentControls().settings(), carvelle_test::SessionMidi()));
     }},
    {"dump comparison",
     [](T&) {
       return static_cast<QWidget*>(&DumpCompareWindow::Get(carvelle_test::CurrentWindows()));
     }},
    {"sequencer bytes",
     [](T&) {
       return T::Shown(&EditBufferDebugWindow::Get(carvelle_test::CurrentWindows(),
                                                   carvelle_test::CurrentSession().parameters(),
                                                   carvelle_test::SessionMidi()));
     }},
    // As the menu opens it: the cells show the edit buffer's sequencer.
    {"step editor",
     [](T&) {
       SequencerDebugWindow& editor = SequencerDebugWindow::Get(
           carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
           carvelle_test::CurrentSession().edit_buffer());
       editor.Popolate();
       return T::Shown(&editor);
     },
     nullptr, true},
    // Every note cell at the widest note name, "C#10" (note 121).
    {"step editor at its widest notes",
     [](T&) {
       namespace text = carvelle::DebugText;
       for (int track = 0; track < text::kSeqTracks; ++track) {
         for (int step = 0; step < text::kSeqSteps; ++step) {
           carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
               text::SeqNoteByte(track, step))] = 121;
         }
       }
       SequencerDebugWindow& editor = SequencerDebugWindow::Get(
           carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
           carvelle_test::CurrentSession().edit_buffer());
       editor.Popolate();
       return T::Shown(&editor);
     },
     nullptr, true},
};

TEST_P(EveryWindowTexts, FitTheirBoxesWithoutOverlapAtFirstAndSmallestSize) {
  const WindowRow& row = GetParam();
  QWidget* window = row.open(*this);
  ASSERT_NE(window, nullptr) << row.name << ": opened no window";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QSize first = window->size();
  QStringList problems = Problems(CollectTexts(window), window, row.whole_at_first_size);
  SaveShot(window, QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_')));
  const QSize smallest = window->minimumSize().isEmpty() ? window->minimumSizeHint() : window->minimumSize();
  if (smallest.isValid() && !smallest.isEmpty() && smallest != first) {
    window->resize(smallest);
    QCoreApplication::processEvents();
    for (const QString& p : Problems(CollectTexts(window), window, false)) problems << "smallest size: " + p;
    window->resize(first);
    QCoreApplication::processEvents();
  }
  if (row.known_failure != nullptr) {
    if (!problems.isEmpty()) {
      std::cout << "[ KNOWN    ] " << row.name << " (" << row.known_failure << "): " << problems.size()
                << " problem(s):\n  " << problems.join(QStringLiteral("\n  ")).toStdString() << "\n";
    }
  } else {
    EXPECT_TRUE(problems.isEmpty()) << row.name << ":\n  " << problems.join(QStringLiteral("\n  ")).toStdString();
  }
  if (window != Main()) window->hide();
}

// Every window but the main window's own views opens over the main window
// (here in a corner of the screen, so that a window centred on the screen,
// or left where the window system puts a window without a place, shows),
// centred on it as far as the screen's edges allow and whole on screen when
// it fits; closed after the user moved it, it reopens there.
TEST_P(EveryWindowTexts, OpenOverTheMainWindowAndReopenWhereTheUserLeftThem) {
  const WindowRow& row = GetParam();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  Main()->setGeometry(screen.right() - 379, screen.bottom() - 279, 380, 280);
  QCoreApplication::processEvents();
  QPointer<QWidget> window = row.open(*this);
  ASSERT_NE(window, nullptr) << row.name << ": opened no window";
  if (window == Main()) GTEST_SKIP() << row.name << " is a view of the main window";
  const QRect frame = window->frameGeometry();
  const QPoint centre = frame.center();
  const QPoint main_centre = Main()->frameGeometry().center();
  // Per axis: whole on screen (a window larger than the screen at its left
  // or top edge), and centred on the main window unless a screen edge
  // stopped it on the way.
  const auto on_screen = [](int low, int high, int screen_low, int screen_high) {
    return high - low > screen_high - screen_low ? low == screen_low : low >= screen_low && high <= screen_high;
  };
  const auto centred = [](int at, int main_at, int low, int high, int screen_low, int screen_high) {
    if (std::abs(at - main_at) <= 1 || high - low > screen_high - screen_low) return true;
    return at < main_at ? high == screen_high : low == screen_low;
  };
  EXPECT_TRUE(on_screen(frame.left(), frame.right(), screen.left(), screen.right()) &&
              on_screen(frame.top(), frame.bottom(), screen.top(), screen.bottom()))
      << row.name << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  EXPECT_TRUE(centred(centre.x(), main_centre.x(), frame.left(), frame.right(), screen.left(), screen.right()) &&
              centred(centre.y(), main_centre.y(), frame.top(), frame.bottom(), screen.top(), screen.bottom()))
      << row.name << " centred at " << centre.x() << "," << centre.y() << ", the main window at "
      << main_centre.x() << "," << main_centre.y();

  // A window without a frame has no title bar to drag it by.
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return;
  const QPoint left_at = screen.topLeft() + QPoint(7, 9);
  window->move(left_at);
  // As the user closes it; a dialog that asks its session first is hidden.
  window->close();
  if (window != nullptr && window->isVisible()) window->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* again = row.open(*this);
  ASSERT_NE(again, nullptr) << row.name << ": did not reopen";
  // Kept on screen: a window made to fit the screen may stick out a little
  // where the user left it.
  const QPoint expected = carvelle::KeptOnScreen(QRect(left_at, frame.size()), screen);
  EXPECT_EQ(again->pos(), expected) << row.name << " reopened at " << again->x() << "," << again->y();
  again->hide();
}

// The free area of a 1366 x 768 screen less a 28-pixel panel, and the frame
// a window manager commonly draws around a window.
const QRect kSmallFreeArea(0, 28, 1366, 740);
constexpr QMargins kCommonFrame(4, 30, 4, 4);

// Where `widget` is cut off on its way up to `window`: the first widget
// around it that does not hold it whole, or an empty text. Content of a
// scrolling area is cut off by nothing: every part of it scrolls into view
// (the content itself must hold it), and the area's viewport is what must
// show whole.
QString CutOffBy(const QWidget* widget, const QWidget* window) {
  QRect rect = widget->rect();
  for (const QWidget* at = widget; at != window;) {
    const QWidget* around = at->parentWidget();
    const auto* area = qobject_cast<const QAbstractScrollArea*>(around->parentWidget());
    if (area != nullptr && area->viewport() == around) {
      rect = around->rect();
      at = around;
      continue;
    }
    rect.translate(at->pos());
    if (!around->rect().adjusted(-1, -1, 1, 1).contains(rect)) return Path(around);
    at = around;
  }
  return QString();
}

// The controls of `window` that show but are cut off, each with the widget
// that cuts it off.
QStringList CutOffControls(QWidget* window) {
  QStringList out;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(window)) continue;
    const QString cut_by = CutOffBy(w, window);
    if (!cut_by.isEmpty()) out << Path(w) + " is cut off by " + cut_by;
  }
  return out;
}

// The size `window` takes on a large screen and on the small one: the main
// window's first size there, any other window's own size made to fit.
QSize SizeOnScreen(QWidget* window, const EditorWindow* main, const QRect& free_area) {
  if (window == main) {
    return EditorPreferences::FirstWindowPlace(free_area, main->FullPageSize(), kCommonFrame).size();
  }
  return carvelle::FittedInto(window->size(), window->minimumSize(), kCommonFrame, free_area);
}

// On a 1366 x 768 screen every window fits the free area, frame and all,
// and every control that shows whole on a large screen can still be brought
// whole into view: it lies inside every widget around it, or in a
// scrolling area's content.
TEST_P(EveryWindowTexts, FitASmallScreenWithEveryControlInReach) {
  const WindowRow& row = GetParam();
  QWidget* window = row.open(*this);
  ASSERT_NE(window, nullptr) << row.name << ": opened no window";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The line the main window shows at its foot while the library loads
  // follows the window's size a tick later; the sizes are held after it.
  for (int i = 0; i < 500 && Main()->findChild<QLabel*>(QStringLiteral("LibraryLoadLine")) != nullptr; ++i) {
    QTest::qWait(10);
  }
  const QRect large_free_area(0, 0, 2560, 1400);
  window->resize(SizeOnScreen(window, Main(), large_free_area));
  QCoreApplication::processEvents();
  const QStringList on_a_large_screen = CutOffControls(window);

  window->resize(SizeOnScreen(window, Main(), kSmallFreeArea));
  QCoreApplication::processEvents();
  const QSize frame = window->size().grownBy(kCommonFrame);
  EXPECT_TRUE(frame.width() <= kSmallFreeArea.width() && frame.height() <= kSmallFreeArea.height())
      << row.name << ": " << window->width() << "x" << window->height() << " with its frame";
  QStringList problems;
  for (const QString& cut : CutOffControls(window)) {
    if (!on_a_large_screen.contains(cut)) problems << cut;
  }
  EXPECT_TRUE(problems.isEmpty()) << row.name << " at " << window->width() << "x" << window->height() << ":\n  "
                                  << problems.join(QStringLiteral("\n  ")).toStdString();
  SaveShot(window, QStringLiteral("small_") + QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_')));
  if (window != Main()) window->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowTexts, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<WindowRow>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
