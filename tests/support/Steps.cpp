/*
 * Builds small Step records for user actions and plays them on a window one after the other. The
 * builders only fill in data and touch no widget; RunStep does the work later and looks controls
 * up by name at that moment. Key, Type and Paste steps name no control and go to whatever has the
 * focus, so a step that sets the focus has to come first unless it is already in place.
 */
#include "Steps.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWheelEvent>

namespace {

Step Make(Step::Kind kind, const QString& control, const QString& text = {}) {
    Step step;
    step.kind = kind;
    step.control = control;
    step.text = text;
    return step;
}

} // namespace

Step Click(const QString& control, Qt::MouseButton button) {
    Step step = Make(Step::Kind::Click, control);
    step.button = button;
    return step;
}
Step Type(const QString& characters) {
    return Make(Step::Kind::Type, {}, characters);
}
Step Paste(const QString& clipboardText) {
    return Make(Step::Kind::Paste, {}, clipboardText);
}
Step Key(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    Step step = Make(Step::Kind::Key, {}, text);
    step.key = qtKey;
    step.modifiers = modifiers;
    return step;
}
// Takes a capital letter. 'V' has offset 21, which gives Key_V and the control character 22, the
// "\x16" a keyboard sends; 'A' gives character 1.
Step Ctrl(char letter) {
    const int offset = letter - 'A';
    return Key(Qt::Key_A + offset, QString(QChar(offset + 1)), Qt::ControlModifier);
}
Step Tab() {
    return Key(Qt::Key_Tab, QStringLiteral("\t"));
}
// Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
Step Backtab() {
    return Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
}
Step SelectAll() {
    return Ctrl('A');
}
Step Backspace() {
    return Key(Qt::Key_Backspace, QStringLiteral("\b"));
}
Step Del() {
    return Key(Qt::Key_Delete, QStringLiteral("\x7f"));
}
Step Enter() {
    return Key(Qt::Key_Return, QStringLiteral("\r"));
}

namespace {

Step OnSpinButton(Step::Kind kind, const QString& spin, SpinButton button) {
    Step step = Make(kind, spin);
    step.spinButton = button;
    return step;
}

// The Qt key that types `c`: Key_A..Key_Z for ASCII letters of either case;
// any other character, digits included, has its Unicode value as key code.
int KeyFor(QChar c) {
    // 'f' becomes Key_A + 5, which is Key_F, while '7' falls through to 0x37, which is Key_7. The
    // limit of 128 keeps accented letters out of the A to Z arithmetic.
    if (c.isLetter() && c.unicode() < 128) {
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    }
    return c.unicode();
}

template <class T> T* Control(QWidget* window, const QString& name) {
    auto* control = FindControl<T>(window, name);
    // A wrong name ends the test program here rather than at a null pointer later.
    QTEST_ASSERT(control != nullptr);
    return control;
}

// Goes straight to the control, so neither the pointer's place nor the focus matters. sendEvent
// returns only after the event is handled, so the event can live on the stack.
void SendWheel(QWidget* control, int angleDelta) {
    const QPointF at = QRectF(control->rect()).center();
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
}

} // namespace

Step SpinPress(const QString& spin, SpinButton button) {
    return OnSpinButton(Step::Kind::SpinPress, spin, button);
}
Step SpinRelease(const QString& spin, SpinButton button) {
    return OnSpinButton(Step::Kind::SpinRelease, spin, button);
}
Step SpinClick(const QString& spin, SpinButton button) {
    return OnSpinButton(Step::Kind::SpinClick, spin, button);
}
Step Wheel(const QString& control, int angleDelta) {
    Step step = Make(Step::Kind::Wheel, control);
    // The key field carries the wheel angle for this kind; RunStep hands it on to SendWheel.
    step.key = angleDelta;
    return step;
}

void RunSteps(QWidget* window, const Steps& steps) {
    for (const Step& step : steps) {
        RunStep(window, step);
    }
}

void RunStep(QWidget* window, const Step& step) {
    switch (step.kind) {
    case Step::Kind::Click: {
        // Aims at the centre of the edit area, not of the whole control, which in a spin box
        // includes the buttons.
        QWidget* area = TextAreaOf(Control<QWidget>(window, step.control));
        ClickAt(area, area->rect().center(), step.button);
        break;
    }
    case Step::Kind::Key:
        SendKey(window, step.key, step.text, step.modifiers);
        break;
    case Step::Kind::Type:
        // 'A' and 'a' share a key code and differ in text and Shift; characters that are not
        // capitals go without a modifier.
        for (QChar c : step.text) {
            SendKey(window, KeyFor(c), QString(c),
                    c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
        break;
    case Step::Kind::Paste:
        // The text stays on the clipboard after the step, so a later Ctrl+V pastes it again.
        QGuiApplication::clipboard()->setText(step.text);
        RunStep(window, Ctrl('V'));
        break;
    case Step::Kind::SpinPress:
    case Step::Kind::SpinRelease:
    case Step::Kind::SpinClick: {
        auto* spin = Control<QAbstractSpinBox>(window, step.control);
        const QPoint on = SpinButtonCentre(spin, step.spinButton);
        // A SpinPress skips the release below and a SpinRelease skips this press; a SpinClick does
        // both. After a SpinPress the button is therefore still held while later steps run, until
        // a SpinRelease.
        if (step.kind != Step::Kind::SpinRelease) {
            PressAt(spin, on);
        }
        if (step.kind != Step::Kind::SpinPress) {
            ReleaseAt(spin, on);
        }
        break;
    }
    case Step::Kind::Wheel:
        SendWheel(Control<QWidget>(window, step.control), step.key);
        break;
    }
}
