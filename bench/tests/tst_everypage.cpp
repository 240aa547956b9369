// The probe the start-up benchmark reads the program's peak memory at: it waits for the
// last page made after the first frame, and the program started with it says so and ends
// cleanly.
#include "everypage.h"
#include "programfixture.h"

#include <QProcess>
#include <QTest>
#include <QWindow>

class TTestEveryPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firesOnceWithEveryPageMade();
    void startedProgramSaysSoAndEnds();
};

void TTestEveryPage::firesOnceWithEveryPageMade() {
    TProgramFixture fixture;
    QVERIFY(fixture.IsValid());
    const std::unique_ptr<T_Program> program = fixture.Start(14);
    QVERIFY(program);
    TFormMain& main = program->Main();
    int calls = 0;
    bool everyPageMade = false;
    new TEveryPageProbe(main, [&] {
        ++calls;
        everyPageMade =
            std::all_of(Page_Table.begin(), Page_Table.end(),
                        [&main](const TPageInfo& info) { return main.Is_Made(info.Id); });
    });
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(calls, 1);
    QVERIFY(everyPageMade);
    // Later turns of the event loop call it no more.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

void TTestEveryPage::startedProgramSaysSoAndEnds() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // As the benchmark runs it: the program's own probe asked for too.
    env.insert(QStringLiteral("VELMORA_READY_PROBE"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.setReadChannel(QProcess::StandardError);
    process.start(QString::fromUtf8(VELMORA_EVERY_PAGE), {});
    QVERIFY(process.waitForStarted());
    QByteArray err;
    while (!err.contains("velmora: every page made") && process.waitForReadyRead(30'000))
        err += process.readAllStandardError();
    QVERIFY2(err.contains("velmora: every page made"), err.constData());
    process.write("\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_MAIN(TTestEveryPage)
#include "tst_everypage.moc"
