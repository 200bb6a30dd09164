#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QByteArray>
#include <QWidget>

// Finds a widget of a page's form by its object name. The shared blocks reach
// the widgets of every page that carries them this way, as the forms name them
// alike; a missing widget is a build mistake of the form and stops at once.
template <class T>
T* formWidget(QWidget* root, const char* name)
{
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("form widget missing: %s", name);
    return w;
}

#include <QVector>

// The widgets of one kind for channels 1..count: pattern holds "%1" for the
// channel number ("doubleSpinBox_offset_ch%1"); index = channel - 1.
template <class T>
QVector<T*> channelWidgets(QWidget* root, const char* pattern, int count)
{
    QVector<T*> out;
    for (int ch = 1; ch <= count; ++ch)
        out.append(formWidget<T>(root, QString::fromLatin1(pattern).arg(ch).toLatin1().constData()));
    return out;
}


// Checks button in its group, or, with none, leaves every button of the group
// unchecked (an exclusive group keeps one checked, so it lets go for a moment).
inline void checkOnly(QButtonGroup* group, QAbstractButton* button)
{
    if (button) {
        button->setChecked(true);
        return;
    }
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* b : buttons)
        b->setChecked(false);
    group->setExclusive(exclusive);
}

// The radio of a device setting: the one whose id is base + value. A value
// the group has no radio for, and -1 (nobody has read the setting since the
// read began), leave none checked.
inline void checkSetting(QButtonGroup* group, int base, int value)
{
    checkOnly(group, value < 0 ? nullptr : group->button(base + value));
}
