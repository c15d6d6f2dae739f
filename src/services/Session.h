#pragma once

#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"

namespace carvelle {

// The objects the program makes once when it starts and keeps until it
// ends that are not windows: the edit buffer's announcer, connected to the
// MIDI send path. The program (ApplicationShell) and each test runner make
// one; a Session made while another lives takes over from it and hands the
// program back to it when it goes (Sessions go in the reverse order they
// were made).
//
// It also hands the data-file accessors the built-in data they fall back
// to (ResourceFiles::UseBuiltInData), which the program fills from its
// builders (DefaultResources::BuiltIn).
class Session {
 public:
  explicit Session(const ResourceFiles::BuiltInData& built_in);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Announces the changes of the edit buffer (EditorMemory::EVL_EDIT);
  // the editor's own go to the instrument.
  EditBuffer& edit_buffer() { return edit_buffer_; }

 private:
  EditBuffer edit_buffer_;
  // What was in force before this Session, put back when it goes.
  EditBuffer* previous_edit_buffer_ = nullptr;
  ResourceFiles::BuiltInData previous_built_in_;
};

}  // namespace carvelle
