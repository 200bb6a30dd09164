/*
 * Checks the Korean translation both as built (.qm) and as kept in the source catalogue (.ts).
 * readCatalogue parses the catalogue into flat Entry records; faults, keys and refreshFaults then
 * judge those records, with refreshFaults running lupdate on a temporary copy so that texts added
 * to or removed from the sources show up as differences. The slots use these helpers against the
 * real catalogue, and catalogueFinderCatchesEveryFault runs the same refresh check against a tiny
 * catalogue and source written into a temporary directory. The translator tests instead load the
 * compiled file from the directory above the test binary.
 */
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QTest>

#include "app/translations.h"

// The Korean translation is built next to the program as ZQ_Zedizozeri_ko.qm.
// Its catalogue must hold a finished Korean text for every text the sources
// send through translation, so that no page shows English beside Korean.
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void koreanFileLoads();
    void koreanFileLoads_data();
    void translationsFollowTheLanguage();
    void catalogueHasNoUnfinishedEntry();
    void catalogueListsEverySourceText();
    void catalogueWordingIsConsistent();
    void catalogueFinderCatchesEveryFault();
    void catalogueFinderCatchesEveryFault_data();
    void untranslatedTextsStayOutOfCatalogue();
    void untranslatedTextsStayOutOfCatalogue_data();
};

namespace {

// The catalogue is read from the source tree, not the build tree, so these checks judge the file
// that is edited and committed.
const QString kCatalogue = QStringLiteral(ZQ_SOURCE_DIR "/translations/ZQ_Zedizozeri_ko.ts");

// One message of the catalogue, flattened with the context it sits in so that entries from
// different contexts can be compared and reported alone.
struct Entry
{
    // Text of the enclosing context's name element, copied into every message that follows it.
    QString context;
    // The English text exactly as written in the sources, including leading or trailing blanks.
    QString source;
    QString type; // the translation's type attribute: empty when finished
    QString translation;
};

// Streams the file once and emits one Entry per translation element. On an open or XML error it
// sets *error and returns what was read so far, possibly nothing, so callers must check error
// before trusting the list.
QList<Entry> readCatalogue(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // In a TS file the name element only appears as a context's child, so it marks the start
        // of a new context for the messages below it.
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset at each message so a source or type from the previous message cannot leak into
            // this one.
            entry = Entry{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // Numerus forms are read as their joined text.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The entry is appended only when its translation is read, so a message without a
            // translation element is never listed.
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

// One line per entry that a Korean technician would not see in Korean, or
// that no longer belongs to any source text.
QStringList faults(const QList<Entry>& entries)
{
    QStringList found;
    for (const Entry& e : entries) {
        if (!e.type.isEmpty())
            found << QStringLiteral("%1 [%2] \"%3\"").arg(e.type, e.context, e.source);
        else if (e.translation.isEmpty())
            found << QStringLiteral("empty [%1] \"%2\"").arg(e.context, e.source);
    }
    return found;
}

// Builds one key per entry from context and source joined by the 0x1f unit separator. Without it,
// context "AB" with source "C" and context "A" with source "BC" would collide.
QSet<QString> keys(const QList<Entry>& entries)
{
    QSet<QString> k;
    for (const Entry& e : entries)
        k.insert(e.context + QChar(0x1f) + e.source);
    return k;
}

// Reports success only if the whole buffer was written, so a short write fails the caller's
// QVERIFY.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Runs lupdate over `sourceDir` into `ts`, keeping entries whose text has gone
// from the sources (they come out marked vanished).
bool runLupdate(const QString& sourceDir, const QString& ts, QString* output)
{
    // Stdout and stderr are merged so the failure message carries lupdate's diagnostics whichever
    // stream it used.
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZQ_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"), sourceDir,
                   QStringLiteral("-ts"), ts});
    // Waits at most 120000 ms, that is two minutes. On timeout done is false and the run counts as
    // failed even though output is still collected.
    const bool done = lupdate.waitForFinished(120000);
    *output = QString::fromLocal8Bit(lupdate.readAll());
    // A crash, a timeout or a nonzero exit code each count as failure.
    return done && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0;
}

// The catalogue refreshed from `sourceDir` in a temporary copy: its faults
// and the texts the copy holds that the catalogue lacks.
QStringList refreshFaults(const QString& catalogue, const QString& sourceDir)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("ZQ_Zedizozeri_ko.ts"));
    // Checked before the copy so that a failed temporary directory reports the same single
    // message.
    if (!dir.isValid() || !QFile::copy(catalogue, copy))
        return {QStringLiteral("cannot copy the catalogue")};
    QString output;
    if (!runLupdate(sourceDir, copy, &output))
        return {QStringLiteral("lupdate failed: ") + output};
    QString error;
    // Both reads share one error string, and readCatalogue only writes it on failure. A failure in
    // either read is therefore still seen below.
    const QList<Entry> before = readCatalogue(catalogue, &error);
    const QList<Entry> after = readCatalogue(copy, &error);
    if (!error.isEmpty())
        return {error};
    // Faults are taken from the refreshed copy, since only it carries lupdate's vanished and
    // unfinished marks for the current sources.
    QStringList found = faults(after);
    const QSet<QString> known = keys(before);
    for (const Entry& e : after) {
        if (!known.contains(e.context + QChar(0x1f) + e.source))
            found << QStringLiteral("missing [%1] \"%2\"").arg(e.context, e.source);
    }
    return found;
}

} // namespace

