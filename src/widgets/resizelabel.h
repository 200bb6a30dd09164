#pragma once

#include <QFont>
#include <QLabel>

// A label that scales its font so that its text fills it (unit labels).
//
// The label asks its layout for room for its text in the font it was given
// (plus the fit's margins), never in the fitted font: fitting the font does
// not change the size the layout gives it, so a layout settles after one
// pass, and a label squeezed to its minimum still shows its text in the
// given font.
class ResizeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResizeLabel(QWidget* parent = nullptr);

    // Fits the font to the label: the text, measured in the font the label
    // was given, fills the label less 10 pixels of width and 8 of height,
    // whichever is tighter. Called after a text change.
    void adjustFontSize();

    // Room for the text in the font the label was given, plus the margins
    // of the fit; the fitted font does not change them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The font set from outside (or inherited), which the fit scales.
    QFont m_baseFont;
    // The font the last fit set, and whether it is the label's font.
    QFont m_fittedFont;
    bool m_fitted = false;
    bool m_fitting = false;
};
