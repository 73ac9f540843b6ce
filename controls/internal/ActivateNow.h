#pragma once
// Makes a window the active one at once, for an edit that arrives while
// another program is active (a drop, a write over the accessibility bus): the
// window system's own activation comes only after a round trip to the window
// manager, and the edit is now.

#include <QWidget>

void ActivateNow(QWidget& window);
