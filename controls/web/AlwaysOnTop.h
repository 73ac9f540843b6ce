#pragma once
// A form that stays above other windows: where the browser offers a document
// picture-in-picture window, a control before the form, outside it, opens
// the form in such a window, always on top, at the form's outer size, and a
// line in its place on the page says where it is. When that window closes,
// the form comes back to the page. Where the browser has none, there is no
// control and the form stays in the page.

#include "Listener.h"

#include <emscripten/val.h>
#include <functional>
#include <memory>

namespace native {

using emscripten::val;

class AlwaysOnTop {
public:
    // `moved` runs after the form has moved to the window or back.
    AlwaysOnTop(const val& form, int width, int height, std::function<void()> moved);
    AlwaysOnTop(const AlwaysOnTop&) = delete;
    AlwaysOnTop& operator=(const AlwaysOnTop&) = delete;
    // Closes the window and takes the control off the page.
    ~AlwaysOnTop();

private:
    void Open() const;
    void Entered(const val& window);
    void Left();
    void SetInWindow(bool inWindow) const;

    val form_;
    int width_;
    int height_;
    std::function<void()> moved_;
    val bar_ = val::undefined();
    val open_ = val::undefined();
    val state_ = val::undefined();
    val window_ = val::undefined();
    Listeners listeners_;
    std::unique_ptr<Listeners> windowListeners_; // of the window while it is open
};

} // namespace native
