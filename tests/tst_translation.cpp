#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The Korean translation is built next to the program as ZQ_Zedizozeri_ko.qm
// and carries the frame's texts.
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void koreanFileLoads();
};

void TestTranslation::koreanFileLoads()
{
    QTranslator translator;
    const QString buildDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    QVERIFY(translator.load(QStringLiteral("ZQ_Zedizozeri_ko"), buildDir));
    QCOMPARE(translator.translate("MainWindow", "Timer Stop."), QString::fromUtf8("타이머 정지."));
    QCOMPARE(translator.translate("SelectDevice", "ZQ Devices"), QString::fromUtf8("ZQ 장치"));
    QCOMPARE(translator.translate("LogWindow", "Can't Open File"), QString::fromUtf8("파일을 열 수 없습니다"));
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
