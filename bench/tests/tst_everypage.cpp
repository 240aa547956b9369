// The probe the start-up benchmark reads the program's peak memory at: asked for "pages", the
// program waits for the last page made after the first frame, says so and ends cleanly;
// asked plainly, it says it is ready at the first frame.
#include "pagetable.h"
#include "programfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TTestEveryPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageMadeAfterTheFirstFrame();
    void startedProgramSaysSoAndEnds_data();
    void startedProgramSaysSoAndEnds();
};

// No page is made before the window is shown. Once it is exposed, QTRY_VERIFY polls until the
// program reports every page made, and then each row of Page_Table is checked by its id, naming
// its sheet if it fails.
void TTestEveryPage::everyPageMadeAfterTheFirstFrame() {
    TProgramFixture fixture;
    QVERIFY(fixture.IsValid());
    const std::unique_ptr<T_Program> program = fixture.Start(14);
    QVERIFY(program);
    TFormMain& main = program->Main();
    QVERIFY(!main.Every_Page_Made());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(main.Every_Page_Made());
    for (const TPageInfo& info : Page_Table)
        QVERIFY2(main.Is_Made(info.Id), qPrintable(info.Sheet_Name.toString()));
}

void TTestEveryPage::startedProgramSaysSoAndEnds_data() {
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<QByteArray>("unsaid");
    // Each row gives the probe value, the line stderr must show, and a text it must not show.
    // Under the plain probe the program must never mention every page.
    QTest::newRow("every page") << QStringLiteral("pages") << QByteArray("velmora: every page made")
                                << QByteArray("velmora: ready");
    QTest::newRow("first frame") << QStringLiteral("1") << QByteArray("velmora: ready")
                                 << QByteArray("every page");
}

void TTestEveryPage::startedProgramSaysSoAndEnds() {
    QFETCH(QString, probe);
    QFETCH(QByteArray, said);
    QFETCH(QByteArray, unsaid);
    // A fresh HOME and XDG_CONFIG_HOME keep the started program off the user's own settings. The
    // offscreen platform lets it run without a display.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMORA_READY_PROBE"), probe);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.setReadChannel(QProcess::StandardError);
    process.start(QString::fromUtf8(VELMORA_PROGRAM), {});
    QVERIFY(process.waitForStarted());
    QByteArray err;
    // Stderr is read until the awaited line appears or 30 seconds pass with no new output. Each
    // wait starts its own timeout, so a program that keeps printing can run longer.
    while (!err.contains(said) && process.waitForReadyRead(30'000))
        err += process.readAllStandardError();
    QVERIFY2(err.contains(said), err.constData());
    QVERIFY2(!err.contains(unsaid), err.constData());
    // Once its line is said, the program is sent a newline and the end of its input, and it must
    // then finish within 30 seconds with a normal exit and code 0.
    process.write("\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_MAIN(TTestEveryPage)
#include "tst_everypage.moc"
