#pragma once

#include <QByteArray>
#include <QString>

namespace carvelle {
class CategoryNames;
}

// The image of one layer of a program: 2048 bytes in layer-A numbering
// (byte n = parameter n of the layer it came from; a layer-B image is
// program bytes 2048..4095 moved down by 2048). It is the layer clipboard
// (EditBuffer::layer_clipboard) and the unit of the template libraries.
// A new record holds no data until its first accepted SetData.
// Intentionally copyable (a value).
class LayerImage {
 public:
  // Takes the first 2048 bytes of `block`. Returns false and keeps what the
  // record had when the block holds fewer than 2048 bytes.
  bool SetData(const QByteArray& block);

  // A copy of the 2048 bytes, or an empty block while no data was set.
  QByteArray Data() const;

  bool HasData() const { return !data_.isEmpty(); }

  // Bytes 418..437 as stored (20 characters, blanks included); empty while
  // no data was set.
  QString Name() const;

  // Byte 413, the category number; 0 while no data was set.
  int Cat() const;

  // The category's name among `names`; empty for a number without a name.
  QString Category(const carvelle::CategoryNames& names) const;

 private:
  QByteArray data_;
};
