#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

int installTranslations(QCoreApplication* app, const QString& language, const QString& dir)
{
    if (language != QLatin1String("ko"))
        return 0;
    int installed = 0;
    // The translator installed last is asked first: Qt's texts go in before
    // the program's own.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(qt))
        ++installed;
    else
        delete qt;
    auto* own = new QTranslator(app);
    if (own->load(QStringLiteral("ZQ_Zedizozeri_ko"), dir) && QCoreApplication::installTranslator(own))
        ++installed;
    else
        delete own;
    return installed;
}
