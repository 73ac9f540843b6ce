// The program: one converter window, open until it is closed.

#include "PlatformChoice.h"
#include "TApplication.h"
#include "Unit1.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    switch (ChoosePlatform(std::getenv, {argv, static_cast<std::size_t>(argc)})) {
    case PlatformChoice::NoDisplay:
        std::fputs(kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    case PlatformChoice::PreferXcb:
        // Before the application object exists, Qt reads its platform from here.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        break;
    case PlatformChoice::QtDefault:
        break;
    }
    TApplication application(argc, argv);
    application.Initialize();
    application.SetDesktopEntry(UMRECHNEN_APP_ID);
    application.CreateForm(Form1);
    return application.Run();
}
