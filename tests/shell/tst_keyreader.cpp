#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "fakeonewire.h"
#include "fifo.h"
#include "keyreader.h"
#include "keysg.h"
#include "maskededits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

using namespace u_DevCommand_Base;

namespace {

using TRom = T_OneWire::TRom;

// A touch-memory key: family 1, serial 12 34 56 78 9A BC, check byte 5D.
constexpr TRom Key_A{0x01, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x5D};
constexpr TRom Key_B{0x01, 0xA0, 0x0B, 0x00, 0x00, 0x00, 0x07, 0xE1};
// Another 1-Wire device on the reader: a thermometer.
constexpr TRom Thermometer{0x28, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};

constexpr int ColCode = 3;

// The key table of a model with keys, its code column edited by a hexadecimal pop-up that
// stores what it was closed with.
struct TKeyTable {
    TKeyTable() : Doc(Make_Document()), Grid(*Doc, 5, 4) {
        Form = Grid.Add_Hex_Editor(nullptr, ColCode, 12);
        Grid.Set_Cell_Editor<TEditHEX>(ColCode, 1);
        Form->Set_Hide_Hook([this](TPopupForm& form) {
            if (Grid.Accepted) Stored << static_cast<TMaskEdit*>(form.Editor())->text();
        });
        Doc->Set_Key_Code(1, QStringLiteral("FFFF"));
        Grid.resize(500, 200);
    }

    static std::unique_ptr<T_ComDevice_Config> Make_Document() {
        Set_Current_Device(5);
        return std::make_unique<T_ComDevice_Config>(5);
    }

    // Shows the table and opens the code editor of key 1.
    QLineEdit* Open_Code_Editor() {
        Grid.show();
        if (!QTest::qWaitForWindowExposed(&Grid)) return nullptr;
        Grid.Set_Current(ColCode, 1);
        Grid.Show_Editor();
        auto* edit = static_cast<QLineEdit*>(Form->Editor());
        return edit->isVisible() ? edit : nullptr;
    }

    std::unique_ptr<T_ComDevice_Config> Doc;
    TKeySG Grid;
    TPopupForm* Form = nullptr;
    QStringList Stored;
};

// Polls as the timer would, n times.
QStringList Poll(iBTMEXPW& library, T_1WireList& seen, int n) {
    QStringList codes;
    for (int i = 0; i < n; ++i)
        codes << KeyReaderIdle(library, seen);
    return codes;
}

QString Library_Path(const char* path) {
    return QString::fromUtf8(path);
}

// Key 1's code editor open, the reader's library loaded for port and the editor entered: the
// poll runs for the editor. Null when the editor did not open or the library did not load.
QLineEdit* Start_Poll(TKeyTable& table, T_KeyReader& reader, qint16 port) {
    QLineEdit* edit = table.Open_Code_Editor();
    if (edit == nullptr || !reader.Load_Library(port)) return nullptr;
    reader.KEY_SG_ME_Code_Enter(edit);
    return edit;
}

} // namespace

class TstKeyReader final : public QObject {
    Q_OBJECT

    TOneWireScript m_script;
    TDeviceScope m_device;

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void init() { m_script = TOneWireScript{}; }

    // --- the poll, without widgets ---

    void romTexts() {
        QCOMPARE(Rom_Text(Key_A), QStringLiteral("5DBC9A7856341201"));
        QCOMPARE(Rom_Key_Code(Key_A), QStringLiteral("BC9A78563412"));
        QCOMPARE(Rom_Key_Code(Key_B), QStringLiteral("070000000BA0"));
    }

    void newKeysAndFamilies_data() {
        QTest::addColumn<QList<std::optional<TRom>>>("keys");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("remembered");
        const QString a = QStringLiteral("BC9A78563412");
        const QString b = QStringLiteral("070000000BA0");
        QTest::newRow("one key") << QList<std::optional<TRom>>{Key_A} << QStringList{a} << 1;
        QTest::newRow("held: typed once")
            << QList<std::optional<TRom>>{Key_A, Key_A, Key_A} << QStringList{a, {}, {}} << 1;
        QTest::newRow("two keys in a search")
            << QList<std::optional<TRom>>{Key_A, Key_B, std::nullopt, Key_A, Key_B}
            << QStringList{a, b, {}, {}, {}} << 2;
        QTest::newRow("other family: seen, not typed")
            << QList<std::optional<TRom>>{Thermometer, Thermometer} << QStringList{{}, {}} << 1;
        QTest::newRow("nothing on the reader")
            << QList<std::optional<TRom>>{std::nullopt, std::nullopt} << QStringList{{}, {}} << 0;
    }
    void newKeysAndFamilies() {
        QFETCH(QList<std::optional<TRom>>, keys);
        QFETCH(QStringList, codes);
        QFETCH(int, remembered);
        m_script.Keys = keys;
        iBTMEXPW library(Fake_Opener(m_script));
        QVERIFY(library.Load_Library(1));
        T_1WireList seen;
        QCOMPARE(Poll(library, seen, static_cast<int>(codes.size())), codes);
        QCOMPARE(static_cast<int>(seen.Lines().size()), remembered);
        QCOMPARE(m_script.Open_Sessions, 0); // every session opened was ended
    }

