/*
 * Lets a save leave a file alone when the disk already holds the same bytes. A hash of the
 * content, folded block by block, is remembered with the file's size and time of change; Holds
 * compares those cheap file facts first and the hash last. WriteChangedParts joins the two halves:
 * one hash of the new bytes answers the question before the write and is noted after it. The path
 * is not remembered, so an object must be used for a single file.
 */
#include "io/SavedContent.h"

#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>

#include "io/SafeWrite.h"

namespace carvelle {

namespace {

// Two independent seeds make a 128-bit fingerprint: two different contents
// that pass for the same are not a concern.
constexpr size_t kLowSeed = 0x9E3779B97F4A7C15u;
constexpr size_t kHighSeed = 0xC2B2AE3D27D4EB4Fu;
// The bytes are taken in blocks of a fixed size, whatever the pieces, so
// that a file noted whole when read and asked about in parts when saved
// (or the other way round) gives the same fingerprint.
constexpr qsizetype kBlock = 64 * 1024;

QList<QByteArrayView> Views(const QList<QByteArray>& parts) {
  QList<QByteArrayView> views;
  views.reserve(parts.size());
  for (const QByteArray& part : parts) views.append(part);
  return views;
}

qint64 SizeOf(const QList<QByteArrayView>& parts) {
  qint64 size = 0;
  for (const QByteArrayView& part : parts) size += part.size();
  return size;
}

}  // namespace

SavedContent::PrintInSteps::PrintInSteps() : fingerprint_{kLowSeed, kHighSeed} {}

// Each hash so far is the seed of the next, so the result depends on the order of the blocks and
// on where they are cut.
void SavedContent::PrintInSteps::Fold(const char* data, qsizetype size) {
  fingerprint_.low = qHashBits(data, static_cast<size_t>(size), fingerprint_.low);
  fingerprint_.high = qHashBits(data, static_cast<size_t>(size), fingerprint_.high);
}

// Between calls block_ holds less than one whole block. With two pieces of 40,000 bytes, the first
// waits in block_; the second gives 25,536 bytes to fill it to 65,536, that block is folded, and
// the other 14,464 bytes wait for the next piece or for Done.
void SavedContent::PrintInSteps::Add(QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  size_ += left;
  if (!block_.empty()) {
    const qsizetype take = std::min(kBlock - static_cast<qsizetype>(block_.size()), left);
    block_.insert(block_.end(), data, data + take);
    data += take;
    left -= take;
    if (static_cast<qsizetype>(block_.size()) < kBlock) return;
    Fold(block_.data(), kBlock);
    block_.clear();
  }
  for (; left >= kBlock; data += kBlock, left -= kBlock) Fold(data, kBlock);
  if (left > 0) {
    if (block_.capacity() == 0) block_.reserve(static_cast<size_t>(kBlock));
    block_.assign(data, data + left);
  }
}

// Call it after the last Add: once a short block is folded, later bytes would be cut at other
// places and no longer match the same content hashed in one go.
SavedContent::Print SavedContent::PrintInSteps::Done() {
  if (!block_.empty()) Fold(block_.data(), static_cast<qsizetype>(block_.size()));
  block_.clear();
  Print print;
  print.fingerprint_ = fingerprint_;
  print.size_ = size_;
  return print;
}

SavedContent::Fingerprint SavedContent::Of(const QList<QByteArrayView>& parts) {
  PrintInSteps steps;
  for (const QByteArrayView& part : parts) steps.Add(part);
  return steps.Done().fingerprint_;
}

// Call it once the bytes are on the disk, because size and time come from the file itself. A file
// that is not there leaves known_ false, so Holds answers no.
void SavedContent::NoteFingerprint(const QString& path, Fingerprint fingerprint) {
  const QFileInfo file(path);
  known_ = file.exists();
  fingerprint_ = fingerprint;
  size_ = file.size();
  changed_ = file.lastModified();
}

bool SavedContent::Unchanged(const QString& path, qint64 size) const {
  // A different length settles the question without asking the disk, and spares Holds the hashing
  // of raw bytes.
  if (!known_ || size != size_) return false;
  const QFileInfo file(path);
  return file.exists() && file.size() == size_ && file.lastModified() == changed_;
}

SavedContent::Print::Print(QByteArrayView bytes) : fingerprint_(Of({bytes})), size_(bytes.size()) {}

SavedContent::Print::Print(const QList<QByteArray>& parts) {
  const QList<QByteArrayView> views = Views(parts);
  fingerprint_ = Of(views);
  size_ = SizeOf(views);
}

void SavedContent::Note(const QString& path, QByteArrayView bytes) { NoteFingerprint(path, Of({bytes})); }

void SavedContent::Note(const QString& path, const QList<QByteArray>& parts) {
  NoteFingerprint(path, Of(Views(parts)));
}

void SavedContent::Note(const QString& path, const Print& print) {
  NoteFingerprint(path, print.fingerprint_);
}

bool SavedContent::Holds(const QString& path, QByteArrayView bytes) const {
  return Unchanged(path, bytes.size()) && Of({bytes}) == fingerprint_;
}

bool SavedContent::Holds(const QString& path, const QList<QByteArray>& parts) const {
  const QList<QByteArrayView> views = Views(parts);
  return Unchanged(path, SizeOf(views)) && Of(views) == fingerprint_;
}

bool SavedContent::Holds(const QString& path, const Print& print) const {
  return Unchanged(path, print.size_) && print.fingerprint_ == fingerprint_;
}

namespace SafeWrite {

Status WriteChanged(const QString& path, const QByteArray& data, SavedContent* saved) {
  return WriteChangedParts(path, QList<QByteArray>{data}, saved);
}

Status WriteChangedParts(const QString& path, const QList<QByteArray>& parts, SavedContent* saved) {
  const SavedContent::Print print(parts);
  if (saved->Holds(path, print)) return Status::Ok();
  const Status written = WriteParts(path, parts);
  if (written.ok()) {
    // Noted after the write, since the replaced file has a new time of change.
    saved->Note(path, print);
  } else {
    // After a failure the next call writes, even for content that was noted earlier.
    saved->Forget();
  }
  return written;
}

}  // namespace SafeWrite

}  // namespace carvelle
