#pragma once
// A one-line text field.
//
// Text() and SetText() speak Windows-1252 bytes. OnChange is raised at once for
// every change of the text: typed, pasted, deleted or written. Writing the text
// the field already holds does nothing at all: no event, and cursor and
// selection stay (a plain QLineEdit::setText would move the cursor to the end).
// With CharCase set to ecUpperCase every letter typed is stored in upper case;
// pasted text is taken as it is.

#include "TObject.h"
#include "internal/FocusSelection.h"
#include "internal/RealChange.h"

#include <QLineEdit>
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

private:
    QString Typed(const QString& text) const;

    TCharCase charCase_ = ecNormal;
    FocusSelection focusSelection_;
    RealChange realChange_;
};