    // A key counts as gone after 31 polls without any key; while it stays it keeps its place.
    void typedAgainAfterTheCountdown_data() {
        QTest::addColumn<int>("emptyPolls");
        QTest::addColumn<bool>("typedAgain");
        QTest::newRow("30 empty polls: still held") << 30 << false;
        QTest::newRow("31 empty polls: gone") << 31 << true;
    }
    void typedAgainAfterTheCountdown() {
        QFETCH(int, emptyPolls);
        QFETCH(bool, typedAgain);
        // Held through a long search first: each find starts its countdown again.
        m_script.Keys << Key_A;
        for (int i = 0; i < 3; ++i)
            m_script.Keys << QList<std::optional<TRom>>(20, std::nullopt) << Key_A;
        m_script.Keys << QList<std::optional<TRom>>(emptyPolls, std::nullopt) << Key_A;
        iBTMEXPW library(Fake_Opener(m_script));
        QVERIFY(library.Load_Library(1));
        T_1WireList seen;
        const QStringList codes = Poll(library, seen, static_cast<int>(m_script.Keys.size()));
        QCOMPARE(codes.first(), Rom_Key_Code(Key_A));
        QCOMPARE(codes.count(Rom_Key_Code(Key_A)), typedAgain ? 2 : 1);
        QCOMPARE(codes.last().isEmpty(), !typedAgain);
    }

    void noSessionAsksNothing_data() {
        QTest::addColumn<qint32>("session");
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -3;
    }
    void noSessionAsksNothing() {
        QFETCH(qint32, session);
        m_script.Session = session;
        m_script.Keys << Key_A;
        iBTMEXPW library(Fake_Opener(m_script));
        QVERIFY(library.Load_Library(1));
        T_1WireList seen;
        QCOMPARE(KeyReaderIdle(library, seen), QString());
        QCOMPARE(m_script.Setup_Calls + m_script.Next_Calls, 0);
    }

    // Until the reader answers its setup nobody asks it for keys; then it is not set up again.
    void setupUntilReady_data() {
        QTest::addColumn<qint16>("answer");
        QTest::addColumn<bool>("ready");
        QTest::newRow("0: not ready") << qint16(0) << false;
        QTest::newRow("1") << qint16(1) << true;
        QTest::newRow("2") << qint16(2) << true;
        QTest::newRow("3: not ready") << qint16(3) << false;
    }
    void setupUntilReady() {
        QFETCH(qint16, answer);
        QFETCH(bool, ready);
        m_script.Setup = answer;
        m_script.Keys << Key_A << Key_A;
        iBTMEXPW library(Fake_Opener(m_script));
        QVERIFY(library.Load_Library(1));
        T_1WireList seen;
        Poll(library, seen, 2);
        QCOMPARE(library.Setup_Done, ready);
        QCOMPARE(m_script.Setup_Calls, ready ? 1 : 2);
        QCOMPARE(m_script.Next_Calls, ready ? 2 : 0);
    }

    void unloadedLibraryIsNotAsked() {
        iBTMEXPW library(Fake_Opener(m_script));
        T_1WireList seen;
        QCOMPARE(KeyReaderIdle(library, seen), QString());
        QVERIFY(m_script.Ports.isEmpty());
    }

    // --- binding the library ---

