#pragma once
// A top-level window whose controls sit at fixed places in its client area.
//
// - Its size as set before the first show is the outer size, frame included:
//   once the window manager has framed the window and its frame margins are
//   known, the client area is made smaller by them, and again whenever the
//   margins change while the window is neither maximised nor full screen.
// - Position poDesktopCenter places it, at its first show only, in the middle
//   of the whole virtual desktop (each coordinate at least the desktop's own).
// - FormStyle fsStayOnTop keeps it above windows that are not topmost.
// - When the client area is smaller than the controls, scroll bars appear;
//   they move the controls, which otherwise keep their places and sizes. A
//   control that receives the focus is scrolled into view.
// - The form itself takes no focus and is not in the Tab cycle. Its
//   background is the button-face colour; FontHeight is the character height
//   in pixels as in TLabel.
// - SetIcon() gives it the icon of its frame and task bar button; without one
//   it shows the toolkit's default.

#include <QIcon>
#include <QMargins>
#include <QScrollBar>
#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    enum TPosition { poDesigned, poDesktopCenter };
    Q_ENUM(TPosition)
    enum TFormStyle { fsNormal, fsStayOnTop };
    Q_ENUM(TFormStyle)

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    void Close() { close(); }
    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormStyle FormStyle() const;
    void SetFormStyle(TFormStyle style);
    int FontHeight() const;
    void SetFontHeight(int height);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceOnDesktop();
    void FitOuterSize();
    QList<QWidget*> Controls() const;
    QSize ControlsExtent() const;
    void UpdateScrollBars();
    void ScrollTo(QPoint offset);
    void ScrollIntoView(QWidget* focused);

    TPosition position_ = poDesigned;
    bool everShown_ = false;
    QSize outerSize_;
    QMargins fittedFrame_; // the frame margins the client area was last fitted to
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QPoint scrolled_;
};
