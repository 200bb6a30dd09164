#pragma once

#include <QWidget>

class CommandEngine;

// A part of a calibrator page shared by several pages: it works on widgets of
// the page's form (found by their names) and talks to the device through the
// page's engine. It lives as long as the page.
class PageBlock : public QObject
{
protected:
    PageBlock(QWidget* form, CommandEngine* engine)
        : QObject(form)
        , m_form(form)
        , m_engine(engine)
    {
    }

    QWidget* const m_form;
    CommandEngine* const m_engine;
};
