#pragma once
// The application object: initialises the toolkit, owns the forms it creates
// and runs the message loop until the main form, the first one, closes; other
// forms still open do not keep it running.
//
// Initialize() names the application after the program file: the name up to
// its first ".", every letter after the first in lower case. No display name
// is set, so window captions stay exactly as the forms give them. It also
// makes the default form font, "MS Sans Serif" at height -11, the
// application's, which widgets outside the forms, such as a field's context
// menu, then use as well. And it loads Qt's own translations for the user's
// interface languages, so the fields' context menus speak the desktop's
// language; where none is installed they stay in English. The forms' own texts
// are the program's and never translated.

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <vector>

QString ApplicationTitleOf(const QString& programFileName);

class TApplication {
public:
    TApplication(int& argc, char** argv);

    void Initialize();

    // The id of the program's desktop entry (its file name without
    // ".desktop"): the Wayland app id and the X11 startup hints, by which a
    // task bar or dock finds the entry's name and icon.
    void SetDesktopEntry(const char* desktopEntryId);

    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        if (mainForm_ == nullptr) {
            mainForm_ = reference;
        } else {
            reference->setAttribute(Qt::WA_QuitOnClose, false);
        }
        forms_.push_back(std::move(form));
    }

    // Shows the main form and returns the loop's exit code once it closes.
    int Run();

private:
    QApplication application_;
    QTranslator toolkitTranslator_;               // removed before application_ goes
    std::vector<std::unique_ptr<QWidget>> forms_; // destroyed before application_
    QWidget* mainForm_ = nullptr;
};
