/*
 * Moves the form's one element between the page and a picture-in-picture window. A click on the
 * bar's button only requests the window; the browser's enter event then hands it over and
 * Entered() moves the form in, and the window's pagehide event makes Left() move it back. The bar
 * stays in the page meanwhile and so marks the form's place.
 */
#include "AlwaysOnTop.h"

#include "Page.h"

namespace native {

namespace {

val PictureInPicture() {
    return val::global("documentPictureInPicture");
}

// The page's style sheets, so that the form looks the same in the window.
void CopyStyleSheets(const val& from, const val& to) {
    const val links = from.call<val>("querySelectorAll", val("link[rel=stylesheet]"));
    const int count = links["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        val link = MakeElement(to, "link");
        Set(link, "rel", val("stylesheet"));
        // The href property is the resolved address, so a relative link still works in the
        // window's own document.
        Set(link, "href", links[i]["href"]);
        to["head"].call<void>("append", link);
    }
}

} // namespace

AlwaysOnTop::AlwaysOnTop(const val& form, int width, int height, std::function<void()> moved)
    : form_(form), width_(width), height_(height), moved_(std::move(moved)) {
    // Without the API bar_ and window_ stay undefined, which the destructor tests before it
    // touches them.
    if (PictureInPicture().isUndefined()) {
        return;
    }
    const val document = form_["ownerDocument"];
    bar_ = MakeElement(document, "div", "ontop");
    open_ = MakeElement(document, "button", "ontop-open");
    Set(open_, "type", val("button"));
    Set(open_, "textContent", val("Immer im Vordergrund"));
    state_ = MakeElement(document, "span", "ontop-state");
    state_.call<void>("setAttribute", val("role"), val("status"));
    Set(state_, "textContent",
        val(std::u16string(u"Umrechnen liegt in einem eigenen Fenster über allen anderen.")));
    Set(state_, "hidden", true);
    bar_.call<void>("append", open_, state_);
    form_.call<void>("before", bar_);
    listeners_.On(open_, "click", [this](const val&) { Open(); });
    listeners_.On(PictureInPicture(), "enter",
                  [this](const val& event) { Entered(event["window"]); });
}

// The window closes without the form coming back.
AlwaysOnTop::~AlwaysOnTop() {
    // These listeners go first: the close below could otherwise let pagehide call Left() during
    // destruction.
    windowListeners_.reset();
    if (!window_.isUndefined()) {
        window_.call<void>("close");
    }
    if (!bar_.isUndefined()) {
        bar_.call<void>("remove");
    }
}

// The window's size is the form's outer size. A refusal (the browser asks
// for a click first) leaves the form where it is.
void AlwaysOnTop::Open() const {
    val size = val::object();
    Set(size, "width", width_);
    Set(size, "height", height_);
    PictureInPicture()
        .call<val>("requestWindow", size)
        .call<val>("catch", val::global("Boolean")); // the refusal is no error
}

void AlwaysOnTop::Entered(const val& window) {
    window_ = window;
    const val document = window["document"];
    Set(document["documentElement"], "lang", form_["ownerDocument"]["documentElement"]["lang"]);
    Set(document, "title", form_["ownerDocument"]["title"]);
    CopyStyleSheets(form_["ownerDocument"], document);
    document["body"].call<void>("append", form_);
    // Replaces the set of an earlier window. Left() does not free it, since it runs inside one of
    // that set's handlers.
    windowListeners_ = std::make_unique<Listeners>();
    windowListeners_->On(window, "pagehide", [this](const val&) { Left(); });
    SetInWindow(true);
    // Runs last, so that the callback finds the form and the bar in their new state.
    moved_();
}

void AlwaysOnTop::Left() {
    bar_.call<void>("after", form_);
    window_ = val::undefined();
    SetInWindow(false);
    moved_();
}

void AlwaysOnTop::SetInWindow(bool inWindow) const {
    Set(open_, "hidden", inWindow);
    Set(state_, "hidden", !inWindow);
}

} // namespace native
