#include "TApplication.h"

#include "NativeApplication.h"

#include <emscripten/val.h>

TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : native_(std::make_unique<native::Application>()) {}

TApplication::~TApplication() = default;

// The page is the display.
bool TApplication::HasDisplay() const {
    return !emscripten::val::global("document").isUndefined();
}

// The installed app takes its name from its web app manifest; the page has
// no task bar of its own to name.
void TApplication::Initialize() {}

void TApplication::SetDesktopEntry(const char* /*desktopEntryId*/) {}

int TApplication::Run() {
    native_->Run();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    native_->AddForm(form->Native());
    forms_.push_back(std::move(form));
}
