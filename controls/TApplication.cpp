#include "TApplication.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>

namespace {

const QString kIconResource = QStringLiteral(":/MAINICON.png");

} // namespace

QString ApplicationTitleOf(const QString& programFileName) {
    const QString name = programFileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv) : application_(argc, argv) {}

void TApplication::Initialize() {
    QCoreApplication::setApplicationName(
        ApplicationTitleOf(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    if (QFile::exists(kIconResource)) {
        QApplication::setWindowIcon(QIcon(kIconResource));
    }
}

int TApplication::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    mainForm_->show();
    return QApplication::exec();
}
