/*
 * Writes a picture as a small header plus raw pixels and reads it back. Both directions share the
 * header size, pixel size and pixel format above their code, so a change to one of these makes
 * icons already stored unreadable. The reader checks the sizes fully before it copies a pixel.
 */
#include "IconPixels.h"

#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace {

constexpr qsizetype kHeaderBytes = 8;
constexpr qsizetype kBytesPerPixel = 4;
constexpr QImage::Format kPixelFormat = QImage::Format_RGBA8888;
// Far above any icon; keeps width × height × 4 well within qsizetype.
constexpr std::uint32_t kMaxSide = 4096;

void AppendBigEndian(QByteArray& bytes, std::uint32_t value) {
    char word[4];
    qToBigEndian(value, word);
    bytes.append(word, sizeof word);
}

std::uint32_t BigEndianAt(const QByteArray& bytes, qsizetype offset) {
    return qFromBigEndian<std::uint32_t>(bytes.constData() + offset);
}

} // namespace

QByteArray IconPixelsOf(const QImage& image) {
    // RGBA8888 fixes the byte order in memory, whatever the machine's endianness. A null image
    // becomes a header of two zeros, which reads back as a null image.
    const QImage pixels = image.convertToFormat(kPixelFormat);
    QByteArray bytes;
    AppendBigEndian(bytes, static_cast<std::uint32_t>(pixels.width()));
    AppendBigEndian(bytes, static_cast<std::uint32_t>(pixels.height()));
    const qsizetype rowBytes = pixels.width() * kBytesPerPixel;
    for (int row = 0; row < pixels.height(); ++row) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(row)), rowBytes);
    }
    return bytes;
}

QImage ImageOfIconPixels(const QByteArray& pixels) {
    if (pixels.size() < kHeaderBytes) {
        return {};
    }
    const std::uint32_t width = BigEndianAt(pixels, 0);
    const std::uint32_t height = BigEndianAt(pixels, 4);
    // Limiting the sides first keeps the size computed below from overflowing.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return {};
    }
    const qsizetype rowBytes = qsizetype{width} * kBytesPerPixel;
    // A 2 by 3 picture has rows of 8 bytes and needs exactly 8 + 8 × 3 = 32 bytes.
    if (pixels.size() != kHeaderBytes + rowBytes * qsizetype{height}) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), kPixelFormat);
    if (image.isNull()) {
        return {};
    }
    for (int row = 0; row < image.height(); ++row) {
        std::memcpy(image.scanLine(row), pixels.constData() + kHeaderBytes + row * rowBytes,
                    static_cast<std::size_t>(rowBytes));
    }
    return image;
}
