#include "ProgramIcon.h"

#include "IconPixels.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QResource>

namespace {

// Stored as IconPixels.h describes, so that loading it probes no image format.
const QString kIconResource = QStringLiteral(":/MAINICON");

} // namespace

void UseProgramIcon() {
    if (!QApplication::windowIcon().isNull()) {
        return;
    }
    const QResource resource(kIconResource);
    if (!resource.isValid()) {
        return;
    }
    const QImage image = ImageOfIconPixels(resource.uncompressedData());
    if (!image.isNull()) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
    }
}