    void loadLibraryIsIdempotent() {
        iBTMEXPW library(Fake_Opener(m_script));
        QVERIFY(library.Load_Library(3));
        library.Setup_Done = true;
        QVERIFY(library.Load_Library(3));
        QCOMPARE(m_script.Opened, 1);
        QVERIFY(library.Setup_Done);

        QVERIFY(library.Load_Library(7)); // another port: same library, set up anew
        QCOMPARE(m_script.Opened, 1);
        QCOMPARE(library.PortNum(), qint16(7));
        QCOMPARE(library.PortType(), qint16(5));
        QVERIFY(!library.Setup_Done);

        library.Free_Library();
        QCOMPARE(m_script.Alive, 0);
        QVERIFY(!library.Loaded());
        QVERIFY(library.Load_Library(7));
        QCOMPARE(m_script.Opened, 2);
        QCOMPARE(m_script.Alive, 1);
    }

    void absentLibraryIsNotAvailable() {
        m_script.Absent = true;
        iBTMEXPW library(Fake_Opener(m_script));
        QVERIFY(!library.Load_Library(3));
        QVERIFY(!library.Loaded());
        QVERIFY(!iBTMEXPW(TOneWireOpener()).Load_Library(3));
#ifndef Q_OS_WIN
        QVERIFY(!Open_Vendor_Library()); // no reader library here: the program goes without
#endif
    }

    // The real loading path, over a library that keeps one key on the reader.
    void libraryEntryPointsBoundByName() {
        const QString path = Library_Path(ONEWIRE_TEST_LIBRARY);
        iBTMEXPW library([path] { return Open_OneWire_Library(path); });
        QVERIFY(library.Load_Library(4));
        T_1WireList seen;
        QCOMPARE(Poll(library, seen, 4),
                 (QStringList{Rom_Key_Code(Key_A), QString(), QString(), QString()}));
        QCOMPARE(seen.Lines().size(), std::size_t(1));
        QLibrary same(path);
        QVERIFY(same.load());
        using TLastPort = qint16 (*)();
        auto lastPort = reinterpret_cast<TLastPort>(same.resolve("OneWireTest_LastPort"));
        QVERIFY(lastPort != nullptr);
        QCOMPARE(lastPort(), qint16(4));
        QVERIFY(library.Load_Library(9));
        KeyReaderIdle(library, seen);
        QCOMPARE(lastPort(), qint16(9));
        library.Free_Library();
    }

    void libraryThatCannotServe_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral("no-such-onewire-library");
        QTest::newRow("an entry point missing") << Library_Path(ONEWIRE_PARTIAL_LIBRARY);
        QTest::newRow("not a library") << QString::fromUtf8(VELMORA_TEST_DATA "/open/model12.ini");
    }
    void libraryThatCannotServe() {
        QFETCH(QString, path);
        QVERIFY(Open_OneWire_Library(path) == nullptr);
    }

    // A library path that is no regular file is refused before the loader opens it: a FIFO
    // would keep it waiting for a writer. The reader is then simply absent.
    void libraryPathNotAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a link to a FIFO") << QStringLiteral("link");
        QTest::newRow("a folder named as the library") << QStringLiteral("folder");
    }
    void libraryPathNotAFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libIBFS32.so"));
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
#ifdef Q_OS_WIN
            QSKIP("FIFOs are made only on Linux");
