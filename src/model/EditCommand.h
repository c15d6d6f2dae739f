#pragma once

#include <QString>
#include <cstdint>

namespace carvelle {

// The commands that change the edit buffer as one undo step. Every step of
// the undo history (UndoHistory) is recorded under one of them, before the
// command changes a byte; tests walk all of them, so a new command needs a
// row there.
enum class EditCommand : uint8_t {
  kParameter,          // a parameter control's value
  kEnvelope,           // a point of an envelope graph dragged
  kPadChanges,         // one drag on the X-Y pad
  kSampleChange,       // a sample or sample group picked in the sample browser
  kSampleCategory,     // a sample category picked there
  kNoteTie,            // poly sequencer editor: the tie strip
  kNoteVelocity,       // the velocity lane or its captions
  kTransposeNote,      // a note moved on the note surface
  kChangeNoteTie,      // a note's length dragged
  kDeleteNote,
  kCreateNote,
  kSequencerLength,    // the length scroller
  kSequencerFunction,  // an entry of the sequencer functions list
  kRiffs,              // a riff applied to the chosen tracks
  kPasteLayer,         // Paste Layer from the layer clipboard
  kImportLayer,        // a layer copied from another program
  kGroupPaste,         // a group panel's Paste
  kTemplate,           // a template of any kind sent to a layer
  kRename,             // the edit buffer renamed (and its category set)
  kProgramLoad,        // a program file loaded into the edit buffer
  kPatchMaker,         // a layer or group taken in the Patch Maker
  kMorph,              // a morph step sent from the morpher
  kGenetics,           // a parent or offspring sent from the genetics view
};
inline constexpr int kEditCommandCount = static_cast<int>(EditCommand::kGenetics) + 1;

// The description of the command's undo step, as the Edit menu shows it
// after "Undo " and "Redo ". Empty for the commands whose caller words it
// (kParameter: the parameter's caption; kSequencerFunction: the entry;
// kGroupPaste: the group; kTemplate: the template kind's text).
QString EditCommandCaption(EditCommand command);

}  // namespace carvelle
