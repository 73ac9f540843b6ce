// The program: one converter window, open until it is closed.

#include "TApplication.h"
#include "Unit1.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The one line the program prints when it finds no display to show on.
constexpr const char* kNoDisplayMessage =
    "Umrechnen: keine Anzeige gefunden, weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) "
    "ist gesetzt.\n";

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    if (!application.HasDisplay()) {
        std::fputs(kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }
    application.Initialize();
    application.SetDesktopEntry(UMRECHNEN_APP_ID);
    application.CreateForm(Form1);
    return application.Run();
}
