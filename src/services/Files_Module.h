#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Saving and loading whole bodies of data steered by a data kind, and the
// one seam through which every file dialog of the program opens. In the
// running program the dialogs are the toolkit's modal file dialogs; tests
// install dialogs that answer with a chosen path.
namespace Files_Module {

// The data kinds that saving and loading by kind serve.
// DO NOT CHANGE: the menus and windows that call FSave and FLoad pass
// these numbers.
inline constexpr int kAllBanksData = 6;
inline constexpr int kPolySequencerTemplates = 12;
inline constexpr int kUserBanksSysex = 15;
inline constexpr int kArpTemplates = 16;
inline constexpr int kFilterTemplates = 17;
inline constexpr int kLayerTemplates = 18;
inline constexpr int kFxTemplates = 25;
inline constexpr int kInstrumentTemplates = 27;
// FLoad options: the SysEx loads that end in the bank loader, and the
// librarian's SysEx load.
inline constexpr int kOptionToBankLoader = 98;
inline constexpr int kOptionToLibrary = 99;

struct LoadedUpdate {
  // The bytes of the OS update file the OS update window loaded last.
  QByteArray FILEMANData;
};

// This session's loaded update file.
LoadedUpdate& State();

// What a file dialog shows. `start_path` names the file (not the folder)
// the dialog starts at; empty for the toolkit's default.
struct DialogRequest {
  QString title;
  QString filter;  // FileTypes::Filter form
  QString start_path;
  QString suggested_name;
};

// The dialogs. Each shows its dialog modally and returns the chosen file's
// native path, or empty text when the user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual QString ChooseOpenFile(const DialogRequest& request) = 0;
  virtual QString ChooseSaveFile(const DialogRequest& request) = 0;
};
// Installs the dialogs (nullptr removes them: every dialog then answers as
// cancelled). The object must outlive its registration.
void SetFileDialogs(FileDialogs* dialogs);
QString ChooseOpenFile(const DialogRequest& request);
QString ChooseSaveFile(const DialogRequest& request);

// A template window's list as a file: `save` gives the file text (empty
// when the list is empty), `load` replaces the list from a file's text.
struct TemplateGridLink {
  std::function<QByteArray()> save;
  std::function<void(const QByteArray&)> load;
};
// The template windows register their grid for their data kind (12, 16, 17,
// 18, 25, 27); an empty link removes it. A kind without a grid opens no
// dialog.
void SetTemplateGrid(int kind, TemplateGridLink link);
bool HasTemplateGrid(int kind);
QByteArray TemplateGridData(int kind);

// The receiver of the librarian's SysEx load (option 99); empty removes it.
void SetLibrarySysexImport(std::function<void(const QByteArray&)> import);

// Saves the data of `kind` through a save dialog. Nothing opens when the
// kind has no data (an empty template list, a kind without a source).
// `name`, `option` and `text` are not read.
void FSave(int kind, const QString& name = QString(), int option = 0,
            const QString& text = QString());

// Loads a file of `kind` and hands it to the part of the program that takes
// it: kind 6 and kind 15 with option 98 to the bank loader, 15 with option
// 99 to the library, the template kinds to their grid. No dialog opens
// while that receiver is missing. A refused file is reported. `name` and
// `extra` are not read.
void FLoad(int kind, const QString& name = QString(), int option = 0, int extra = 0);

// True when FLoad(kind, option) has a receiver (a menu item enables by it).
bool CanLoad(int kind, int option = 0);

}  // namespace Files_Module
