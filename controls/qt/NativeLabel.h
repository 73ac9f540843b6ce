#pragma once
// The Qt label behind TLabel (TLabel.h): a plain-text QLabel that sizes itself
// to its caption and font, keeping its top-left corner. Captions are
// Windows-1252 bytes; the font height is the character height in pixels,
// negative as in "-11".

#include <QLabel>
#include <string>

namespace native {

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    void Show() { show(); }
    void Hide() { hide(); }

    int FontHeight() const;
    void SetFontHeight(int height);

    // The control whose accessible name the caption is (the definition's
    // FocusControl); the label refits, since a mnemonic counts with one.
    void SetFocusControl(QWidget* control);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetCaptionText(const QString& caption);
    void FitToCaption();
};

} // namespace native
