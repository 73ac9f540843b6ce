/*
 * Works out points in a control's own coordinates, maps them to its top-level window and sends
 * mouse and key events through that window's handle, so that Qt picks the receiving widget itself.
 * TypeText differs: it hands its keys straight to one widget. The window must have been shown
 * first, as it has no handle until its native window exists. The waiting functions run the event
 * loop for a limited time and tell failure by false or nullptr.
 */
#include "Input.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWindow>
#include <algorithm>

namespace {

QPoint InWindow(QWidget* widget, QPoint at) {
    return widget->mapTo(widget->window(), at);
}

QWindow* HandleOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

} // namespace

QLineEdit* SpinEditorOf(const QAbstractSpinBox* spin) {
    // Searches by type because QAbstractSpinBox keeps its line edit as a child and its own
    // accessor for it is protected.
    return spin->findChild<QLineEdit*>();
}

QWidget* TextAreaOf(QWidget* control) {
    if (const auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        return SpinEditorOf(spin);
    }
    return control;
}

// Fills in by hand the option that a spin box builds for painting, then asks the style where the
// button lies. Frame and button symbols are the box's own, as a style may place the buttons by
// them.
QRect SpinButtonRect(const QAbstractSpinBox* spin, SpinButton button) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    // Both directions count as enabled whatever the value is, so the option is the same at the
    // ends of the range.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const auto part = button == SpinButton::Up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
}

QPoint SpinButtonCentre(const QAbstractSpinBox* spin, SpinButton button) {
    return SpinButtonRect(spin, button).center();
}

// A box 60 wide and 24 high gives (55, 36): 5 in from the right edge and 12 below the bottom.
QPoint OffTheSpinButtons(const QAbstractSpinBox* spin) {
    constexpr int kBelow = 12;
    constexpr int kInFromTheRight = 5;
    return {spin->width() - kInFromTheRight, spin->height() + kBelow};
}

// The button stays down until ReleaseAt is called; a hold is a press, some running of the event
// loop and then the release.
void PressAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QTest::mousePress(HandleOf(widget), button, {}, InWindow(widget, at));
}

void MoveTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(HandleOf(widget), InWindow(widget, at));
}

void ReleaseAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QTest::mouseRelease(HandleOf(widget), button, {}, InWindow(widget, at));
}

void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    PressAt(widget, at, button);
    ReleaseAt(widget, at, button);
}

void SendKey(QWidget* window, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    // QTest::Click sends both press and release. No widget is named, so the focus decides who gets
    // the key.
    QTest::sendKeyEvent(QTest::Click, HandleOf(window), static_cast<Qt::Key>(qtKey), text,
                        modifiers);
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // Key_unknown stands for no shortcut or editing key, so the text alone decides what is
        // typed, and the widget gets it even without the focus.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

namespace {

QString WindowName(const QWindow* window) {
    return window == nullptr ? QStringLiteral("none")
                             : QStringLiteral("\"%1\"").arg(window->title());
}

} // namespace

// The activation is asked for once the window is on the screen, so that the
// request cannot race the window manager's own handling of the new window.
// Even so, now and then on a busy machine a window stays inactive after its
// request for the whole patience (seen under openbox, about once in a few
// hundred windows), so the request is repeated each second until the window
// is active.
bool ShowActive(QWidget* window) {
    // With kPatienceMs at 5000 this makes up to five requests, each followed by a wait of up to a
    // second.
    constexpr int kRequestEveryMs = 1000;
    window->show();
    if (!QTest::qWaitForWindowExposed(window, kPatienceMs)) {
        qWarning("FAIL: the window was not exposed within %d ms", kPatienceMs);
        return false;
    }
    for (int waited = 0; waited < kPatienceMs; waited += kRequestEveryMs) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, kRequestEveryMs)) {
            return true;
        }
    }
    qWarning("FAIL: the window was not active within %d ms of asking each %d ms; the active "
             "window was %s",
             kPatienceMs, kRequestEveryMs, qPrintable(WindowName(QGuiApplication::focusWindow())));
    return false;
}

QMenu* WaitForPopupMenu() {
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const bool opened = QTest::qWaitFor(
        [&] { return openMenu() != nullptr && openMenu()->isVisible(); }, kPatienceMs);
    // Asked again here, so a menu that has closed since the wait gives nullptr and not a stale
    // pointer.
    return opened ? openMenu() : nullptr;
}

QAction* PasteActionIn(const QMenu& menu) {
    // Qt's menu texts put the shortcut after a tab, as in "Paste", tab, "Ctrl+V". With the tab in
    // the search the whole shortcut has to match, not just the end of a longer one.
    const QString shortcut =
        u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu.actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text().endsWith(shortcut);
    });
    return paste == actions.end() ? nullptr : *paste;
}

// A focused widget without an object name gives an empty string, which stays distinct from
// "(none)".
QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}
