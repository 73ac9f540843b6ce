#pragma once
// A one-line text field.
//
// Text() and SetText() speak Windows-1252 bytes. OnChange is raised at once for
// every change of the text: typed, pasted, dropped, deleted or written. Writing
// the text the field already holds does nothing at all: no event, and cursor
// and selection stay (a plain QLineEdit::setText would move the cursor to the
// end). Any other write shows the new text from its start: the cursor at the
// start, nothing selected.
//
// Every change that SetText did not make is the user's edit, however it came:
// a drop, or a write by assistive technology over the accessibility bus. When
// such a change reaches a field without the keyboard focus, the field takes the
// focus first, as a click would (no text selected), activating its window if
// needed, so that OnChange finds it focused.
//
// The field holds one line of any length: a pasted or dropped text keeps its
// first line, and no length limit cuts it.
//
// With CharCase set to ecUpperCase every letter typed is stored in upper case;
// pasted text is taken as it is.

#include "TObject.h"
#include "internal/FocusSelection.h"
#include "internal/RealChange.h"

#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <string>

class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(TCharCase CharCase READ CharCase WRITE SetCharCase)

public:
    enum TCharCase { ecNormal, ecUpperCase };
    Q_ENUM(TCharCase)

    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);
    bool Focused() const { return hasFocus(); }

    TCharCase CharCase() const { return charCase_; }
    void SetCharCase(TCharCase charCase) { charCase_ = charCase; }

signals:
    void OnChange(TObject* Sender);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString Typed(const QString& text) const;
    bool PastedFirstLineOfLines(QClipboard::Mode mode);
    void TakeFocusForEdit(std::uint32_t userTime = 0);

    TCharCase charCase_ = ecNormal;
    FocusSelection focusSelection_;
    RealChange realChange_;
    bool writing_ = false;               // SetText is writing: the change is the program's
    bool focusForEdit_ = false;          // the focus arrives for an edit: keep the cursor
    bool selectedByMiddlePress_ = false; // a middle press brought the focus and selected
    QPoint middlePressAt_;
};
