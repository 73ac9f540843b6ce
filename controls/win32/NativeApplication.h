#pragma once
// The Win32 application behind TApplication (TApplication.h).
//
// Initialize() starts the common controls and makes the application window: a
// window of no size, titled with the program's name (ProgramNameOf), that owns
// the main form and holds the task bar button, so that the task bar shows the
// program's name and not the form's caption. Run() shows the main form and
// runs the message loop, with the dialog keys (Tab, Shift+Tab) for every form,
// until the main form is destroyed.

#include "Handles.h"

#include <windows.h>

namespace native {

class Form;

class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Initialize();

    // The first form added is the main form; others do not keep the loop
    // running.
    void AddForm(Form& form);
    int Run();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    ComApartment com_; // for the forms' accessible annotations (AccessibleDescription.h)
    HWND window_ = nullptr;
    Form* mainForm_ = nullptr;
};

} // namespace native
