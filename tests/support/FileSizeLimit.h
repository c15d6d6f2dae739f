#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace carvelle_test {

// Runs `body` in a child process in which no file may grow past
// `limit_bytes` (with SIGXFSZ ignored, a write beyond it fails as it would
// on a full disk) and returns the text `body` returned there. Files the
// child writes stay for the caller to inspect; memory it changes does not.
// Returns "child failed" when the child did not finish normally.
QString RunWithFileSizeLimit(int64_t limit_bytes, const std::function<QString()>& body);

}  // namespace carvelle_test
