#pragma once

#include <QString>
#include <functional>

// The windows the group panels open. Each belongs to another window's
// code, which fills its link when it exists; an empty link does nothing.
namespace carvelle::PanelWindowLinks {

struct Links {
  // The rename dialog on the edit buffer: "ED" the program's name and
  // category, "LR" layer B's name.
  std::function<void(const QString& code)> rename;
  // The split-point window, shown at that place on the screen.
  std::function<void(int left, int top)> show_split;
  // The sample window for instrument 1 or 2 of a layer.
  std::function<void(int layer, int instrument)> show_samples;
};

void Set(Links links);
const Links& Get();
// Empties every link (tests).
void Reset();

}  // namespace carvelle::PanelWindowLinks
