#pragma once

#include <QString>

#include "model/Question.h"

// The one seam through which every file dialog of the program opens: what
// asks for a file is handed a Chooser, the session's (Session::file_chooser).
// In the running program its dialogs are the toolkit's modal file dialogs,
// which the ApplicationShell installs; tests install dialogs that answer
// with a chosen path.
namespace FileChooser {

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

// Opens the installed dialogs; with none installed every dialog answers as
// cancelled.
class Chooser {
 public:
  // `default_path` (which must outlive the chooser) is the file last chosen
  // in the program-file dialogs (FileCommands): they start there and
  // remember the new choice. The settings keep it in zezid.ini between runs
  // (it is that file's default path line).
  // `questions` (which must outlive the chooser too) are the session's:
  // what opens a file through the chooser tells through them what became
  // of it (a file refused, a write that failed).
  Chooser(QString& default_path, carvelle::Questions& questions)
      : default_path_(default_path), questions_(questions) {}
  Chooser(const Chooser&) = delete;
  Chooser& operator=(const Chooser&) = delete;

  QString& DefaultPath() { return default_path_; }
  carvelle::Questions& questions() { return questions_; }

  // Installs the dialogs (nullptr removes them). The object must outlive
  // its installation.
  void SetFileDialogs(FileDialogs* dialogs) { dialogs_ = dialogs; }
  QString ChooseOpenFile(const DialogRequest& request);
  QString ChooseSaveFile(const DialogRequest& request);

 private:
  FileDialogs* dialogs_ = nullptr;
  QString& default_path_;
  carvelle::Questions& questions_;
};

}  // namespace FileChooser
