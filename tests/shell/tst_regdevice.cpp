/*
 * Tests T_RegDevice, which keeps device settings in an INI file. Load fills Device, HideHint,
 * PortTM and a TSaveParam per model, falling back to defaults for missing, wrong-kind or
 * out-of-range values. Save and Save_Device write values back, and the file is read back through
 * QSettings to check the stored layout. Before each test the shared temporary folder has no
 * settings file and the current device is 14. Loading a model in the catalogue that is not a group
 * header also makes it the current device, which tests check through Get_Current_Device.
 */
#include "devicecatalogue.h"
#include "regdevice.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace u_DevCommand_Base;

class TstRegDevice final : public QObject {
    Q_OBJECT

private:
    QString Ini() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    // Overwrites the settings file with exactly these bytes, so malformed content reaches Load
    // unchanged.
    void Write_Raw(const QByteArray& text) const {
        QFile file(Ini());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // A settings object over the test file, read with a known program folder.
    std::unique_ptr<T_RegDevice> Loaded() const {
        auto reg = std::make_unique<T_RegDevice>(Ini());
        // Set before Load because the default ListPathSave of every model is taken from it.
        reg->Path_Default = QStringLiteral("C:\\Prog\\");
        reg->Load();
        return reg;
    }

    // One folder serves the whole class; init removes the settings file instead of making a new
    // folder.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init() {
        // Resets the current device to 14, the value tests compare against after a load that must
        // not change it.
        Set_Current_Device(14);
        QFile::remove(Ini());
    }

    void firstRunGivesDefaults() {
        const auto reg = Loaded();
        QCOMPARE(reg->Device, quint8(14));
        QCOMPARE(reg->HideHint, quint8(0));
        QCOMPARE(reg->PortTM, 0);
        // Only selectable rows up to DeviceLastRow have defaults to check. The default mask uses
        // the model's Short_Ident as prefix, three "_" delimiters, no suffix and idents 1 to 4.
        for (int row = 1; row <= DeviceLastRow; ++row) {
            if (!Is_Selectable_Device(row)) continue;
            const TSaveParam& p = reg->Save_Params[row];
            QCOMPARE(p.ListPathSave, QStringLiteral("C:\\Prog\\"));
            QCOMPARE(p.ListModeOpenSave, quint8(0));
            QCOMPARE(p.MaskMode, quint8(1));
            QCOMPARE(p.MaskPref, Device_Images[row].Short_Ident.toString());
            QCOMPARE(p.MaskDelim1 + p.MaskDelim2 + p.MaskDelim3, QStringLiteral("___"));
            QCOMPARE(p.MaskSuff, QString());
            QCOMPARE(QList<int>({p.MaskIdent1, p.MaskIdent2, p.MaskIdent3, p.MaskIdent4}),
                     QList<int>({1, 2, 3, 4}));
        }
    }

    void roundTripThroughFile() {
        {
            // The object lives only inside this block, so the values checked afterwards come from
            // the file alone.
            T_RegDevice reg(Ini());
            reg.Load();
            reg.Device = 21;
            reg.HideHint = 1;
            reg.PortTM = 7;
            TSaveParam& p = reg.Save_Params[21];
            p.ListModeOpenSave = 1;
            // A comma and Cyrillic letters check that text reads back as one string, not as a
            // list.
            p.ListPathSave = QStringLiteral("D:\\Конфиги, объект 5\\");
            p.MaskMode = 0;
            p.MaskPref = QStringLiteral("Пр");
            p.MaskDelim1 = QStringLiteral("-");
            p.MaskDelim2 = QString();
            p.MaskDelim3 = QStringLiteral(".");
            p.MaskSuff = QStringLiteral("ёЁ");
            p.MaskIdent1 = 4;
            p.MaskIdent2 = 0;
            p.MaskIdent3 = 2;
            p.MaskIdent4 = 1;
            QVERIFY(reg.Save());
        }
        const auto reg = Loaded();
        QCOMPARE(reg->Device, quint8(21));
        // Loading model 21 also makes it the current device.
        QCOMPARE(Get_Current_Device(), quint8(21));
        QCOMPARE(reg->HideHint, quint8(1));
        QCOMPARE(reg->PortTM, 7);
        const TSaveParam& p = reg->Save_Params[21];
        QCOMPARE(p.ListModeOpenSave, quint8(1));
        QCOMPARE(p.ListPathSave, QStringLiteral("D:\\Конфиги, объект 5\\"));
        QCOMPARE(p.MaskMode, quint8(0));
        QCOMPARE(p.MaskPref, QStringLiteral("Пр"));
        QCOMPARE(p.MaskDelim1 + u'|' + p.MaskDelim2 + u'|' + p.MaskDelim3, QStringLiteral("-||."));
        QCOMPARE(p.MaskSuff, QStringLiteral("ёЁ"));
        QCOMPARE(QList<int>({p.MaskIdent1, p.MaskIdent2, p.MaskIdent3, p.MaskIdent4}),
                 QList<int>({4, 0, 2, 1}));
        // Another model keeps its own values.
        QCOMPARE(reg->Save_Params[22].MaskPref, QStringLiteral("V6865+"));
    }

