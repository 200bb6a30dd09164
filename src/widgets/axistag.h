#pragma once

#include <QBrush>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QString>

class QCPAxis;
class QCPItemLine;
class QCPItemText;
class QCPItemTracer;

// A black tag with white text on the right edge of a chart's axis rect,
// pointing with a small arrow at a value of the value axis (the newest value).
// The tag is a child of the axis; its items belong to the plot and are held
// through guarded pointers, so that items the plot has already removed are
// never touched.
class QCustomPlotRightAxisTag : public QObject
{
    Q_OBJECT
public:
    // Without an axis nothing is created and the tag must not be used.
    explicit QCustomPlotRightAxisTag(QCPAxis* parentAxis);
    ~QCustomPlotRightAxisTag() override;

    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    void setText(const QString& text);
    void setVisible(bool visible);
    void updatePosition(double value);

    QString text() const;
    bool isVisible() const;

private:
    QCPAxis* m_axis = nullptr;
    QPointer<QCPItemTracer> m_dummyTracer;
    QPointer<QCPItemLine> m_arrow;
    QPointer<QCPItemText> m_label;
};

// The same kind of tag below the key axis, without an arrow: it shows the
// time of the point under the mouse.
class QCustomPlotBottomAxisTag : public QObject
{
    Q_OBJECT
public:
    explicit QCustomPlotBottomAxisTag(QCPAxis* parentAxis);
    ~QCustomPlotBottomAxisTag() override;

    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    void setText(const QString& text);
    void setVisible(bool visible);
    void updatePosition(double key);

    QString text() const;
    bool isVisible() const;

private:
    QCPAxis* m_axis = nullptr;
    QPointer<QCPItemTracer> m_dummyTracer;
    QPointer<QCPItemText> m_label;
};
