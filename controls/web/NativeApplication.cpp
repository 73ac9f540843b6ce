#include "NativeApplication.h"

#include "NativeForm.h"
#include "Page.h"

#include <emscripten/emscripten.h>

namespace native {

namespace {

void Ended() {
    const val document = val::global("document");
    val line = MakeElement(document, "p", "ended");
    line.call<void>("setAttribute", val("role"), val("status"));
    Set(line, "textContent",
        val(std::u16string(u"Umrechnen ist beendet. Neu laden startet das Programm wieder.")));
    document["body"].call<void>("append", line);
    val::global("window").call<void>("close");
}

} // namespace

void Application::AddForm(Form& form) {
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
        form.onClosed = Ended;
    }
}

// The objects of the program's start stay where they are: leaving it this
// way unwinds nothing.
void Application::Run() {
    if (mainForm_ != nullptr) {
        mainForm_->Show();
    }
    emscripten_exit_with_live_runtime();
}

} // namespace native