    // Flags and numbers are stored as numbers, each model under its own key, and nothing
    // for the group headers.
    void storedLayout() {
        {
            T_RegDevice reg(Ini());
            reg.Load();
            reg.HideHint = 1;
            QVERIFY(reg.Save());
        }
        QSettings raw(Ini(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("HideHint")).toString(), QStringLiteral("1"));
        QCOMPARE(raw.value(QStringLiteral("Device")).toString(), QStringLiteral("14"));
        // Per-model values sit in groups named after the model, and numbers are stored as plain
        // digits.
        QCOMPARE(raw.value(QStringLiteral("TAVIR4GSM2/MaskMode")).toString(), QStringLiteral("1"));
        QCOMPARE(raw.value(QStringLiteral("LKTVEL6867/MaskIdent3")).toString(),
                 QStringLiteral("3"));
        // Exactly three keys sit outside any group.
        QStringList rootKeys = raw.childKeys();
        rootKeys.sort();
        QCOMPARE(rootKeys, QStringList({QStringLiteral("Device"), QStringLiteral("HideHint"),
                                        QStringLiteral("PortTM")}));
        QStringList expected;
        // The expected groups are the selectable rows' Reg_Key values from character 16 on;
        // group-header rows get no group.
        for (int row = 1; row <= DeviceLastRow; ++row)
            if (Is_Selectable_Device(row))
                expected << Device_Images[row].Reg_Key.mid(16).toString();
        expected.sort();
        QStringList groups = raw.childGroups();
        groups.sort();
        QCOMPARE(groups, expected);
        for (const QString& group : groups)
            QCOMPARE(raw.value(group + QStringLiteral("/MaskPref")).isValid(), true);
    }

    void wrongKindOrRangeTakesDefault_data() {
        // Each row gives the file content, the field to look at and the value Load must produce
        // for it.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        QTest::newRow("device text")
            << QByteArray("Device=abc\n") << QStringLiteral("Device") << 14;
        QTest::newRow("device blank")
            << QByteArray("Device=\" 2\"\n") << QStringLiteral("Device") << 14;
        QTest::newRow("hint as word")
            << QByteArray("HideHint=true\n") << QStringLiteral("HideHint") << 0;
        // Any nonzero number for HideHint reads as 1, while the word "true" is not taken and gives
        // the default 0.
        QTest::newRow("hint as number")
            << QByteArray("HideHint=5\n") << QStringLiteral("HideHint") << 1;
        QTest::newRow("port fraction")
            << QByteArray("PortTM=1.5\n") << QStringLiteral("PortTM") << 0;
        QTest::newRow("port huge")
            << QByteArray("PortTM=99999999999\n") << QStringLiteral("PortTM") << 0;
        QTest::newRow("port list") << QByteArray("PortTM=1, 2\n") << QStringLiteral("PortTM") << 0;
        // A negative port is kept as read, unlike a fraction, a list or a number too large.
        QTest::newRow("port negative")
            << QByteArray("PortTM=-3\n") << QStringLiteral("PortTM") << -3;
        // For MaskIdent3, 0 is accepted, while 7 and -1 fall back to the default 3.
        QTest::newRow("ident 7") << QByteArray("[TAVIR4GSM2]\nMaskIdent3=7\n")
                                 << QStringLiteral("MaskIdent3") << 3;
        QTest::newRow("ident -1") << QByteArray("[TAVIR4GSM2]\nMaskIdent3=-1\n")
                                  << QStringLiteral("MaskIdent3") << 3;
        QTest::newRow("ident 0") << QByteArray("[TAVIR4GSM2]\nMaskIdent3=0\n")
                                 << QStringLiteral("MaskIdent3") << 0;
        QTest::newRow("mask mode word")
            << QByteArray("[TAVIR4GSM2]\nMaskMode=false\n") << QStringLiteral("MaskMode") << 1;
        QTest::newRow("list mode 0") << QByteArray("[TAVIR4GSM2]\nListModeOpenSave=0\n")
                                     << QStringLiteral("ListModeOpenSave") << 0;
        QTest::newRow("path as list") << QByteArray("[TAVIR4GSM2]\nListPathSave=a, b\n")
                                      << QStringLiteral("ListPathSave") << 0;
        QTest::newRow("garbage file")
            << QByteArray("\x01\x02[[[=\n=\n") << QStringLiteral("Device") << 14;
    }

