#pragma once
// What every child window of a form shares: its place at 96 pixels per inch,
// which the form scales and scrolls, and the subclass procedure through which
// it sees its own messages.
//
// Also the few Win32 helpers the native classes share: texts as
// Windows-1252 bytes and fonts made to a height.

#include "Handles.h"
#include "TFormDefinition.h"

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace native {

class Form;

// The program's Windows-1252 text as the W functions take it, and back.
std::wstring WideOf(std::string_view win1252);
std::string Win1252Of(std::wstring_view wide);
std::wstring WindowText(HWND window);

// `face` at `height` pixels at 96 pixels per inch (negative: the character
// height), scaled to `dpi`.
Font MakeFont(const std::wstring& face, int height, int dpi);

// Pixels at 96 pixels per inch scaled to `dpi`.
int Scaled(int pixels, int dpi);

// Where the form's controls stand: its pixels per inch and how far it has
// scrolled.
struct Placement {
    int dpi = USER_DEFAULT_SCREEN_DPI;
    POINT scrolled{};
};

class Control {
public:
    Control(Form& form, const char* name, const TBounds& bounds);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    HWND Handle() const { return window_; }
    const std::string& Name() const { return name_; }

    // True when `window` is this control's or one of its parts.
    virtual bool Owns(HWND window) const { return window == window_; }
    // The windows of the control in the order the Tab key visits them.
    virtual void AppendWindows(std::vector<HWND>& windows) const;

    // The control's place in the client area.
    virtual RECT Extent(const Placement& placement) const;
    virtual void Place(const Placement& placement);
    // The form's font changed, or its pixels per inch.
    virtual void SetFont(HFONT formFont, int dpi);

    // The caption of the label that names the control, for those of its
    // windows that no label before them names.
    virtual void NameParts(const std::wstring& /*name*/) {}

    // A WM_COMMAND notification from the control's window.
    virtual void Command(WORD /*code*/) {}
    // From here on no event reaches a handler.
    virtual void ClearEvents() {}

protected:
    HWND Create(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    // Routes `window`'s messages to Message().
    void Subclass(HWND window);
    virtual LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Form& form_;
    TBounds bounds_;

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR control);

    std::string name_;
    HWND window_ = nullptr;
};

} // namespace native
