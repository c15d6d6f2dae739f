#include "globals/VirMainCont.h"

#include "controls/param/ControlDefinition.h"

void VirMainCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                              int width, int height, int min, int max, int kind,
                              int value_text_kind, int nrpn) {
  ControlDefinition::Define(*this, index, group, caption, left, top, width, height, min, max, kind,
                            value_text_kind, nrpn);
}

void VirMainCont::Reserved(int index, int group, const QString& caption, int min, int max) {
  ControlDefinition::Reserve(*this, index, group, caption, min, max);
}
