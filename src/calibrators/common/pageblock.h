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

    // A Yes/No question; true for Yes while the block is still there and
    // the page idle (nothing is started on a busy page).
    bool askWhileIdle(const QString& title, const QString& text);

    QWidget* const m_form;
    CommandEngine* const m_engine;
};
