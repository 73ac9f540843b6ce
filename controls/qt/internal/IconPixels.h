#pragma once
// Icon pictures as the build stores them in the program, so that showing the
// icon at start-up needs no image decoder and no image format plugin: the
// width and the height as 32-bit big-endian numbers, then the pixels row by
// row, four bytes each in the order red, green, blue, alpha (not
// premultiplied).

#include <QByteArray>
#include <QImage>

QByteArray IconPixelsOf(const QImage& image);

// The picture the bytes hold; a null image when they hold none, e.g. when they
// are cut short or carry bytes beyond the last pixel.
QImage ImageOfIconPixels(const QByteArray& pixels);
