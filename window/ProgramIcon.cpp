/*
 * Looks up the embedded bytes, decodes them to a QImage and wraps that in a QIcon; the pixmap step
 * needs a living QGuiApplication.
 */
#include "ProgramIcon.h"

#include "IconPixels.h"

#include <QPixmap>
#include <QResource>

namespace {

const QString kIconResource = QStringLiteral(":/MAINICON");

} // namespace

QIcon ProgramIcon() {
    const QResource resource(kIconResource);
    if (!resource.isValid()) {
        return {};
    }
    const QImage image = ImageOfIconPixels(resource.uncompressedData());
    if (image.isNull()) {
        return {};
    }
    return QIcon(QPixmap::fromImage(image));
}
