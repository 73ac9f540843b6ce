#pragma once
// The application object: starts the toolkit, owns the forms it creates and
// runs the message loop until the main form, the first one, closes; other
// forms still open do not keep it running.
//
// Initialize() names the application after the program file, as the task bar
// shows it: the file's name up to its first ".", every letter after the first
// in lower case ("UMRECHNEN.EXE" gives "Umrechnen", "umrechnen.exe"
// "umrechnen"). No display name is set, so window captions stay exactly as
// the forms give them. The forms' own texts are the program's and never
// translated; what the toolkit draws itself, such as a field's context menu,
// follows the user's language where the toolkit has its texts.

#include "TForm.h"

#include <memory>
#include <vector>

namespace native {
class Application;
}

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // False when the program has no display to show its window on; then
    // nothing else may be called.
    bool HasDisplay() const;

    void Initialize();

    // The id of the program's desktop entry (its file name without
    // ".desktop"), by which a task bar or dock finds the entry's name and
    // icon; systems without desktop entries ignore it.
    void SetDesktopEntry(const char* desktopEntryId);

    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main form and returns the loop's exit code once it closes.
    // Where the toolkit's own teardown can hang, the process ends there with
    // that code instead: nothing after Run() may matter. In a web page, whose
    // event loop is the browser's, it does not return at all: the program
    // runs on in the page's events and ends as its main form closes.
    int Run();

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<native::Application> native_; // outlives the forms
    std::vector<std::unique_ptr<TForm>> forms_;
};
