#pragma once
// A text label that sizes itself to its caption and font, keeping its top-left
// corner. Captions are Windows-1252 bytes, shown as plain text.
//
// In a form definition the caption is the `Caption` property and the font
// height the `FontHeight` property: a negative height is the character height
// in pixels, as in "-11".

#include <QLabel>
#include <string>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE SetCaptionText)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    void Show() { show(); }
    void Hide() { hide(); }

    int FontHeight() const;
    void SetFontHeight(int height);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetCaptionText(const QString& caption);
    void FitToCaption();
};
