#pragma once

#include <QSet>
#include <QString>

// The window's own commands for a model, apart from a page's reads: the
// version request, the polls (ppm and microvolt) and their follow-ups. A test
// that refuses "the first command of a read" skips these.
QSet<QString> windowCommands(unsigned code);
