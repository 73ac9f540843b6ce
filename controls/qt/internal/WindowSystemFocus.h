#pragma once

#include <QWidget>

// Whether the window system has its keyboard focus on the window, as opposed
// to the toolkit's own notion, which lags behind a focus that went to another
// program. True where that cannot be asked (not on X).
bool HasWindowSystemFocus(const QWidget& window);
