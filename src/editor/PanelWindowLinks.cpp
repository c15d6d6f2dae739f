#include "editor/PanelWindowLinks.h"

namespace carvelle::PanelWindowLinks {

namespace {

Links& TheLinks() {
  static Links links;
  return links;
}

}  // namespace

void Set(Links links) { TheLinks() = std::move(links); }

const Links& Get() { return TheLinks(); }

void Reset() { TheLinks() = Links{}; }

}  // namespace carvelle::PanelWindowLinks
