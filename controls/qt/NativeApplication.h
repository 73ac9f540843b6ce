#pragma once
// The Qt application object behind TApplication (TApplication.h): it owns
// QApplication and runs its loop until the main form, the first one added,
// closes.
//
// Initialize() names the application after the program file
// (ProgramNameOf). It also loads Qt's own translations for the user's
// interface languages, so the fields' context menus speak the desktop's
// language; where none is installed they stay in English.

#include <QApplication>
#include <QTranslator>
#include <QWidget>

namespace native {

class Application {
public:
    // Only with a display: Qt's platform is chosen before (PlatformChoice.h).
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Initialize();
    void SetDesktopEntry(const char* desktopEntryId);

    // The first form added is the main form; others do not keep the loop
    // running.
    void AddForm(QWidget& form);
    // Shows the main form and returns the loop's code once it closes; on
    // Wayland the process ends there with that code, without Qt's teardown.
    int Run();

private:
    QApplication application_;
    QTranslator toolkitTranslator_; // removed before application_ goes
    QWidget* mainForm_ = nullptr;
};

} // namespace native
