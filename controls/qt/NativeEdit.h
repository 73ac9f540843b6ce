#pragma once
// The Qt line edit behind TEdit (TEdit.h), which tells what the field does.
//
// Writing the text the field already holds does nothing at all (a plain
// QLineEdit::setText would move the cursor to the end). A write by assistive
// technology comes over the accessibility bus and, like a paste or a drop,
// goes in as one line: the first line of what it writes. OnChange is emitted
// for every real change of the text, with the field as its Sender.

#include "TFormDefinition.h"
#include "internal/DropTimes.h"
#include "internal/FocusSelection.h"
#include "internal/RealChange.h"

#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <string>

namespace native {

class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);
    bool Focused() const { return hasFocus(); }

    TCharCase CharCase() const { return charCase_; }
    void SetCharCase(TCharCase charCase) { charCase_ = charCase; }

signals:
    void OnChange(QObject* Sender);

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
    RealChange<QString> realChange_;
    DropTimes dropTimes_;       // watched from the field's creation, before a drop can arrive
    bool writing_ = false;      // SetText is writing: the change is the program's
    bool focusForEdit_ = false; // the focus arrives for an edit: keep the cursor
    bool selectedByMiddlePress_ = false; // a middle press brought the focus and selected
    QPoint middlePressAt_;
};

} // namespace native
