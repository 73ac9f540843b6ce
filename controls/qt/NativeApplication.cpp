#include "NativeApplication.h"

#include "internal/ProgramName.h"
#include "internal/Win1252Text.h"

#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define UMRECHNEN_LEAK_CHECK_AT_EXIT
#endif
#endif

namespace {

// Qt's lower case, by its Unicode tables.
std::u16string LowerCaseOf(std::u16string_view text) {
    return QStringOf(text).toLower().toStdU16String();
}

// Qt 6.4's Wayland teardown can hang for good: the display's destructor waits
// for its event thread, which at times never leaves wl_display_read_events.
// The program keeps no data, so once its loop has ended it ends its process
// without that teardown. The sanitizer build first runs the leak check that
// the normal exit would run; what Qt still holds is reachable then, and only
// memory lost on the way counts.
bool TeardownCanHang() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

[[noreturn]] void EndProcess(int status) {
#ifdef UMRECHNEN_LEAK_CHECK_AT_EXIT
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

namespace native {

Application::Application(int& argc, char** argv) : application_(argc, argv) {}

void Application::Initialize() {
    const QString path = QCoreApplication::applicationFilePath();
    QCoreApplication::setApplicationName(QStringOf(ProgramNameOf(Utf16Of(path), LowerCaseOf)));
    // Debian ships the catalogue of Qt's widgets as qtbase_<language>.qm;
    // load() tries each of the locale's interface languages in turn.
    if (toolkitTranslator_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkitTranslator_);
    }
}

// The Wayland app id and the X11 startup hints.
void Application::SetDesktopEntry(const char* desktopEntryId) {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntryId));
}

void Application::AddForm(QWidget& form) {
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
    } else {
        form.setAttribute(Qt::WA_QuitOnClose, false);
    }
}

int Application::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    mainForm_->show();
    const int status = QApplication::exec();
    if (TeardownCanHang()) {
        EndProcess(status);
    }
    return status;
}

} // namespace native
