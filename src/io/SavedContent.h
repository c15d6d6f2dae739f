#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstddef>
#include <vector>

#include "format/Status.h"

namespace carvelle {

// What one data file holds on the disk as far as the program knows: a
// fingerprint of the bytes it last read from or wrote to the file, and the
// file's size and time of change just after. Its owner keeps one per file,
// so that a save can tell whether it has anything new to write.
class SavedContent {
 private:
  struct Fingerprint {
    size_t low = 0;
    size_t high = 0;
    bool operator==(const Fingerprint&) const = default;
  };

 public:
  // The fingerprint of bytes a save may write, taken once: the save asks
  // Holds with it and, once the bytes are written, notes it.
  class Print {
   public:
    explicit Print(QByteArrayView bytes);
    explicit Print(const QList<QByteArray>& parts);
    bool operator==(const Print&) const = default;

   private:
    friend class SavedContent;
    Print() = default;
    Fingerprint fingerprint_;
    qint64 size_ = 0;
  };

  // A Print taken of bytes as they come, piece after piece (a file read in
  // steps): the same as a Print of all the pieces at once. Pieces whose
  // ends fall on multiples of 64 KiB from the first byte are not copied.
  class PrintInSteps {
   public:
    PrintInSteps();
    void Add(QByteArrayView bytes);
    Print Done();

   private:
    void Fold(const char* data, qsizetype size);

    Fingerprint fingerprint_;
    std::vector<char> block_;  // a block begun by one piece and ended by later ones
    qint64 size_ = 0;
  };

  // `bytes` are now in the file at `path` (just read or written). A file
  // written in parts is noted and asked about in the same parts.
  void Note(const QString& path, QByteArrayView bytes);
  void Note(const QString& path, const QList<QByteArray>& parts);
  void Note(const QString& path, const Print& print);
  // Nothing is known any more: the next save writes.
  void Forget() { known_ = false; }
  // True when the file at `path` holds `bytes` as far as is known: they
  // were noted for it, and the file is still there with the size and time
  // of change it had then (a file changed from outside is written again).
  bool Holds(const QString& path, QByteArrayView bytes) const;
  bool Holds(const QString& path, const QList<QByteArray>& parts) const;
  bool Holds(const QString& path, const Print& print) const;

 private:
  static Fingerprint Of(const QList<QByteArrayView>& parts);
  void NoteFingerprint(const QString& path, Fingerprint fingerprint);
  // The file is still as noted, `size` bytes long; its bytes are not read.
  bool Unchanged(const QString& path, qint64 size) const;

  bool known_ = false;
  Fingerprint fingerprint_;
  qint64 size_ = -1;
  QDateTime changed_;
};

namespace SafeWrite {

// Writes `data` to `path` through the atomic writer unless `saved` says the
// file already holds it; notes what was written. The bytes are read once
// for both. Same contract as
// WriteFile; WriteChangedParts as WriteParts.
Status WriteChanged(const QString& path, const QByteArray& data, SavedContent* saved);
Status WriteChangedParts(const QString& path, const QList<QByteArray>& parts, SavedContent* saved);

}  // namespace SafeWrite

}  // namespace carvelle
