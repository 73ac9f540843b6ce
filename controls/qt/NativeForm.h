#pragma once
// The Qt top-level widget behind TForm (TForm.h), which tells what the form
// does: its size as set before the first show is the outer size, frame
// included; it places itself at its first show by its Position, keeps above
// other windows by its FormStyle, scrolls its controls when the client area is
// smaller than they are, and takes no focus itself. A right click's menu event
// that reaches the form goes on to the control under the pointer. FontHeight
// is the character height in pixels as in native::Label.
//
// A form definition builds it from its settings and one Add* call a control;
// it notes each control's tab order and each label's focus control, and
// FinishCreate() applies them once every control exists.

#include "TFormDefinition.h"

#include <QMargins>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

namespace native {

class Button;
class Edit;
class Label;
class SpinEdit;

class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    // The window of a form definition, its controls still to be added. The
    // form's font becomes the application's too (see the constructor).
    explicit Form(const TFormSettings& settings);
    ~Form() override;

    // A control made at its place, with its name, in the tab order unless
    // `tabOrder` is negative (an Edit, SpinEdit or Button); a label with its
    // font and the control it names. The public form sets each up.
    template <class Control>
    Control& AddControl(const char* name, const TBounds& bounds, int tabOrder);
    Label& AddLabel(const TLabelSettings& settings);
    void FinishCreate();

    void Show() { show(); }
    void Close() { close(); }
    // From here on no control emits its event: the form is about to go.
    void PrepareDestroy();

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
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetFocusControlLater(Label& label, const char* controlName);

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
    std::vector<std::pair<int, QWidget*>> tabOrder_;        // until FinishCreate
    std::vector<std::pair<Label*, QString>> focusControls_; // until FinishCreate
    bool passingMenuOn_ = false; // a menu event is on its way to a control
};

} // namespace native
