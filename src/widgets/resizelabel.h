#pragma once

#include <QLabel>

// A label that scales its font so that its text fills it (unit labels).
class ResizeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResizeLabel(QWidget* parent = nullptr);

    // Fits the font to the label: the text fills the label less 10 pixels of
    // width and 8 of height, whichever is tighter. Called after a text change.
    void adjustFontSize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
