#pragma once

#include <QString>

#include <utility>

namespace carvelle {

// The result of anything that can fail on outside input or on the file
// system (reading, writing or checking a file, a received message, a
// setting): success, or failure with a reason the user can read.
//
//   carvelle::Status status = carvelle::SafeWrite::WriteFile(path, bytes);
//   if (!status.ok()) questions.Tell(status.reason());
//
// A function that also produces data returns a Status and fills an output
// argument only on success; on failure the output is left as it was.
// Intentionally copyable.
class [[nodiscard]] Status {
 public:
  // Success.
  Status() = default;
  static Status Ok() { return Status(); }

  // Failure. The reason is a whole sentence naming what failed and why
  // ("Could not read /x/y.syx: No such file."). A failure always has a
  // reason: an empty one is replaced, so that no caller ever mistakes an
  // empty text for success.
  static Status Error(QString reason) {
    Status status;
    status.failed_ = true;
    status.reason_given_ = !reason.isEmpty();
    status.reason_ = reason.isEmpty() ? QStringLiteral("The operation failed.") : std::move(reason);
    return status;
  }

  bool ok() const { return !failed_; }
  // `if (!carvelle::SafeWrite::WriteFile(...))` reads as before.
  explicit operator bool() const { return ok(); }

  // Empty on success.
  const QString& reason() const { return reason_; }
  // False on success and for a failure built from an empty reason, whose
  // reason() is then only the generic sentence: a caller that knows better
  // what failed (a start or quit step's name) may word it itself.
  bool reason_given() const { return reason_given_; }

  // The same failure with `context` put in front ("Library: " + reason);
  // success stays success.
  Status Prefixed(const QString& context) const {
    return ok() ? *this : Error(context + reason_);
  }

  // For callers that report through a text pointer: stores the reason in
  // *message when this is a failure and message is not null. Returns ok().
  bool Report(QString* message) const {
    if (!ok() && message) *message = reason_;
    return ok();
  }

  friend bool operator==(const Status& a, const Status& b) {
    return a.failed_ == b.failed_ && a.reason_given_ == b.reason_given_ && a.reason_ == b.reason_;
  }

 private:
  bool failed_ = false;
  bool reason_given_ = false;
  QString reason_;
};

}  // namespace carvelle
