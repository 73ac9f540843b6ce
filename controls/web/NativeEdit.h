#pragma once
// The one-line text field behind TEdit (TEdit.h), which tells what the field
// does: the page's text input. onChange runs for every real change of its
// text, however it came: typed, pasted, dropped, deleted, undone or redone,
// composed by an input method, filled in by the browser, or written.

#include "NativeControl.h"
#include "TFormDefinition.h"
#include "internal/RealChange.h"

#include <functional>
#include <string>

namespace native {

class Edit : public Control {
public:
    Edit(Form& form, const char* name, const TBounds& bounds);

    const val& FocusTarget() const override { return input_; }

    std::string Text() const;
    // Writing the text the field holds does nothing; any other write shows
    // the text from its start, nothing selected. True when it wrote.
    bool SetText(const std::string& text);
    bool Focused() const;
    void SetCharCase(TCharCase charCase) { charCase_ = charCase; }

    std::function<void()> onChange;

    void ClearEvents() override { onChange = nullptr; }

protected:
    // What the base field adds: its filter of typed characters, its keys and
    // its value for assistive technology.
    virtual bool Refuses(std::u16string_view /*typed*/) const { return false; }
    virtual bool KeyDown(const std::string& /*key*/) { return false; }
    virtual void TextChanged() {}

    const val& Input() const { return input_; }

private:
    void Typing(const val& event);
    void Composed(const val& event);
    void Arrived();
    void ArrivedWhole(const val& event, const char* transfer);
    void PlaceCaretAt(const val& event) const;
    void FocusArrived(const val& event);
    // Inserts `text` at the selection as the browser inserts typed text, so
    // that undo takes it back.
    void Insert(const std::u16string& text);
    void TakeFocusForEdit();
    void Changed();

    val input_;
    TCharCase charCase_ = ecNormal;
    RealChange<std::u16string> realChange_;
    bool clickFocus_ = false; // a left click into the field brings the focus: caret where clicked
    bool inserting_ = false;  // the field inserts a text of its own making
};

} // namespace native
