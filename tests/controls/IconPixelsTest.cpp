// The icon's stored pixels: what the build writes is the picture the program
// shows, and bytes that hold no picture give none instead of being read past.

#include "internal/IconPixels.h"

#include "Table.h"

#include <QTest>
#include <QtEndian>
#include <cstdint>

namespace {

QByteArray Header(std::uint32_t width, std::uint32_t height) {
    QByteArray bytes(8, '\0');
    qToBigEndian(width, bytes.data());
    qToBigEndian(height, bytes.data() + 4);
    return bytes;
}

} // namespace

class IconPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureComesBackPixelForPixel();
    void bytesThatHoldNoPictureGiveNone_data();
    void bytesThatHoldNoPictureGiveNone();
};

// Not square and partly transparent, so that a swapped side, a lost alpha or
// premultiplied colours show.
void IconPixelsTest::pictureComesBackPixelForPixel() {
    QImage picture(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgba(40 * x, 100 * y, 7 + x + y, 60 * x + 10));
        }
    }

    const QByteArray bytes = IconPixelsOf(picture);
    QCOMPARE(bytes.size(), 8 + 5 * 3 * 4);
    QCOMPARE(bytes.left(8), Header(5, 3));
    const QImage back = ImageOfIconPixels(bytes);

    QCOMPARE(back.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            QCOMPARE(back.pixel(x, y), picture.pixel(x, y));
        }
    }
}

void IconPixelsTest::bytesThatHoldNoPictureGiveNone_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray twoByTwo = Header(2, 2) + QByteArray(16, '\x7f');

    Row("empty", QByteArray());
    Row("header cut short", Header(2, 2).left(7));
    Row("last pixel cut short", twoByTwo.chopped(1));
    Row("a byte beyond the last pixel", twoByTwo + '\0');
    Row("no width", Header(0, 2) + QByteArray(16, '\x7f'));
    Row("no height", Header(2, 0));
    // Width times height times four wraps to 16 in 32 bits.
    Row("sides whose product wraps", Header(0x40000001, 4) + QByteArray(16, '\x7f'));
}

void IconPixelsTest::bytesThatHoldNoPictureGiveNone() {
    QFETCH(QByteArray, bytes);
    QVERIFY(ImageOfIconPixels(bytes).isNull());
}

QTEST_APPLESS_MAIN(IconPixelsTest)
#include "IconPixelsTest.moc"
