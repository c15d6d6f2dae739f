/*
 * Shows a list of captions as a pop-up menu and translates the choice back to a list index.
 */
#include <QPoint>

#include "model/MenuItem.h"
#include "model/Question.h"
#include "services/CurrentProgram.h"

namespace CurrentProgram {

int PopMenu(const carvelle::Questions& questions, const QStringList& items, int x, int y) {
  carvelle::MenuItem menu;
  for (qsizetype i = 0; i < items.size(); ++i) {
    const QString& text = items[i];
    if (text == QStringLiteral("-")) {
      menu.AddSeparator();
    } else if (!text.isEmpty()) {
      // Tags are the index plus one, leaving 0 free: in {"A", "-", "B"}, "B" gets tag 3 and
      // returns 2.
      menu.AddItem(text, static_cast<int>(i) + 1);
    }
  }
  const int tag = questions.PopUpMenuAt(menu, QPoint(x, y));
  return tag > 0 ? tag - 1 : -1;
}

}  // namespace CurrentProgram
