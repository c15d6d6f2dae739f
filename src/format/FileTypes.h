#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

// The named file types that every open dialog, save dialog and drop target
// of the editor filters by. They are one constant table, shared by every
// caller for the whole run; each kind of file is read and written by the
// module that owns its format, never here.
//
// DO NOT CHANGE the names or extensions: files saved by earlier versions
// are found by them.
namespace FileTypes {

struct FileType {
  const char* display_name;  // also the type's text form and part of dialog titles
  const char* extensions;    // each with its leading ".", several joined by ";"
  const char* mac_type;      // four-character codes; empty but for one creator
  const char* mac_creator;

  QString Name() const { return QString::fromLatin1(display_name); }
  // ".phtx_p", ... in their written order.
  QStringList Extensions() const;
  // One dialog filter entry: "Zizirar I Program (*.phtx_p)".
  QString Filter() const;
  // True when `path` ends with one of the type's extensions (letter case
  // ignored: file systems that ignore it are common).
  bool Accepts(const QString& path) const;
};

// The fifteen types in the order they are made known to the platform.
inline constexpr int kTypeCount = 15;
const std::array<FileType, kTypeCount>& All();

const FileType& SingleProgram();
const FileType& MainSettings();
const FileType& ProgramBank();
const FileType& ProgramLibraryFile();
const FileType& RawSysex();
const FileType& AllBanksData();
const FileType& PolySequencerTemplates();
const FileType& FilterTemplates();
const FileType& ArpTemplates();
const FileType& LayerTemplates();
const FileType& GatedSequencerTemplates();
const FileType& FxTemplates();
const FileType& RozovurXInstrumentTemplates();
const FileType& BankCollection();
const FileType& RozovurXBanks();

// A dialog filter that offers the given types in the given order, as the
// Qt file dialogs take it ("A (*.a);;B (*.b)").
QString Filter(std::initializer_list<const FileType*> types);

}  // namespace FileTypes
