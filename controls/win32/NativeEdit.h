#pragma once
// The system's EDIT control behind TEdit (TEdit.h), which tells what the field
// does. Its texts cross as Windows-1252 through the fixed table. onChange runs
// for every real change of the text, typed, pasted, deleted or written.

#include "NativeControl.h"
#include "internal/RealChange.h"

#include <functional>
#include <string>

namespace native {

class Edit : public Control {
public:
    Edit(Form& form, const char* name, const TBounds& bounds);

    std::string Text() const;
    // Writing the text the field holds does nothing; any other write shows
    // the text from its start, nothing selected. True when it wrote.
    bool SetText(const std::string& text);
    bool Focused() const;
    void SetCharCase(TCharCase charCase) { charCase_ = charCase; }

    std::function<void()> onChange;

    void Command(WORD code) override;
    void ClearEvents() override;

protected:
    LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    // What the base field adds: its filter of typed characters, its keys and
    // its correction as the focus leaves.
    virtual bool Refuses(wchar_t /*typed*/) const { return false; }
    virtual bool KeyDown(WPARAM /*key*/) { return false; }
    virtual void FocusLeft(HWND /*next*/) {}
    virtual LRESULT DialogCode(HWND window, WPARAM wParam, LPARAM lParam);

private:
    LRESULT Typed(HWND window, WPARAM typed, LPARAM lParam);
    bool PastedFirstLineOfLines();
    LRESULT FocusArrived(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT LeftPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void TakeFocusForEdit();

    TCharCase charCase_ = ecNormal;
    RealChange<std::wstring> realChange_;
    bool clickFocus_ = false; // a left click into the field brings the focus: caret where clicked
    bool writing_ = false;    // SetText is writing: the change is the program's
};

} // namespace native
