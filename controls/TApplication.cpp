#include "TApplication.h"

#include "internal/FontHeight.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

QString ApplicationTitleOf(const QString& programFileName) {
    const QString name = programFileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv) : application_(argc, argv) {}

void TApplication::Initialize() {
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

void TApplication::SetDesktopEntry(const char* desktopEntryId) {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntryId));
}

int TApplication::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    mainForm_->show();
    return QApplication::exec();
}
