#include "TApplication.h"

#include "NativeApplication.h"
#include "NativeForm.h"
#include "internal/DisplayProbe.h"
#include "internal/PlatformChoice.h"

#include <cstdlib>

// Qt reads its platform when the application object is made, and without a
// display that opens it would end the program there: the choice comes first.
// Qt tries the platforms of a list in turn.
TApplication::TApplication(int& argc, char** argv) {
    switch (ChoosePlatform(std::getenv, {argv, static_cast<std::size_t>(argc)},
                           {.x11 = X11DisplayOpens, .wayland = WaylandDisplayOpens})) {
    case PlatformChoice::NoDisplay:
        return;
    case PlatformChoice::PreferXcb:
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
        break;
    case PlatformChoice::Wayland:
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        break;
    case PlatformChoice::QtDefault:
        break;
    }
    native_ = std::make_unique<native::Application>(argc, argv);
}

TApplication::~TApplication() = default;

bool TApplication::HasDisplay() const {
    return native_ != nullptr;
}

void TApplication::Initialize() {
    native_->Initialize();
}

void TApplication::SetDesktopEntry(const char* desktopEntryId) {
    native_->SetDesktopEntry(desktopEntryId);
}

int TApplication::Run() {
    return native_->Run();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    native_->AddForm(form->Native());
    forms_.push_back(std::move(form));
}
