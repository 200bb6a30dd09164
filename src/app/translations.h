#pragma once

#include <QString>

class QCoreApplication;

// Installs the Korean texts when the system's language is Korean ("ko"): the
// program's own catalogue ZQ_Zedizozeri_ko from `dir`, and Qt's own texts
// (the buttons of message boxes and wizards) from the Qt installation where
// the system has them. The program's catalogue is searched first. The
// translators belong to `app`. Returns how many were installed.
int installTranslations(QCoreApplication* app, const QString& language, const QString& dir);
