/*
 * Holds one layer's bytes as a private copy and reads the name and category out of it at fixed
 * offsets; without data the name is empty and the category 0.
 */
#include "model/VoiceClass.h"

#include "model/CategoryNames.h"
#include "format/ProgramFormat.h"

using carvelle::kLayerSize;

bool VoiceClass::SetData(const QByteArray& block) {
  if (block.size() < kLayerSize) return false;
  data_ = block.left(kLayerSize);
  // left() may share its buffer with `block`, so this forces an own one.
  data_.detach();
  return true;
}

QByteArray VoiceClass::getData() const {
  QByteArray copy = data_;
  copy.detach();
  return copy;
}

QString VoiceClass::Name() const {
  if (!HasData()) return QString();
  return QString::fromLatin1(data_.constData() + carvelle::kNameOffset, carvelle::kNameLength);
}

int VoiceClass::Cat() const {
  if (!HasData()) return 0;
  return static_cast<uint8_t>(data_[carvelle::kCategoryByte]);
}

QString VoiceClass::Category() const { return carvelle::CategoryName(Cat()); }
