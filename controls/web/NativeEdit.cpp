#include "NativeEdit.h"

#include "Beep.h"
#include "NativeForm.h"
#include "Page.h"
#include "internal/ArrivingText.h"
#include "internal/TypedText.h"
#include "internal/Win1252.h"

#include <utility>

namespace native {

Edit::Edit(Form& form, const char* name, const TBounds& bounds)
    : Control(form, name), input_(MakeElement(form.Document(), "input", name)) {
    Set(input_, "type", val("text"));
    Set(input_, "autocomplete", val("off"));
    Set(input_, "spellcheck", false);
    input_["classList"].call<void>("add", val("edit"));
    Place(input_, bounds);
    SetElement(input_);
    listeners_.On(input_, "beforeinput", [this](const val& event) { Typing(event); });
    listeners_.On(input_, "input", [this](const val&) { Arrived(); });
    listeners_.On(input_, "compositionend", [this](const val& event) { Composed(event); });
    listeners_.On(input_, "paste",
                  [this](const val& event) { ArrivedWhole(event, "clipboardData"); });
    listeners_.On(input_, "drop",
                  [this](const val& event) { ArrivedWhole(event, "dataTransfer"); });
    listeners_.On(input_, "pointerdown", [this](const val& event) {
        if (event["button"].as<int>() == 0 && !Focused()) {
            clickFocus_ = true;
        }
    });
    listeners_.On(input_, "focus", [this](const val& event) { FocusArrived(event); });
    listeners_.On(input_, "keydown", [this](const val& event) {
        if (KeyDown(event["key"].as<std::string>())) {
            event.call<void>("preventDefault");
        }
    });
}

std::string Edit::Text() const {
    return Win1252Of(input_["value"]);
}

bool Edit::SetText(const std::string& text) {
    const std::u16string written = Utf16FromWin1252(text);
    if (written == Utf16Of(input_["value"])) {
        return false;
    }
    Set(input_, "value", val(written));
    input_.call<void>("setSelectionRange", 0, 0);
    realChange_(written);
    Changed();
    return true;
}

bool Edit::Focused() const {
    return HasFocus(input_);
}

// Typed text only: the filter and the upper case leave pasted, dropped and
// composed text as it arrives.
void Edit::Typing(const val& event) {
    if (inserting_ || event["inputType"].as<std::string>() != "insertText" ||
        event["data"].isNull()) {
        return;
    }
    const std::u16string typed = Utf16Of(event["data"]);
    if (Refuses(typed)) {
        event.call<void>("preventDefault");
        Beep();
        return;
    }
    if (charCase_ != ecUpperCase) {
        return;
    }
    const std::u16string upper = UpperCaseTyped(typed);
    if (upper != typed) {
        event.call<void>("preventDefault");
        Insert(upper);
    }
}

// An input method's text is typed too, but the browser lets no one change it
// while it is composed: once it stands in the field, it is upper-cased there.
void Edit::Composed(const val& event) {
    if (charCase_ != ecUpperCase || event["data"].isNull() || event["data"].isUndefined()) {
        return;
    }
    const std::u16string composed = Utf16Of(event["data"]);
    const std::u16string upper = UpperCaseTyped(composed);
    const int end = input_["selectionEnd"].as<int>();
    const int start = end - static_cast<int>(composed.size());
    if (upper == composed || start < 0 ||
        Utf16Of(input_["value"])
                .compare(static_cast<std::size_t>(start), composed.size(), composed) != 0) {
        return;
    }
    input_.call<void>("setSelectionRange", start, end);
    Insert(upper);
}

void Edit::Arrived() {
    if (!realChange_(Utf16Of(input_["value"]))) {
        return;
    }
    TakeFocusForEdit();
    Changed();
}

// The browser joins the lines of a text that arrives whole; the field takes
// its first line instead.
void Edit::ArrivedWhole(const val& event, const char* transfer) {
    const val data = event[transfer];
    if (data.isNull() || data.isUndefined()) {
        return;
    }
    const std::u16string text = Utf16Of(data.call<val>("getData", val("text/plain")));
    if (!HasLineBreak(text)) {
        return;
    }
    event.call<void>("preventDefault");
    TakeFocusForEdit();
    if (event["type"].as<std::string>() == "drop") {
        PlaceCaretAt(event);
    }
    Insert(FirstLine(text));
}

// Where the browser tells the place in the text under the pointer; elsewhere
// the caret stays where it was.
void Edit::PlaceCaretAt(const val& event) const {
    const val document = input_["ownerDocument"];
    if (document["caretPositionFromPoint"].isUndefined()) {
        return;
    }
    const val position =
        document.call<val>("caretPositionFromPoint", event["clientX"], event["clientY"]);
    if (!position.isNull() && position["offsetNode"].strictlyEquals(input_)) {
        input_.call<void>("setSelectionRange", position["offset"], position["offset"]);
    }
}

// Tab, Shift+Tab and the form's first activation select the whole text; a
// left click leaves the caret where it clicked, and the return of the focus
// as the window is activated again leaves the selection as it was.
void Edit::FocusArrived(const val& event) {
    const bool click = std::exchange(clickFocus_, false);
    if (!click && !form_.RestoringFocus(*this, event["relatedTarget"])) {
        input_.call<void>("select");
    }
}

void Edit::Insert(const std::u16string& text) {
    inserting_ = true;
    input_["ownerDocument"].call<bool>("execCommand", val("insertText"), false, val(text));
    inserting_ = false;
}

// An edit that reaches the field without the focus (a drop, assistive
// technology) brings the focus first, as a click would, so that the change
// handler finds the field focused.
void Edit::TakeFocusForEdit() {
    if (!Focused()) {
        clickFocus_ = true;
        Focus();
    }
}

void Edit::Changed() {
    TextChanged();
    if (onChange) {
        onChange();
    }
}

} // namespace native
