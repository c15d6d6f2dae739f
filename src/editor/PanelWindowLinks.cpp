/*
 * Holds one program-wide set of links; Set replaces them all, including those its argument leaves
 * empty.
 */
#include "editor/PanelWindowLinks.h"
#include "model/ModuleState.h"

namespace carvelle::PanelWindowLinks {

namespace {

Links& TheLinks() {
  // Made on first use, so the start-up order of other files does not matter.
  static Links links;
  return links;
}

}  // namespace

void Set(Links links) { TheLinks() = std::move(links); }

const Links& Get() { return TheLinks(); }

void Reset() { TheLinks() = Links{}; }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace carvelle::PanelWindowLinks