    void wrongKindOrRangeTakesDefault() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, field);
        QFETCH(int, expected);
        Write_Raw(ini);
        const auto reg = Loaded();
        // Row 2 is the model whose group the data rows write as [TAVIR4GSM2].
        const TSaveParam& p = reg->Save_Params[2];
        const std::map<QString, int> got = {
            {QStringLiteral("Device"), reg->Device},
            {QStringLiteral("HideHint"), reg->HideHint},
            {QStringLiteral("PortTM"), reg->PortTM},
            {QStringLiteral("MaskIdent3"), p.MaskIdent3},
            {QStringLiteral("MaskMode"), p.MaskMode},
            {QStringLiteral("ListModeOpenSave"), p.ListModeOpenSave},
            {QStringLiteral("ListPathSave"), p.ListPathSave == reg->Path_Default ? 0 : 1},
        };
        QCOMPARE(got.at(field), expected);
        // No row changes the current device; for example the quoted " 2" is rejected rather than
        // read as model 2.
        QCOMPARE(Get_Current_Device(), quint8(14));
    }

    // A number outside the catalogue is kept as read, but does not become the model.
    void deviceOutsideCatalogue() {
        Write_Raw("Device=40\n");
        // 40 and the group header 4 are kept in Device but do not change the current device, while
        // 29 does.
        QCOMPARE(Loaded()->Device, quint8(40));
        QCOMPARE(Get_Current_Device(), quint8(14));
        Write_Raw("Device=4\n"); // a group header
        QCOMPARE(Loaded()->Device, quint8(4));
        QCOMPARE(Get_Current_Device(), quint8(14));
        Write_Raw("Device=29\n");
        QCOMPARE(Loaded()->Device, quint8(29));
        QCOMPARE(Get_Current_Device(), quint8(29));
    }

    void saveDeviceWritesOnlyTheModel() {
        Write_Raw("[TAVIR4GSM2]\nMaskPref=X\n");
        T_RegDevice reg(Ini());
        // Save_Device works without Load and stores only the model number.
        QVERIFY(reg.Save_Device(21));
        QCOMPARE(reg.Device, quint8(21));
        QSettings raw(Ini(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Device")).toString(), QStringLiteral("21"));
        // Two keys, Device and the MaskPref already in the file, so nothing else is added and
        // nothing is removed.
        QCOMPARE(raw.allKeys().size(), 2);
    }

    // The store cannot be written (its folder is a file): Save says so.
    void failedSaveIsReported() {
        // A plain file named blocker means no folder can hold blocker/settings.ini, so writing
        // must fail.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        T_RegDevice reg(m_dir.filePath(QStringLiteral("blocker/settings.ini")));
        reg.Load();
        QVERIFY(!reg.Save());
        // A fresh object that was never loaded also gets false from Save_Device.
        T_RegDevice again(m_dir.filePath(QStringLiteral("blocker/settings.ini")));
        QVERIFY(!again.Save_Device(2));
    }
};

// The settings store is tested without a GUI application.
QTEST_GUILESS_MAIN(TstRegDevice)
#include "tst_regdevice.moc"
