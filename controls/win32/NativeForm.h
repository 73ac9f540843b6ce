#pragma once
// The top-level window behind TForm (TForm.h), which tells what the form does.
// Its controls stand at their places at 96 pixels per inch, scaled to the
// window's pixels per inch and moved by its scroll bars; the window itself
// never keeps the focus.
//
// While a form definition builds it, it notes each control's tab order and
// each label's focus control; FinishCreate() applies them as the z-order,
// which the Tab key follows and by which assistive technology names a field
// after the label just before it.

#include "NativeControl.h"
#include "TFormDefinition.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace native {

class Button;
class Edit;
class Label;
class SpinEdit;

class Form {
public:
    explicit Form(const TFormSettings& settings);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    HWND Handle() const { return window_; }
    const std::wstring& FontName() const { return fontName_; }

    // A control made at its place, with its name, in the tab order unless
    // `tabOrder` is negative (an Edit, SpinEdit or Button); a label with its
    // font and the control it names. The public form sets each up.
    template <class Control>
    Control& AddControl(const char* name, const TBounds& bounds, int tabOrder);
    Label& AddLabel(const TLabelSettings& settings);
    void FinishCreate();

    void Show();
    void Close();
    // From here on no control raises an event: the form is about to go.
    void PrepareDestroy();
    bool Destroying() const { return destroying_; }

    // Runs once the window is destroyed.
    std::function<void()> onDestroyed;

    // For the controls: the focus arrived at one of them; whether the window
    // is giving back the focus a control had when it was deactivated; a base
    // field whose value is to be corrected once the focus has moved on.
    void ControlFocused(HWND control);
    bool RestoringFocus() const { return restoringFocus_; }
    void PostCorrection(SpinEdit& spinEdit);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

    template <class Native, class... Arguments> Native& Add(int tabOrder, Arguments&&... arguments);
    Control* ControlOf(HWND window) const;
    void Activated();
    void PlaceOnDesktop();
    void SetIcon(const std::wstring& name);
    void ApplyDpi(int dpi);
    void Layout();
    SIZE ControlsExtent() const;
    void UpdateScrollBars();
    void SetScrollBar(int bar, int extent, int page);
    void Scroll(int bar, WORD request);
    void ScrollTo(POINT offset);
    void ScrollIntoView(HWND control);

    HWND window_ = nullptr;
    TPosition position_ = poDesigned;
    SIZE outerSize_{}; // at 96 pixels per inch
    std::wstring fontName_;
    int fontHeight_ = 0;
    Font font_;
    Placement placement_;
    bool everShown_ = false;
    bool destroying_ = false;
    bool restoringFocus_ = false;
    HWND lastFocus_ = nullptr; // the control that last held the focus
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::pair<int, Control*>> tabOrder_;            // until FinishCreate
    std::vector<std::pair<Label*, std::string>> focusControls_; // until FinishCreate
};

} // namespace native
