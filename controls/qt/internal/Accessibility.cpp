#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

// Qt 6.4 names a window by its title; Qt 6.11 asks the window system for the
// title, which a window has only once it exists there, and so leaves a form
// nameless until its first show. The caption is the name throughout, unless
// the form has an accessible name of its own.
//
// The form's description is its hint, which a label in the form may show as
// well; such a label is left out of the form's children, so that a screen
// reader reads the hint once, as the window's description.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(child));
    }

private:
    bool ShowsDescription(const QAccessibleInterface& child) const {
        const auto* label = qobject_cast<const QLabel*>(child.object());
        const QString description = widget()->accessibleDescription();
        return label != nullptr && !description.isEmpty() && label->text() == description;
    }

    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child != nullptr && !ShowsDescription(*child)) {
                children.append(child);
            }
        }
        return children;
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
