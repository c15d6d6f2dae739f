#pragma once

#include <QString>
#include <QStringList>

// The names of the files the program writes, shared by their writers and by
// the start-up sweep of what an interrupted save left beside them
// (StartSteps::RemoveSaveLeftovers). A file the program comes to write gets its
// name here, so that the sweep knows it too.
// DO NOT CHANGE a name: the users' stored files carry them.
namespace carvelle::DataFileNames {

// The settings, in the configuration folder (FolderFiles::AppAppPath).
inline constexpr char kIni[] = "zezid.ini";
inline constexpr char kMidiPorts[] = "kvoulmpx.ini";
inline constexpr char kPreferences[] = "carvpf.ini";

// The data, in the data folder (FolderFiles::PreferFolder).
inline constexpr char kUserBanks[] = "zizirar_i_user.dat";
inline constexpr char kFactoryBanks[] = "zizirar_i_factory.dat";
inline constexpr char kAddOnBanks[] = "rozovur__x_add_on.dat";
inline constexpr char kSamples[] = "zizirar_i_smp.dat";
inline constexpr char kBasicProgram[] = "Basic Program";
inline constexpr char kSnapshots[] = "pxsnap.ini";
inline constexpr char kLibrary[] = "proxlib.ini";
inline constexpr char kLibraryBackup[] = "proxlib.ini.bak";
inline constexpr char kPhantomBanks[] = "pxphantombanks.dat";
inline constexpr char kPolySequencerTemplates[] = "pxseqpolylib.ini";
inline constexpr char kArpTemplates[] = "pxarplib.ini";
inline constexpr char kFilterTemplates[] = "pxfltlib.ini";
inline constexpr char kFxTemplates[] = "pxfxlib.ini";
inline constexpr char kLayerTemplates[] = "pxlaylib.ini";
inline constexpr char kInstrumentTemplates[] = "pxinsttemp.ini";
inline constexpr char kGeneticsSettings[] = "soundGen.prfn";
inline constexpr char kMorpherSettings[] = "soundMorph.prfn";
inline constexpr char kPadPreset[] = "soundPad.prfn";

// Every file written into the configuration folder.
inline QStringList SettingsFolderFiles() {
  return {QString::fromLatin1(kIni), QString::fromLatin1(kMidiPorts), QString::fromLatin1(kPreferences)};
}

// Every file written into the data folder.
inline QStringList DataFolderFiles() {
  QStringList names;
  for (const char* name :
       {kUserBanks, kFactoryBanks, kAddOnBanks, kSamples, kBasicProgram, kSnapshots, kLibrary, kLibraryBackup,
        kPhantomBanks, kPolySequencerTemplates, kArpTemplates, kFilterTemplates, kFxTemplates, kLayerTemplates,
        kInstrumentTemplates, kGeneticsSettings, kMorpherSettings, kPadPreset}) {
    names << QString::fromLatin1(name);
  }
  return names;
}

}  // namespace carvelle::DataFileNames
