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

// The same with a write failure put in its way: in the child every
// write(2) of `from_bytes` or more at once fails with `error` (ENOSPC for
// a disk that fills), smaller ones go through. Linux on x86-64 only; the
// child fails ("child failed") where the filter cannot be installed.
QString RunWithFailingWrites(int error, uint32_t from_bytes, const std::function<QString()>& body);

}  // namespace carvelle_test
