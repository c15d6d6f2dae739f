#pragma once

#include <cstdint>

namespace carvelle {

// The views of the main window's editor area. Each number is also what
// carvpf.ini keeps for the view shown at quit, so none may change; no view
// has the number 5.
enum class EditorView : uint8_t {
  kNone = 0,  // no view shown yet, or none kept
  kBanks = 1,
  kVoice = 2,  // both layers' group panels; where a new window starts
  kMorpher = 3,
  kGenetics = 4,
  kGlobals = 6,
};

// The lowest and highest number a view has.
inline constexpr int64_t kFirstEditorViewNumber = static_cast<int64_t>(EditorView::kNone);
inline constexpr int64_t kLastEditorViewNumber = static_cast<int64_t>(EditorView::kGlobals);

// The view `number` names; kNone for a number no view has.
constexpr EditorView EditorViewOfNumber(int64_t number) {
  switch (number) {
    case static_cast<int64_t>(EditorView::kBanks): return EditorView::kBanks;
    case static_cast<int64_t>(EditorView::kVoice): return EditorView::kVoice;
    case static_cast<int64_t>(EditorView::kMorpher): return EditorView::kMorpher;
    case static_cast<int64_t>(EditorView::kGenetics): return EditorView::kGenetics;
    case static_cast<int64_t>(EditorView::kGlobals): return EditorView::kGlobals;
    default: return EditorView::kNone;
  }
}

constexpr int64_t EditorViewNumber(EditorView view) { return static_cast<int64_t>(view); }

}  // namespace carvelle
