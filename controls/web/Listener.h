#pragma once
// Event listeners of the page, in C++. The DOM takes an object with a method
// handleEvent as a listener; Listener is such an object, bound for the page
// through embind, and Listeners keeps a control's listeners while it lives.

#include <emscripten/val.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace native {

using emscripten::val;

class Listener {
public:
    using Handler = std::function<void(const val& event)>;

    explicit Listener(Handler handler) : handler_(std::move(handler)) {}

    // The name the DOM calls.
    void handleEvent(val event) const { handler_(event); }

private:
    Handler handler_;
};

class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    // Takes every listener off its target and frees it.
    ~Listeners();

    // Runs `handler` for each event `type` that reaches `target`.
    void On(const val& target, const char* type, Listener::Handler handler);

private:
    struct Entry {
        val target;
        std::string type;
        val listener; // owned by the page's side until it is freed
    };
    std::vector<Entry> entries_;
};

} // namespace native
