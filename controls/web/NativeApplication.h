#pragma once
// The page's application behind TApplication (TApplication.h). The browser
// runs the event loop: Run() shows the main form and leaves the program's
// start, its run-time kept alive, so that the page's events drive the
// handlers from then on. When the main form closes, the program ends: the
// page's window closes where the browser lets the page close it, and where
// it does not, a line in its place says that the program has ended; loading
// the page again starts it anew.

namespace native {

class Form;

class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The first form added is the main form; others do not keep the program
    // running.
    void AddForm(Form& form);
    [[noreturn]] void Run();

private:
    Form* mainForm_ = nullptr;
};

} // namespace native
