/*
 * Keeps the constant table of file types and derives dialog filters and path tests from it.
 * Filter() and Accepts() both take their endings from Extensions(), so a dialog offers the same
 * ones that a path is tested for. The named functions return references into the table by fixed
 * index, and the free Filter() joins the entries of several types into one dialog text.
 */
#include "format/FileTypes.h"

namespace FileTypes {

namespace {

// DO NOT REORDER: the order is the one the types are registered in.
constexpr std::array<FileType, kTypeCount> kTypes = {{
    {"Zizirar I Program", ".phtx_p", "", ""},
    {"Zizirar I Main Settings", ".phtx_m", "", ""},
    {"Zizirar I Program Bank", ".phtx_b", "", ""},
    {"Zizirar I Program Library", ".phtx_l", "", ""},
    {"Raw Sysex Data", ".syx", "", "PE01"},
    {"Zizirar I All Banks Data", ".phtx_2", "", ""},
    {"Zizirar I Poly Sequencer Templates", ".phtx_sqp", "", ""},
    {"Zizirar I Filter Templates", ".phtx_ft", "", ""},
    {"Zizirar I Arp Templates", ".phtx_arp", "", ""},
    {"Zizirar I Layer Templates", ".phtx_lr", "", ""},
    {"Zizirar I Gated Sequencer Templates", ".phtx_sqg", "", ""},
    {"Zizirar I FX Templates", ".phtx_fx", "", ""},
    {"Zizirar I Instrument Templates", ".phtx_ins", "", ""},
    {"Zizirar I Bank Collection", ".phtx_banks", "", ""},
    {"Zizirar I Banks", ".phtx_b;.syx", "", ""},
}};

}  // namespace

// ".phtx_b;.syx" gives two entries; empty parts are skipped, so a stray ";" adds no blank
// extension.
QStringList FileType::Extensions() const {
  return QString::fromLatin1(extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The last row gives "Zizirar I Banks (*.phtx_b *.syx)".
QString FileType::Filter() const {
  QStringList patterns;
  for (const QString& extension : Extensions()) patterns << QLatin1Char('*') + extension;
  return QStringLiteral("%1 (%2)").arg(Name(), patterns.join(QLatin1Char(' ')));
}

// The leading dot is part of the comparison, and the ending must match whole: "a.PHTX_B" passes
// for ".phtx_b", "a.phtx_banks" does not.
bool FileType::Accepts(const QString& path) const {
  for (const QString& extension : Extensions()) {
    if (path.endsWith(extension, Qt::CaseInsensitive)) return true;
  }
  return false;
}

const std::array<FileType, kTypeCount>& All() { return kTypes; }

// These indexes follow the row order of kTypes; a moved row would make them return the wrong type
// without a compile error.
const FileType& SingleProgram() { return kTypes[0]; }
const FileType& MainSettings() { return kTypes[1]; }
const FileType& ProgramBank() { return kTypes[2]; }
const FileType& ProgramLibraryFile() { return kTypes[3]; }
const FileType& RawSysex() { return kTypes[4]; }
const FileType& AllBanksData() { return kTypes[5]; }
const FileType& PolySequencerTemplates() { return kTypes[6]; }
const FileType& FilterTemplates() { return kTypes[7]; }
const FileType& ArpTemplates() { return kTypes[8]; }
const FileType& LayerTemplates() { return kTypes[9]; }
const FileType& GatedSequencerTemplates() { return kTypes[10]; }
const FileType& FxTemplates() { return kTypes[11]; }
const FileType& RozovurXInstrumentTemplates() { return kTypes[12]; }
const FileType& BankCollection() { return kTypes[13]; }
const FileType& RozovurXBanks() { return kTypes[14]; }

// The pointers must not be null; an empty list gives an empty filter.
QString Filter(std::initializer_list<const FileType*> types) {
  QStringList entries;
  for (const FileType* type : types) entries << type->Filter();
  return entries.join(QStringLiteral(";;"));
}

}  // namespace FileTypes
