#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt 6.4 names a window by its title; Qt 6.11 asks the window system for the
// title, which a window has only once it exists there, and so leaves a form
// nameless until its first show. The caption is the name throughout, unless
// the form has an accessible name of its own.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ControlsAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("native::Form") && object->isWidgetType()) {
        return new FormAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void InstallControlsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ControlsAccessible);
        return true;
    }();
    (void)installed;
}
