#include "ui/widgets/KeptWindows.h"

#include <cstddef>

namespace carvelle {

void KeptWindows::DestroyAll() {
  // By index: a window going may reach for a slot, which lands at the end.
  for (std::size_t i = slots_.size(); i-- > 0;) Delete(slots_[i].second);
}

QPointer<QObject>& KeptWindows::Slot(const void* key) {
  for (auto& [slot_key, window] : slots_) {
    if (slot_key == key) return window;
  }
  slots_.emplace_back(key, nullptr);
  return slots_.back().second;
}

void KeptWindows::Delete(QPointer<QObject>& slot) {
  QObject* window = slot.data();
  slot.clear();
  delete window;
}

}  // namespace carvelle
