#include "NativeApplication.h"

#include "internal/ApplicationTitle.h"
#include "internal/FontHeight.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace native {

Application::Application(int& argc, char** argv) : application_(argc, argv) {}

void Application::Initialize() {
    QCoreApplication::setApplicationName(
        ApplicationTitleOf(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    // A line edit lays out its empty text in the application font while it is
    // being constructed, before its form's font reaches it; in the form's own
    // font that layout loads no font of its own.
    QApplication::setFont(DefaultFormFont());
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
    return QApplication::exec();
}

} // namespace native