// Sample messages across several contexts, each with the exact Korean the built file must return.
// Rows cover placement of %1, unit spelling and kept trailing blanks, so a regression in any of
// those fails by name.
void TestTranslation::koreanFileLoads_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("korean");
    QTest::newRow("status") << "MainWindow" << "Timer Stop." << QString::fromUtf8("타이머 정지.");
    QTest::newRow("device list") << "SelectDevice" << "ZQ Devices" << QString::fromUtf8("ZQ 장치");
    QTest::newRow("log window") << "LogWindow" << "Can't Open File" << QString::fromUtf8("파일을 열 수 없습니다");
    QTest::newRow("page form") << "Zq54Calibrator" << "Zero calibration" << QString::fromUtf8("영점 교정");
    QTest::newRow("password dialog") << "PasswordDlg" << "CANCEL" << QString::fromUtf8("취소");
    // The channel questions are one sentence each, the channel placed by the
    // translation: no question mark of the English one follows the Korean.
    QTest::newRow("range question") << "RangeCalibration" << "Do you want to calibrate the \"Channel %1\" ?"
                                    << QString::fromUtf8("\"채널 %1\" 교정을 시작하시겠습니까?");
    // The same English question in a second context must translate the same way; translation is
    // looked up per context, so each needs its own row.
    QTest::newRow("scaled range question") << "ScaledInputWizards" << "Do you want to calibrate the \"Channel %1\" ?"
                                           << QString::fromUtf8("\"채널 %1\" 교정을 시작하시겠습니까?");
    QTest::newRow("scale question") << "ScaledInputWizards" << "Do you want to scale the \"Channel %1\" ?"
                                    << QString::fromUtf8("\"채널 %1\"의 환산값을 설정하시겠습니까?");
    // A unit goes through the forms' translation but stays as it is.
    QTest::newRow("unit") << "Zq58Calibrator" << " ppm/uV" << " ppm/uV";
    // The degree unit is written with the degree sign, as in every other text.
    QTest::newRow("degree unit") << "MzrCalibrator" << "'C" << QString::fromUtf8("°C");
    // Both units in one text: only the degree part changes, giving "%,°C".
    QTest::newRow("humidity and degree units") << "Zq52Calibrator" << "%,'C" << QString::fromUtf8("%,°C");
    // 배경 names the ZQ59 background gas: the CO2 ABC mode is not called so,
    // and the trailing blank of the English text is kept.
    QTest::newRow("CO2 ABC mode") << "Zq58Calibrator" << "change the CO2 sensor to auto background Calibration mode "
                                  << QString::fromUtf8("CO2 ABC(자동 기준점 교정) 모드 변경: ");
    // The two event rows spell out either/both so the Korean cannot be read as the other.
    QTest::newRow("event either channel") << "Zq20ACalibrator" << "CH1 OR CH2"
                                          << QString::fromUtf8("CH1 또는 CH2 (둘 중 하나)");
    QTest::newRow("event both channels") << "Zq20ACalibrator" << "CH1 AND CH2" << QString::fromUtf8("CH1 및 CH2 (둘 다)");
    // The success and failure texts of the slope range mode name its ten
    // minutes at the same place.
    QTest::newRow("slope range success") << "AutoCalibration"
                                         << "success! apply the device's auto calibration slop range mode during 10min."
                                         << QString::fromUtf8("성공! 장치에 자동 교정 기울기 범위 모드(10분간 동작)를 적용했습니다.");
    QTest::newRow("slope range failure") << "AutoCalibration"
                                         << "fail! apply the device's auto calibration slop range mode during 10min."
                                         << QString::fromUtf8("실패! 장치에 자동 교정 기울기 범위 모드(10분간 동작)를 적용하지 못했습니다.");
    // Identical sources in two contexts are checked separately for the same reason as the channel
    // questions.
    QTest::newRow("sensor type wizard") << "WizardSession" << "Please specify the sensor type."
                                        << QString::fromUtf8("센서 종류를 선택하십시오.");
    QTest::newRow("sensor type gas") << "GasCalibration" << "Please specify the sensor type."
                                     << QString::fromUtf8("센서 종류를 선택하십시오.");
    QTest::newRow("device text exact length")
        << "DeviceText" << "Use exactly %1 characters of plain ASCII (letters, digits and signs), without blanks or commas."
        << QString::fromUtf8("공백과 쉼표 없이 일반 ASCII 문자(영문자, 숫자, 기호)를 정확히 %1자 입력하십시오.");
    QTest::newRow("device text most length")
        << "DeviceText" << "Use at most %1 characters of plain ASCII (letters, digits and signs), without blanks or commas."
        << QString::fromUtf8("공백과 쉼표 없이 일반 ASCII 문자(영문자, 숫자, 기호)를 최대 %1자까지 입력하십시오.");
    QTest::newRow("channel calibration time") << "CalibrationDateBlock" << "[Channel %1]Last Calibration Time"
                                              << QString::fromUtf8("[채널 %1] 마지막 교정 일시");
    QTest::newRow("LoRa") << "LoraWveCalibrator" << "LORA BAND" << QString::fromUtf8("LoRa 주파수 대역");
    // Source spelling "Lorawan" must come out with the capitals the wording check below enforces.
    QTest::newRow("LoRaWAN") << "MzrCalibrator" << "Lorawan DEVEUI" << QStringLiteral("LoRaWAN DEVEUI");
}

