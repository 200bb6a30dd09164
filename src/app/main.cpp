/*
 * Starts the program: translations for the system language's two-letter code, the Fusion style
 * when present, then the main window's event loop.
 */
#include "mainwindow.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installTranslations(&app, QLocale::system().name().left(2), QStringLiteral("."));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);

    MainWindow window;
    window.show();
    return app.exec();
}
