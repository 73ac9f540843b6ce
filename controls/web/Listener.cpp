#include "Listener.h"

#include <emscripten/bind.h>

namespace native {

EMSCRIPTEN_BINDINGS(umrechnen_listener) {
    emscripten::class_<Listener>("UmrechnenListener").function("handleEvent", &Listener::handleEvent);
}

Listeners::~Listeners() {
    for (const Entry& entry : entries_) {
        entry.target.call<void>("removeEventListener", val(entry.type), entry.handle);
    }
}

void Listeners::On(const val& target, const char* type, Listener::Handler handler) {
    auto listener = std::make_unique<Listener>(std::move(handler));
    val handle(listener.get());
    target.call<void>("addEventListener", val(type), handle);
    entries_.push_back({target, type, std::move(listener), std::move(handle)});
}

} // namespace native