#endif
            QVERIFY(Make_Fifo(fifo));
            QVERIFY(kind == QStringLiteral("link") ? QFile::link(fifo, path)
                                                   : QFile::rename(fifo, path));
        }
        auto loaded = std::async(std::launch::async, [path] {
            iBTMEXPW library([path] { return Open_OneWire_Library(path); });
            return library.Load_Library(3) || library.Loaded();
        });
        // Not a time limit: only a loader stuck on the FIFO ever gets here.
        if (loaded.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            QFile writer(path);
            QVERIFY(writer.open(QIODevice::WriteOnly)); // the stuck loader reads its end
            writer.close();
            loaded.wait();
            QFAIL("the library was opened: the loader waited for a writer of the FIFO");
        }
        QVERIFY(!loaded.get());
    }

    // --- the poll over an open key-code editor ---

    // The characters arrive last to first, through the editor's own filter, and Enter
    // closes the editor with the value accepted; then the poll stops.
    void touchedKeyTypedIntoTheCodeEditor() {
        m_script.Keys << std::nullopt << Key_A;
        TKeyTable table;
        QLineEdit* edit = table.Open_Code_Editor();
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), QStringLiteral("FFFF"));
        T_KeyReader reader(Fake_Opener(m_script));
        QVERIFY(reader.Load_Library(2));
        reader.KEY_SG_ME_Code_Enter(edit);
        QVERIFY(reader.Polling());
        QTRY_VERIFY(!table.Form->isVisible());
        QCOMPARE(table.Stored, QStringList{QStringLiteral("21436587A9CB")});
        QVERIFY(!reader.Polling());
        QCOMPARE(m_script.Ports.first(), qint16(2));
    }

    void otherFamilyTypesNothing() {
        m_script.Keys << Thermometer << Thermometer;
        TKeyTable table;
        T_KeyReader reader(Fake_Opener(m_script));
        QLineEdit* edit = Start_Poll(table, reader, 2);
        QVERIFY(edit != nullptr);
        QTRY_VERIFY(m_script.Next_Calls >= 3);
        QVERIFY(table.Form->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("FFFF"));
        QCOMPARE(reader.LB_1Wire().Lines().size(), std::size_t(1));
    }

    void noReaderNoPoll() {
        m_script.Absent = true;
        TKeyTable table;
        QLineEdit* edit = table.Open_Code_Editor();
        QVERIFY(edit != nullptr);
        T_KeyReader reader(Fake_Opener(m_script));
        QVERIFY(!reader.Load_Library(2));
        reader.KEY_SG_ME_Code_Enter(edit);
        QVERIFY(!reader.Polling());
        QTest::qWait(3 * T_KeyReader::Poll_Interval_Ms);
        QVERIFY(table.Form->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("FFFF"));
    }

    // Esc closes the editor: the poll stops at once and nothing more is asked.
    void closedEditorStopsThePoll() {
        TKeyTable table;
        T_KeyReader reader(Fake_Opener(m_script));
        QLineEdit* edit = Start_Poll(table, reader, 2);
        QVERIFY(edit != nullptr);
        QTRY_VERIFY(m_script.Next_Calls >= 1);
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!table.Form->isVisible());
        QVERIFY(!reader.Polling());
        const int asked = m_script.Next_Calls;
        QTest::qWait(3 * T_KeyReader::Poll_Interval_Ms);
        QCOMPARE(m_script.Next_Calls, asked);
        QVERIFY(table.Stored.isEmpty());
    }

    void goneEditorGetsNothing() {
        m_script.Keys << Key_A;
        auto edit = std::make_unique<QLineEdit>();
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
        T_KeyReader reader(Fake_Opener(m_script));
        QVERIFY(reader.Load_Library(2));
        reader.KEY_SG_ME_Code_Enter(edit.get());
        edit.reset();
        reader.Poll();
        QVERIFY(!reader.Polling());
        QVERIFY(m_script.Ports.isEmpty()); // the reader was not even asked
        QCOMPARE(m_script.Keys.size(), 1);
    }

    void newPortReachesTheNextPoll() {
        TKeyTable table;
        T_KeyReader reader(Fake_Opener(m_script));
        QLineEdit* edit = Start_Poll(table, reader, 3);
        QVERIFY(edit != nullptr);
        QTRY_VERIFY(!m_script.Ports.isEmpty());
        QCOMPARE(m_script.Ports.last(), qint16(3));
        QVERIFY(reader.Load_Library(8));
        const qsizetype before = m_script.Ports.size();
        QTRY_VERIFY(m_script.Ports.size() > before);
        QCOMPARE(m_script.Ports.last(), qint16(8));
        QCOMPARE(m_script.Setup_Calls, 2); // the reader on the new port is set up anew
        QCOMPARE(m_script.Opened, 1);
    }

    // Opening the editor again forgets the keys seen: the held key is typed again.
    void editorEnteredAgainForgetsSeenKeys() {
        TKeyTable table;
        QLineEdit* edit = table.Open_Code_Editor();
        QVERIFY(edit != nullptr);
        T_KeyReader reader(Fake_Opener(m_script));
        QVERIFY(reader.Load_Library(2));
        m_script.Keys << Thermometer;
        reader.KEY_SG_ME_Code_Enter(edit);
        QTRY_COMPARE(reader.LB_1Wire().Lines().size(), std::size_t(1));
        reader.KEY_SG_ME_Code_Enter(edit);
        QVERIFY(reader.LB_1Wire().Lines().empty());
    }

    void freedWithItsOwner() {
        auto owner = std::make_unique<QObject>();
        auto* reader = new T_KeyReader(Fake_Opener(m_script), owner.get());
        QVERIFY(reader->Load_Library(1));
        QCOMPARE(m_script.Alive, 1);
        owner.reset();
        QCOMPARE(m_script.Alive, 0);
    }
};

QTEST_MAIN(TstKeyReader)
#include "tst_keyreader.moc"
