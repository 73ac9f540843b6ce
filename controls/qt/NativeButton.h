#pragma once
// The Qt push button behind TButton (TButton.h). OnClick is emitted when it is
// pressed: by the mouse, the space bar, or Enter while it holds the focus. The
// arrow keys move the focus on: Left and Up to the previous control of the
// window, Right and Down to the next one.

#include <QKeyEvent>
#include <QPushButton>
#include <string>

namespace native {

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

    // The caption as Windows-1252 bytes.
    void SetCaption(const std::string& caption);

signals:
    void OnClick(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace native
