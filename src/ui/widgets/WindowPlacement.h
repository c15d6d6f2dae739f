#pragma once

class QWidget;

// Where windows open.
namespace WindowPlacement {

// Shows `window` and centres it on the main screen's free area (without menu
// bar and dock); a window larger than that area is placed at its top or
// left edge.
void CenterWithSize(QWidget* window);

}  // namespace WindowPlacement
