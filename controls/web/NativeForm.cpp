/*
 * Builds the form's element, owns its controls and routes focus and keys among them. Controls are
 * added first, FinishCreate then sorts the tab order and ties labels to controls, and Show puts
 * the result on the page. Events bubble from the controls to listeners on the form's element,
 * where ControlOf maps the target back to its control. The last control focused is remembered,
 * both to tell it when the focus passes on and to give the focus back after a press on the
 * background.
 */
#include "NativeForm.h"

#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "Page.h"
#include "internal/TabOrder.h"

#include <algorithm>
#include <utility>

namespace native {

Form::Form(const TFormSettings& settings)
    : caption_(settings.Caption), hint_(settings.Hint), width_(settings.Width),
      height_(settings.Height), stayOnTop_(settings.FormStyle == fsStayOnTop),
      element_(MakeElement(val::global("document"), "div", settings.Name)) {
    element_["classList"].call<void>("add", val("form"));
    element_.call<void>("setAttribute", val("role"), val("dialog"));
    element_.call<void>("setAttribute", val("aria-label"), PageText(caption_));
    SetPixels(element_, "width", width_);
    SetPixels(element_, "height", height_);
    SetFont(element_, settings.FontName, settings.FontHeight);
    listeners_.On(element_, "focusin", [this](const val& event) { FocusArrived(event); });
    listeners_.On(element_, "pointerdown", [this](const val& event) { Pressed(event); });
    listeners_.On(element_, "keydown", [this](const val& event) { KeyDown(event); });
}

// The controls' listeners go before the form's element.
Form::~Form() {
    // Its callback reaches the controls through ReturnFocus, so it goes while they still exist.
    onTop_.reset();
    controls_.clear();
}

template <class Native, class... Arguments>
Native& Form::Add(int tabOrder, Arguments&&... arguments) {
    auto control = std::make_unique<Native>(*this, std::forward<Arguments>(arguments)...);
    Native& added = *control;
    // Relies on the control's constructor having called SetElement; the form's element holds the
    // controls in the order they were added, whatever their tab order.
    element_.call<void>("append", added.Element());
    if (tabOrder >= 0) {
        tabOrder_.emplace_back(tabOrder, &added);
    }
    controls_.push_back(std::move(control));
    return added;
}

Label& Form::AddLabel(const TLabelSettings& settings) {
    Label& label = Add<Label>(-1, settings);
    if (*settings.FocusControl != '\0') {
        focusControls_.emplace_back(&label, settings.FocusControl);
    }
    return label;
}

template <class Control>
Control& Form::AddControl(const char* name, const TBounds& bounds, int tabOrder) {
    return Add<Control>(tabOrder, name, bounds);
}

// The template's body is visible only here, so a further control type needs its own line to link
// elsewhere.
template Edit& Form::AddControl<Edit>(const char*, const TBounds&, int);
template SpinEdit& Form::AddControl<SpinEdit>(const char*, const TBounds&, int);
template Button& Form::AddControl<Button>(const char*, const TBounds&, int);

void Form::FinishCreate() {
    SortByTabOrder(tabOrder_);
    // Focus controls are looked up by name only now, because a label may be added before the
    // control it points to. Labels are taken in the order added, which decides which one names a
    // control and which ones describe it.
    for (const auto& [label, focusControl] : focusControls_) {
        for (const auto& control : controls_) {
            if (control->Name() == focusControl) {
                label->SetFocusControl(*control);
            }
        }
    }
    focusControls_.clear();
    for (const auto& control : controls_) {
        const auto* label = dynamic_cast<const Label*>(control.get());
        // Without the test for an empty hint, a label with an empty caption would match a form
        // that has none and be hidden from assistive technology.
        if (label != nullptr && !hint_.empty() && label->Caption() == hint_) {
            element_.call<void>("setAttribute", val("aria-describedby"), val(label->Name()));
            label->Element().call<void>("setAttribute", val("aria-hidden"), val("true"));
        }
    }
}

// The first show puts the complete form on the page and gives the first
// control in tab order the focus, its text selected.
void Form::Show() {
    if (shown_) {
        return;
    }
    shown_ = true;
    const val document = Document();
    Set(document, "title", PageText(caption_));
    document["body"].call<void>("append", element_);
    if (stayOnTop_) {
        onTop_ =
            std::make_unique<AlwaysOnTop>(element_, width_, height_, [this] { ReturnFocus(); });
    }
    // Comes after the append, since an element outside a document cannot take the focus.
    if (!tabOrder_.empty()) {
        tabOrder_.front().second->Focus();
    }
}

void Form::Close() {
    onTop_.reset();
    element_.call<void>("remove");
    if (onClosed) {
        onClosed();
    }
}

void Form::PrepareDestroy() {
    for (const auto& control : controls_) {
        control->ClearEvents();
    }
    onClosed = nullptr;
}

// Asked anew each time, because an element moved into another window belongs to that window's
// document.
val Form::Document() const {
    return element_["ownerDocument"];
}

// A null `previous` means the focus came from outside the document. A Tab from another control of
// the form gives a `previous` that Contains finds, so it does not count as a return.
bool Form::RestoringFocus(const Control& control, const val& previous) const {
    return &control == lastFocus_ && (previous.isNull() || !Contains(previous));
}

void Form::MoveFocus(const Control& from, int direction) const {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto at = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                 [&from](const auto& entry) { return entry.second == &from; });
    if (at == tabOrder_.end()) {
        return;
    }
    // Adding count keeps the left side of % from going negative, so the order wraps both ways:
    // with three controls, back from 0 gives (0 - 1 + 3) % 3 = 2, and on from 2 gives (2 + 1 + 3)
    // % 3 = 0.
    const std::ptrdiff_t next = (at - tabOrder_.begin() + direction + count) % count;
    tabOrder_[static_cast<std::size_t>(next)].second->Focus();
}

