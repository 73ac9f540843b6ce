// A bare Qt 6 window with the converter's nine widgets at their places, with
// their first texts, and nothing connected: what the toolkit alone costs to
// start, paint and keep in memory. The start-up benchmark measures the real
// program against it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

template <typename Widget>
Widget* Place(QWidget* window, int left, int top, int width, int height) {
    auto* widget = new Widget(window);
    widget->setGeometry(left, top, width, height);
    return widget;
}

void AddLabel(QWidget* window, const QString& text, int left, int top) {
    auto* label = new QLabel(text, window);
    label->move(left, top);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Umrechnen"));
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.resize(326, 144); // the program's size on a screen without window frames

    AddLabel(&window, QStringLiteral("Dezimal"), 16, 40);
    AddLabel(&window, QStringLiteral("Basis 16"), 184, 40);
    AddLabel(&window, QStringLiteral("Basis"), 24, 8);
    AddLabel(&window, QStringLiteral("Ändern Sie rechts oder links die Werte"), 64, 96);
    AddLabel(&window, QStringLiteral("$"), 172, 62);
    Place<QLineEdit>(&window, 16, 62, 121, 21)->setText(QStringLiteral("23218"));
    Place<QLineEdit>(&window, 184, 62, 121, 21)->setText(QStringLiteral("5AB2"));
    auto* spin = Place<QSpinBox>(&window, 80, 8, 57, 22);
    spin->setRange(2, 16);
    spin->setValue(16);
    Place<QPushButton>(&window, 184, 8, 75, 25)->setText(QStringLiteral("Schließen"));

    window.show();
    return QApplication::exec();
}