void TestTranslation::koreanFileLoads()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, korean);
    QTranslator translator;
    // The compiled .qm is looked for one directory above the test binary's own directory.
    const QString buildDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    QVERIFY(translator.load(QStringLiteral("ZQ_Zedizozeri_ko"), buildDir));
    // Context and source are passed as UTF-8 byte strings, the form QTranslator::translate takes.
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), korean);
}

// Under Korean the program's texts and Qt's own (box and wizard buttons) are
// Korean; under any other language nothing is installed.
void TestTranslation::translationsFollowTheLanguage()
{
    QCoreApplication* app = QCoreApplication::instance();
    const QString buildDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    // Whether Qt's own Korean file exists decides how many translators "ko" should install, so the
    // test does not fail on machines without it.
    const bool qtKorean =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ko.qm"));

    // A language without a Korean file installs nothing, and texts pass through unchanged.
    QCOMPARE(installTranslations(app, QStringLiteral("de"), buildDir), 0);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Timer Stop."), QStringLiteral("Timer Stop."));

    // Expected count: one for the program's file, plus one when Qt's own Korean file is present.
    QCOMPARE(installTranslations(app, QStringLiteral("ko"), buildDir), qtKorean ? 2 : 1);
    const QString own = QCoreApplication::translate("MainWindow", "Timer Stop.");
    const QString done = QCoreApplication::translate("QWizard", "Done");
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    // All three lookups are done first. The translators that are the application's direct children
    // are then deleted, which uninstalls them, before any comparison can end the test. Later tests
    // thus run without them.
    qDeleteAll(app->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    QCOMPARE(own, QString::fromUtf8("타이머 정지."));
    // The program's own text is already checked above; only the Qt texts depend on the system
    // package.
    if (!qtKorean)
        QSKIP("Qt's own Korean texts (Debian: qt6-translations-l10n) are not installed");
    QCOMPARE(done, QString::fromUtf8("완료"));
    QCOMPARE(yes, QString::fromUtf8("예(&Y)"));
}

void TestTranslation::catalogueHasNoUnfinishedEntry()
{
    QString error;
    const QList<Entry> entries = readCatalogue(kCatalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty list would make the fault check pass trivially, so the catalogue must hold at least
    // one entry.
    QVERIFY(!entries.isEmpty());
    const QStringList found = faults(entries);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTranslation::catalogueListsEverySourceText()
{
    // Runs lupdate over the real src tree; any new, changed, removed or unfinished text in the
    // sources fails here with one line per text.
    const QStringList found = refreshFaults(kCatalogue, QStringLiteral(ZQ_SOURCE_DIR "/src"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Wording held the same in every Korean text: 배경 names the background gas
// only, the degree unit has its sign, the device-text length messages ask to
// type, and LoRa and LoRaWAN keep their own capitals.
void TestTranslation::catalogueWordingIsConsistent()
{
    QString error;
    const QList<Entry> entries = readCatalogue(kCatalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    // Matches lora or lorawan as whole words in any case. Each match must then be exactly "LoRa"
    // or "LoRaWAN": "LoRa 주파수 대역" passes, "Lorawan DEVEUI" or "LORA" in a translation is reported.
    const QRegularExpression lora(QStringLiteral("\\blora(wan)?\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const Entry& e : entries) {
        const QString where = QStringLiteral("[%1] \"%2\": %3").arg(e.context, e.source, e.translation);
        // Every rule adds its own prefixed line, so one entry may be reported several times and
        // the output shows each broken rule.
        if (e.translation.contains(QString::fromUtf8("자동 배경")))
            found << QStringLiteral("background: ") + where;
        if (e.translation.contains(QStringLiteral("'C")))
            found << QStringLiteral("degree: ") + where;
        if (e.context == QLatin1String("DeviceText") && e.translation.contains(QString::fromUtf8("사용하십시오")))
            found << QStringLiteral("device text: ") + where;
        // This rule keys on the English source. Every "[Channel %1]Last Calibration Time"-style
        // text must keep the closing bracket followed by a blank in Korean.
        if (e.source.contains(QLatin1String("]Last Calibration Time"))
            && !e.translation.contains(QString::fromUtf8("] 마지막 교정 일시")))
            found << QStringLiteral("channel time: ") + where;
        for (auto it = lora.globalMatch(e.translation); it.hasNext();) {
            const QString word = it.next().captured();
            if (word != QLatin1String("LoRa") && word != QLatin1String("LoRaWAN"))
                found << QStringLiteral("LoRa: ") + where;
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Each row pairs a catalogue, built from the same head and tail with chosen messages, with one
// source file calling tr twice. It also gives the single fault line the finder must produce, or an
// empty string for none.
void TestTranslation::catalogueFinderCatchesEveryFault_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("fault");

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                            "<TS version=\"2.1\" language=\"ko_KR\">\n<context>\n    <name>Page</name>\n";
    const QByteArray tail = "</context>\n</TS>\n";
    // Class Page matches the context name in head, so lupdate maps both tr calls onto that
    // context.
    const QByteArray code = "#include <QObject>\nclass Page : public QObject\n{\n    Q_OBJECT\n"
                            "public:\n    void f() { tr(\"Zero calibration\"); tr(\"Span calibration\"); }\n};\n";
    const QByteArray zero = "    <message>\n        <source>Zero calibration</source>\n"
                            "        <translation>영점 교정</translation>\n    </message>\n";
    const QByteArray span = "    <message>\n        <source>Span calibration</source>\n"
                            "        <translation>스팬 교정</translation>\n    </message>\n";
    const QByteArray spanUnfinished = "    <message>\n        <source>Span calibration</source>\n"
                                      "        <translation type=\"unfinished\"></translation>\n    </message>\n";
    const QByteArray gone = "    <message>\n        <source>Old label</source>\n"
                            "        <translation>옛 라벨</translation>\n    </message>\n";

    // Both source texts have finished entries and nothing extra, so no line at all may be
    // reported.
    QTest::newRow("complete") << head + zero + span + tail << code << QString();
    QTest::newRow("unfinished entry") << head + zero + spanUnfinished + tail << code
                                      << QStringLiteral("unfinished [Page] \"Span calibration\"");
    // lupdate adds "Span calibration" to the copy; the comparison with the original then reports
    // it as missing.
    QTest::newRow("source text without entry") << head + zero + tail << code
                                               << QStringLiteral("missing [Page] \"Span calibration\"");
    // "Old label" has no tr call in the source, so lupdate keeps it marked vanished and faults
    // reports that type.
    QTest::newRow("entry whose text is gone") << head + zero + span + gone + tail << code
                                              << QStringLiteral("vanished [Page] \"Old label\"");
}

// The refresh check run on a small catalogue and source of its own.
void TestTranslation::catalogueFinderCatchesEveryFault()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QByteArray, source);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // refreshFaults is given only the src directory, so lupdate scans page.cpp and never the
    // catalogue's own directory.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("src")));
    const QString ts = dir.filePath(QStringLiteral("cat.ts"));
    QVERIFY(writeFile(ts, catalogue));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("src/page.cpp")), source));

    const QStringList found = refreshFaults(ts, dir.filePath(QStringLiteral("src")));
    // An empty expected fault requires no output at all. Otherwise the expected line must be among
    // possibly several, since a missing text is also reported as unfinished.
    if (fault.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    else
        QVERIFY2(found.contains(fault), qPrintable(found.join(QLatin1Char('\n'))));
}

// English source texts, as written in the program, that must not appear in the catalogue in any
// context.
void TestTranslation::untranslatedTextsStayOutOfCatalogue_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("zero calibration start") << "Zero Calibration Start";
    QTest::newRow("mass concentration") << "Mass Concentration'.";
    QTest::newRow("number concentration") << "Number Concentration'.";
    QTest::newRow("cumulative mode") << "Cumulative mode'.";
    QTest::newRow("differential mode") << "Differential mode'.";
    QTest::newRow("CO2 zero calibration") << "CO2 Zero Calibration";
    QTest::newRow("CO question title") << "[CO]Calibration";
    QTest::newRow("parameters page title") << "Calibration parameters";
}

// Box and page titles that stay in English are never sent through translation.
void TestTranslation::untranslatedTextsStayOutOfCatalogue()
{
    QFETCH(QString, source);
    QString error;
    const QList<Entry> entries = readCatalogue(kCatalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A match in any context fails, and the context is printed to show where the text is still
    // sent through translation.
    for (const Entry& e : entries)
        QVERIFY2(e.source != source, qPrintable(e.context));
}

// The GUI-less main still creates a QCoreApplication, which installTranslations and
// applicationDirPath rely on.
QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
