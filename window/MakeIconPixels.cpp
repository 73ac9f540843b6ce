// Build tool: turns the icon picture into the bytes that the program carries
// as its resource MAINICON (controls/qt/internal/IconPixels.h tells their layout).
//   make_icon_pixels PICTURE OUTPUT

#include "internal/IconPixels.h"

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon_pixels PICTURE OUTPUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "make_icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    const QByteArray pixels = IconPixelsOf(picture);
    if (!output.open(QIODevice::WriteOnly) || output.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "make_icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
