// The program: one converter window, open until it is closed.

#include "TApplication.h"
#include "Unit1.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The one line the program prints when it finds no display to show on: none
// named, or none of those named opens.
constexpr const char* kNoDisplayMessage =
    "Umrechnen: keine Anzeige gefunden, DISPLAY (X11) und WAYLAND_DISPLAY (Wayland) sind "
    "nicht gesetzt oder nicht erreichbar.\n";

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
