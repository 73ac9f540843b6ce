#pragma once
// A push button. OnClick is raised when it is pressed: by the mouse, the space
// bar, or Enter while it holds the focus. The arrow keys move the focus on:
// Left and Up to the previous control of the window, Right and Down to the
// next one.

#include "TObject.h"

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void OnClick(TObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
