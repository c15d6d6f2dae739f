#include "services/Session.h"

#include "midi/EditBufferSends.h"
#include "model/EditorMemory.h"

namespace carvelle {

Session::Session(const ResourceFiles::BuiltInData& built_in)
    : previous_edit_buffer_(EditorMemory::State().EVL_EDIT.Changes()),
      previous_built_in_(ResourceFiles::UseBuiltInData(built_in)) {
  EditorMemory::State().EVL_EDIT.SetChanges(&edit_buffer_);
  SendEditBufferChanges(edit_buffer_);
}

Session::~Session() {
  EditorMemory::State().EVL_EDIT.SetChanges(previous_edit_buffer_);
  ResourceFiles::UseBuiltInData(previous_built_in_);
}

}  // namespace carvelle
