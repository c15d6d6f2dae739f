#pragma once

class QWidget;

// The window helper of Declaration_Module.
namespace Declaration_Module {

// Shows `window` and centres it on the main screen's free area (without menu
// bar and dock); a window larger than that area is placed at its top or
// left edge.
void CenterWithSize(QWidget* window);

}  // namespace Declaration_Module
