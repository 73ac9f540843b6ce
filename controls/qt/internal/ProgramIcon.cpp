/*
 * Finds the resource, decodes its bytes and wraps the picture in an icon; an empty name gives a
 * null icon without a lookup.
 */
#include "ProgramIcon.h"

#include "IconPixels.h"

#include <QPixmap>
#include <QResource>

QIcon ProgramIcon(const char* resourceName) {
    if (*resourceName == '\0') {
        return {};
    }
    const QResource resource(QStringLiteral(":/") + QString::fromUtf8(resourceName));
    if (!resource.isValid()) {
        return {};
    }
    // The resource may be stored compressed, while the decoder checks the exact plain size.
    const QImage image = ImageOfIconPixels(resource.uncompressedData());
    if (image.isNull()) {
        return {};
    }
    return QIcon(QPixmap::fromImage(image));
}
