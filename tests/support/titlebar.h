#pragma once

#include <QWidget>

// Closes a window as its title-bar button does: through a close event, which
// the window may refuse (a wizard with a command in flight does). A wizard's
// own close() is its signal and would skip that event and its checks.
inline bool closeByTitleBar(QWidget* window)
{
    return window->close();
}
