/*
 * Skips a save when the file already holds the bytes to be written. A note keeps a fingerprint of
 * the content together with the size and change time the file had on disk; Holds compares all of
 * these with the new content and the file as it is now. WriteChangedParts ties this together: it
 * asks Holds, writes only on a mismatch, then notes the result. The path itself is not kept in the
 * note, so one SavedContent must be used for one file.
 */
#include "files/SavedContent.h"

#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <vector>

#include "files/SafeWrite.h"

namespace carvelle {

namespace {

// Two independent seeds make a 128-bit fingerprint: two different contents
// that pass for the same are not a concern.
constexpr size_t kLowSeed = 0x9E3779B97F4A7C15u;
constexpr size_t kHighSeed = 0xC2B2AE3D27D4EB4Fu;

// The views point into the bytes of `parts`, which must outlive them.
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

// The bytes are taken in blocks of a fixed size, whatever the parts, so
// that a file noted whole when read and asked about in parts when saved
// (or the other way round) gives the same fingerprint.
SavedContent::Fingerprint SavedContent::Of(const QList<QByteArrayView>& parts) {
  // Parts of 40000 and 50000 bytes: the first waits in `block`, 25536 bytes of the second fill it
  // to 65536 for one fold, and the last 24464 are folded at the end. The same 90000 bytes in one
  // piece are also folded as 65536 and 24464.
  constexpr qsizetype kBlock = 64 * 1024;
  Fingerprint fingerprint{kLowSeed, kHighSeed};
  auto fold = [&fingerprint](const char* data, qsizetype size) {
    fingerprint.low = qHashBits(data, static_cast<size_t>(size), fingerprint.low);
    fingerprint.high = qHashBits(data, static_cast<size_t>(size), fingerprint.high);
  };
  std::vector<char> block;  // a block begun by one part and ended by later ones
  for (const QByteArrayView& part : parts) {
    const char* data = part.data();
    qsizetype left = part.size();
    if (!block.empty()) {
      const qsizetype take = std::min(kBlock - static_cast<qsizetype>(block.size()), left);
      block.insert(block.end(), data, data + take);
      data += take;
      left -= take;
      // The part was used up without filling the block, which waits for the next part.
      if (static_cast<qsizetype>(block.size()) < kBlock) continue;
      fold(block.data(), kBlock);
      block.clear();
    }
    for (; left >= kBlock; data += kBlock, left -= kBlock) fold(data, kBlock);
    if (left > 0) {
      if (block.capacity() == 0) block.reserve(static_cast<size_t>(kBlock));
      // The block is empty here, either never begun or just folded and cleared, so nothing is
      // overwritten.
      block.assign(data, data + left);
    }
  }
  if (!block.empty()) fold(block.data(), static_cast<qsizetype>(block.size()));
  return fingerprint;
}

void SavedContent::NoteFingerprint(const QString& path, Fingerprint fingerprint) {
  const QFileInfo file(path);
  // With no file at the path, Unchanged refuses every later question and the content gets written.
  known_ = file.exists();
  fingerprint_ = fingerprint;
  // Taken from the disk, not from the noted bytes: if the two differ, Holds refuses that content.
  size_ = file.size();
  changed_ = file.lastModified();
}

bool SavedContent::Unchanged(const QString& path, qint64 size) const {
  // Compares the sizes first, which settles many cases without asking the file system.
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
  // The order matters for speed: the bytes are hashed only once size and time have matched.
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
  // One print serves both the question and the note, so the bytes are hashed only once.
  const SavedContent::Print print(parts);
  if (saved->Holds(path, print)) return Status::Ok();
  const Status written = WriteParts(path, parts);
  if (written.ok()) {
    // Must follow the write, because Note reads the new file's size and change time.
    saved->Note(path, print);
  } else {
    saved->Forget();
  }
  return written;
}

}  // namespace SafeWrite

}  // namespace carvelle
