// A second program for the drop test: a small window showing "777" that,
// pulled with the left button, starts a drag of that text as text/plain.
// Its standard output tells the test, one line each, when it is pressed, when
// the drag starts, what the window under the pointer answers it can do with
// the text, and how the drag ended, so the test waits for these instead of for
// a time.

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <cstdio>

namespace {

const char* ActionName(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return "copy";
    case Qt::IgnoreAction:
        return "ignore";
    default:
        return "other";
    }
}

void Report(const char* what, const char* detail = "") {
    std::printf("%s%s%s\n", what, *detail != '\0' ? " " : "", detail);
    std::fflush(stdout);
}

class DragSource : public QLabel {
public:
    DragSource() : QLabel(QStringLiteral("777")) {
        setWindowTitle(QStringLiteral("Ziehquelle"));
        setAlignment(Qt::AlignCenter);
        resize(160, 80);
        // Top left, away from the centred window the text is dropped on.
        move(20, 20);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressedAt_ = event->position().toPoint();
        Report("pressed");
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const bool pulled = (event->buttons() & Qt::LeftButton) &&
                            (event->position().toPoint() - pressedAt_).manhattanLength() >=
                                QApplication::startDragDistance();
        if (!pulled) {
            return;
        }
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(text());
        drag->setMimeData(mime);
        connect(drag, &QDrag::actionChanged, this,
                [](Qt::DropAction action) { Report("offered", ActionName(action)); });
        Report("drag started");
        Report("dropped", ActionName(drag->exec(Qt::CopyAction)));
    }

private:
    QPoint pressedAt_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    DragSource source;
    source.show();
    return QApplication::exec();
}
