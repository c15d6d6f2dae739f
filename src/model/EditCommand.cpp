/*
 * Turns an undo step's command into the text shown for it. The switch names each enumerator and
 * returns from every case, so control passes it only for a value outside the enum.
 */
#include "model/EditCommand.h"

namespace carvelle {

QString EditCommandCaption(EditCommand command) {
  // There is no default label, which lets compilers that check enum switches report a new command
  // without a case here.
  switch (command) {
    case EditCommand::kParameter:
    case EditCommand::kSequencerFunction:
    case EditCommand::kGroupPaste:
    case EditCommand::kTemplate:
      // An empty result tells the caller to supply its own wording, so it must not be taken for a
      // failure.
      return QString();
    case EditCommand::kEnvelope: return QStringLiteral("Envelope");
    case EditCommand::kPadChanges: return QStringLiteral("Pad Changes");
    case EditCommand::kSampleChange: return QStringLiteral("Sample Change");
    case EditCommand::kSampleCategory: return QStringLiteral("Sample Category");
    case EditCommand::kNoteTie: return QStringLiteral("Note Tie");
    case EditCommand::kNoteVelocity: return QStringLiteral("Note Velocity");
    case EditCommand::kTransposeNote: return QStringLiteral("Transpose Note");
    case EditCommand::kChangeNoteTie: return QStringLiteral("Change Note Tie");
    case EditCommand::kDeleteNote: return QStringLiteral("Delete Note");
    case EditCommand::kCreateNote: return QStringLiteral("Create a Note");
    // The menu has always read so; kept letter for letter.
    case EditCommand::kSequencerLength: return QStringLiteral("Sequencer Lenght");
    case EditCommand::kRiffs: return QStringLiteral("riffs");
    // The leading blanks are part of the texts.
    case EditCommand::kPasteLayer: return QStringLiteral(" Import Layer");
    // Named as the Edit menu and the layer library window name the command.
    case EditCommand::kImportLayer: return QStringLiteral("Copy Layer from other Programs");
    // After the menu's "Undo " this gives two blanks before "Program".
    case EditCommand::kRename: return QStringLiteral(" Program rename");
    case EditCommand::kProgramLoad: return QStringLiteral("Program load");
    case EditCommand::kPatchMaker: return QStringLiteral("Patch Maker");
    case EditCommand::kMorph: return QStringLiteral("Morpher");
    case EditCommand::kGenetics: return QStringLiteral("Program Genetics");
  }
  // Reached by a cast such as static_cast<EditCommand>(23), one past kGenetics.
  return QString();
}

}  // namespace carvelle
