#pragma once
// The form behind TForm (TForm.h), which tells what the form does: an
// element of the page with the form's outer size, its border the frame, its
// controls at their places in CSS pixels in the client area inside, in the
// form's font. Shown, it stands in the middle of the page, which scrolls when
// the page is smaller, and the document's title is its caption. The Tab key
// and the button's arrow keys go round its controls in tab order; a press on
// the form's background leaves the focus where it is. With fsStayOnTop it
// can move into an always-on-top window (AlwaysOnTop.h).
//
// While a form definition builds it, it notes each control's tab order and
// each label's focus control; FinishCreate() applies them: the first label of
// a control names it, a later one describes it, and the label that shows the
// form's hint is the form's description, left out of its content for
// assistive technology so that the hint is read once.

#include "AlwaysOnTop.h"
#include "Listener.h"
#include "TFormDefinition.h"

#include <emscripten/val.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace native {

using emscripten::val;

class Button;
class Control;
class Edit;
class Label;
class SpinEdit;

class Form {
public:
    explicit Form(const TFormSettings& settings);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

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

    // Runs once the form has closed.
    std::function<void()> onClosed;

    // For the controls: the document the form is in, whether the focus that
    // arrives at `control` from `previous` returns as the form is activated
    // again, and the move of the focus `direction` (+1 or -1) steps on in tab
    // order.
    val Document() const;
    bool RestoringFocus(const Control& control, const val& previous) const;
    void MoveFocus(const Control& from, int direction) const;

private:
    template <class Native, class... Arguments> Native& Add(int tabOrder, Arguments&&... arguments);
    Control* ControlOf(const val& element) const;
    bool Contains(const val& element) const { return ControlOf(element) != nullptr; }
    void FocusArrived(const val& event);
    void Pressed(const val& event) const;
    void KeyDown(const val& event) const;
    void ReturnFocus() const;

    std::string caption_;
    std::string hint_;
    int width_ = 0;
    int height_ = 0;
    bool stayOnTop_ = false;
    val element_;
    Listeners listeners_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::pair<int, Control*>> tabOrder_;
    std::vector<std::pair<Label*, std::string>> focusControls_; // until FinishCreate
    Control* lastFocus_ = nullptr; // the control that last held the focus
    std::unique_ptr<AlwaysOnTop> onTop_;
    bool shown_ = false;
};

} // namespace native
