#pragma once

#include <QAbstractButton>
#include <QColor>

// A round LED drawn in one of four states. The pages write m_state directly
// and call update(); the LED never repaints by itself.
class QLedIndicator : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor onColor1 READ getOnColor1 WRITE setOnColor1)
    Q_PROPERTY(QColor onColor2 READ getOnColor2 WRITE setOnColor2)
    Q_PROPERTY(QColor offColor1 READ getOffColor1 WRITE setOffColor1)
    Q_PROPERTY(QColor offColor2 READ getOffColor2 WRITE setOffColor2)
    Q_PROPERTY(QColor onColor3 READ getOnColor3 WRITE setOnColor3)
    Q_PROPERTY(QColor onColor4 READ getOnColor4 WRITE setOnColor4)
    Q_PROPERTY(QColor offColor3 READ getOffColor3 WRITE setOffColor3)
    Q_PROPERTY(QColor offColor4 READ getOffColor4 WRITE setOffColor4)
    Q_PROPERTY(status m_state READ getState WRITE setState)

public:
    enum status : int {
        LED_INIT = 0,  // dark green to grey, before the page's first write
        LED_OFF = 1,   // dark grey to grey, idle
        LED_GREEN = 2, // bright green, a command was sent
        LED_RED = 3,   // red, an answer arrived
    };
    Q_ENUM(status)

    explicit QLedIndicator(QWidget* parent = nullptr);

    QColor getOnColor1() const { return onColor1; }
    QColor getOnColor2() const { return onColor2; }
    QColor getOffColor1() const { return offColor1; }
    QColor getOffColor2() const { return offColor2; }
    QColor getOnColor3() const { return onColor3; }
    QColor getOnColor4() const { return onColor4; }
    QColor getOffColor3() const { return offColor3; }
    QColor getOffColor4() const { return offColor4; }
    status getState() const { return m_state; }

    void setOnColor1(const QColor& c) { onColor1 = c; }
    void setOnColor2(const QColor& c) { onColor2 = c; }
    void setOffColor1(const QColor& c) { offColor1 = c; }
    void setOffColor2(const QColor& c) { offColor2 = c; }
    void setOnColor3(const QColor& c) { onColor3 = c; }
    void setOnColor4(const QColor& c) { onColor4 = c; }
    void setOffColor3(const QColor& c) { offColor3 = c; }
    void setOffColor4(const QColor& c) { offColor4 = c; }
    void setState(status s) { m_state = s; }

    // Written directly by the pages, which then call update().
    status m_state = LED_INIT;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor onColor1;
    QColor onColor2;
    QColor offColor1;
    QColor offColor2;
    QColor onColor3;
    QColor onColor4;
    QColor offColor3;
    QColor offColor4;
};