Control* Form::ControlOf(const val& element) const {
    if (element.isNull() || element.isUndefined()) {
        return nullptr;
    }
    for (const auto& control : controls_) {
        // The DOM's contains is true for the element itself and for anything nested in it, so the
        // input inside a spin edit's box finds its spin edit.
        if (control->Element().call<bool>("contains", element)) {
            return control.get();
        }
    }
    return nullptr;
}

// The focus has arrived at a control. The control that held it before hears
// of it only now, so that the one that received the focus already holds it;
// a focus that leaves the form, as the page or its window loses the focus,
// and comes back to the same control has passed nowhere.
void Form::FocusArrived(const val& event) {
    // lastFocus_ is updated before FocusPassedOn runs, because a spin edit may correct its text
    // there and so run a change handler.
    Control* previous = std::exchange(lastFocus_, ControlOf(event["target"]));
    if (previous != nullptr && previous != lastFocus_) {
        previous->FocusPassedOn();
    }
}

// A press on the background or a label takes no focus; it activates the
// form as a click on a window does.
void Form::Pressed(const val& event) const {
    const Control* control = ControlOf(event["target"]);
    if (control == nullptr || dynamic_cast<const Label*>(control) != nullptr) {
        event.call<void>("preventDefault");
        // A control that already holds the focus keeps it undisturbed, so a selection in a field
        // survives the press.
        if (!Contains(Document()["activeElement"])) {
            ReturnFocus();
        }
    }
}

void Form::KeyDown(const val& event) const {
    // Tab with Ctrl, Alt or Meta is left to the browser and the system; Shift is not tested here,
    // as it picks the direction below.
    if (event["key"].as<std::string>() != "Tab" || event["ctrlKey"].as<bool>() ||
        event["altKey"].as<bool>() || event["metaKey"].as<bool>()) {
        return;
    }
    const Control* from = ControlOf(event["target"]);
    if (from != nullptr) {
        event.call<void>("preventDefault");
        MoveFocus(*from, event["shiftKey"].as<bool>() ? -1 : 1);
    }
}

void Form::ReturnFocus() const {
    if (lastFocus_ != nullptr) {
        lastFocus_->Focus();
    } else if (!tabOrder_.empty()) {
        tabOrder_.front().second->Focus();
    }
}

} // namespace native
