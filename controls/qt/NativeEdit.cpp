#include "NativeEdit.h"

#include "internal/ActivateNow.h"
#include "internal/ArrivingText.h"
#include "internal/KeyEvents.h"
#include "internal/LineText.h"
#include "internal/TypedText.h"
#include "internal/Win1252Text.h"
#include "internal/WindowSystemFocus.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <limits>
#include <utility>

namespace {

QString FirstLineOf(QStringView text) {
    return QStringOf(FirstLine(Utf16Of(text)));
}

} // namespace

namespace native {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit cuts every text at 32767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Typing, pasting and dropping bring no line break; assistive
        // technology writes through QLineEdit::setText, which keeps them, and
        // only the field's whole text after the write tells what it wrote.
        // The field keeps that text's first line, which comes back here as
        // the change: a text set whole goes in as a paste would, and of one
        // inserted with a break, what follows the break is dropped.
        if (!writing_ && HasLineBreak(Utf16Of(text))) {
            setText(FirstLineOf(text));
            return;
        }
        if (!realChange_(text)) {
            return;
        }
        if (!writing_) {
            TakeFocusForEdit();
        }
        emit OnChange(this);
    });
}

std::string Edit::Text() const {
    return LineText(*this);
}

void Edit::SetText(const std::string& text) {
    writing_ = true;
    const bool written = WriteLineText(*this, text);
    writing_ = false;
    if (written) {
        setCursorPosition(0);
    }
}

// The window is built with its texts set before it shows; only a change to a
// field on the screen can be the user's.
void Edit::TakeFocusForEdit(std::uint32_t userTime) {
    if (!isVisible()) {
        return;
    }
    focusForEdit_ = true;
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
    // A window that lost the window system's focus a moment ago still counts
    // as active for the toolkit, and the field takes the focus without the
    // window manager being asked: after a user's action in another program,
    // the window system's focus decides.
    if (!hasFocus() || (userTime != 0 && !HasWindowSystemFocus(*window()))) {
        ActivateNow(*window(), userTime);
    }
    focusForEdit_ = false;
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool select = focusSelection_.SelectOnArrival(*event) && !focusForEdit_;
    if (select) {
        selectAll();
    }
    selectedByMiddlePress_ = select && event->reason() == Qt::MouseFocusReason &&
                             QGuiApplication::mouseButtons().testFlag(Qt::MiddleButton);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    focusSelection_.FocusLeft(*event);
    QLineEdit::focusOutEvent(event);
}

QString Edit::Typed(const QString& text) const {
    return charCase_ == ecUpperCase ? QStringOf(UpperCaseTyped(Utf16Of(text))) : text;
}

// A clipboard text of one line goes in by Qt's own paste; of more lines, only
// its first line goes in, in place of the selection. True in that case.
bool Edit::PastedFirstLineOfLines(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    const QString firstLine = FirstLineOf(clip);
    if (firstLine.size() == clip.size()) {
        return false;
    }
    insert(firstLine);
    return true;
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the selection where X11 has one.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        if (PastedFirstLineOfLines(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    }
    QKeyEvent typed = WithText(*event, Typed(event->text()));
    QLineEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    ReplaceCommitString(*event, Typed(event->commitString()));
    QLineEdit::inputMethodEvent(event);
}

// A middle press that brings the focus keeps the whole text selected, as
// every focus but a left click's does: QLineEdit would move the cursor to the
// pointer at once. The release decides where the cursor goes.
void Edit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && selectedByMiddlePress_) {
        middlePressAt_ = event->position().toPoint();
        event->accept();
        return;
    }
    selectedByMiddlePress_ = false;
    QLineEdit::mousePressEvent(event);
}

// The middle button pastes the X11 selection, its first line, where the press
// was; the selection is read once. After a press that brought the focus, an
// empty or missing selection pastes nothing and the text stays selected.
void Edit::mouseReleaseEvent(QMouseEvent* event) {
    const bool pressSelected = std::exchange(selectedByMiddlePress_, false);
    if (event->button() != Qt::MiddleButton) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (isReadOnly() || !clipboard->supportsSelection()) {
        return;
    }
    const QString selection = clipboard->text(QClipboard::Selection);
    if (selection.isEmpty()) {
        return;
    }
    if (pressSelected) {
        setCursorPosition(cursorPositionAt(middlePressAt_));
    }
    deselect();
    insert(FirstLineOf(selection));
}

// Qt's own menu, its Paste taking the first line like the keys do. Qt names
// the menu's actions only by their (translated) texts: Qt 6.4 leaves their
// object names empty.
void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != pasteText) {
            continue;
        }
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this] {
            if (!PastedFirstLineOfLines(QClipboard::Clipboard)) {
                QLineEdit::paste();
            }
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The focus comes before the text, as with a click and then typing: a typed
// base the focus corrects as it leaves the base field is written first, and
// the dropped text then goes in and converts.
void Edit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    const QString firstLine = FirstLineOf(text);
    if (!firstLine.isEmpty() && !isReadOnly()) {
        // From another program, the drop is the user's action whose time
        // the window manager weighs the activation by.
        TakeFocusForEdit(event->source() == nullptr ? dropTimes_.Latest() : 0);
    }
    if (firstLine.size() == text.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLineOnly;
    firstLineOnly.setText(firstLine);
    QDropEvent cut(event->position(), event->possibleActions(), &firstLineOnly, event->buttons(),
                   event->modifiers());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

} // namespace native
