/*
 * Hands C++ handlers to the DOM as embind objects and keeps each with its target and type, which
 * removeEventListener needs to find it again.
 */
#include "Listener.h"

#include <emscripten/bind.h>

namespace native {

EMSCRIPTEN_BINDINGS(umrechnen_listener) {
    emscripten::class_<Listener>("UmrechnenListener")
        .function("handleEvent", &Listener::handleEvent);
}

Listeners::~Listeners() {
    for (const Entry& entry : entries_) {
        entry.target.call<void>("removeEventListener", val(entry.type), entry.listener);
        // Frees the C++ object behind the handle, only after the removal, so that no event reaches
        // a freed listener.
        entry.listener.call<void>("delete");
    }
}

void Listeners::On(const val& target, const char* type, Listener::Handler handler) {
    val listener(Listener(std::move(handler)));
    target.call<void>("addEventListener", val(type), listener);
    entries_.push_back({target, type, std::move(listener)});
}

} // namespace native
