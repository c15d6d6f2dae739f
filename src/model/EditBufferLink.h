#pragma once

namespace carvelle {

class EditBuffer;

// The edit buffer's announcer as a member of a program record: only the
// record it was set on has it. A copy starts without one and assigning
// another record keeps the one it has, so copies of the edit buffer never
// announce.
class EditBufferLink {
 public:
  EditBufferLink() = default;
  EditBufferLink(const EditBufferLink&) {}
  EditBufferLink& operator=(const EditBufferLink&) { return *this; }
  ~EditBufferLink() = default;

  EditBuffer* get() const { return buffer_; }
  void Set(EditBuffer* buffer) { buffer_ = buffer; }

 private:
  EditBuffer* buffer_ = nullptr;
};

}  // namespace carvelle
