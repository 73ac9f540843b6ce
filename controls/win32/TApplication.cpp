#include "TApplication.h"

#include "NativeApplication.h"

// Windows always has a desktop to show the window on.
TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : native_(std::make_unique<native::Application>()) {}

TApplication::~TApplication() = default;

bool TApplication::HasDisplay() const {
    return true;
}

void TApplication::Initialize() {
    native_->Initialize();
}

// The task bar finds the program's name and icon by its application window.
void TApplication::SetDesktopEntry(const char* /*desktopEntryId*/) {}

int TApplication::Run() {
    return native_->Run();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    native_->AddForm(form->Native());
    forms_.push_back(std::move(form));
}
