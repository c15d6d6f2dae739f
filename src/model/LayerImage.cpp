/*
 * Keeps one layer as a block that is either empty or exactly kLayerSize bytes, so the readers need
 * to test only for emptiness before they index into it.
 */
#include "model/LayerImage.h"

#include "format/ProgramFormat.h"
#include "model/CategoryNames.h"

using carvelle::kLayerSize;

bool LayerImage::SetData(const QByteArray& block) {
  if (block.size() < kLayerSize) return false;
  data_ = block.left(kLayerSize);
  // left() may share the caller's buffer; this gives the record its own.
  data_.detach();
  return true;
}

QByteArray LayerImage::Data() const {
  QByteArray copy = data_;
  copy.detach();
  return copy;
}

QString LayerImage::Name() const {
  if (!HasData()) return QString();
  return QString::fromLatin1(data_.constData() + carvelle::kNameOffset, carvelle::kNameLength);
}

int LayerImage::Cat() const {
  if (!HasData()) return 0;
  return static_cast<uint8_t>(data_[carvelle::kCategoryByte]);
}

QString LayerImage::Category(const carvelle::CategoryNames& names) const {
  return names.Name(Cat());
}
