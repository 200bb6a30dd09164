#include "mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char* argv[])
{
    const QString language = QLocale::system().name().left(2);
    QTranslator translator;
    if (language == QLatin1String("ko"))
        (void)translator.load(QStringLiteral("ZQ_Zedizozeri_ko"), QStringLiteral("."));

    QApplication app(argc, argv);
    app.installTranslator(&translator);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);

    MainWindow window;
    window.show();
    return app.exec();
}
