#include "ActivateNow.h"

#include <QApplication>

void ActivateNow(QWidget& window) {
    window.activateWindow();
    // Qt 6.5 deprecates the call for applications in favour of
    // activateWindow(), which only asks; the toolkit's own state is what the
    // focus test reads, and the window manager's answer confirms it later.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
}
