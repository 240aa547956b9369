#include "devicecatalogue.h"
#include "paramschema.h"

#include <QTest>

using namespace u_DevCommand_Base;

class TestSchema final : public QObject {
    Q_OBJECT

    quint8 m_saved = 0;

private Q_SLOTS:
    void init() { m_saved = Get_Current_Device(); }
    void cleanup() {
        Set_Current_Device(m_saved);
        Reset_Count_Caches();
    }

    void catalogueShape() {
        QCOMPARE(Device_Images.size(), std::size_t{35});
        int selectable = 0;
        for (const TDeviceImage& row : Device_Images) {
            QCOMPARE(int(row.Number), int(&row - Device_Images.data()));
            selectable += Is_Selectable_Device(row.Number) ? 1 : 0;
            if (row.Is_Group) {
                QVERIFY(row.Ident.isEmpty());
                QVERIFY(row.Reg_Key.isEmpty());
            }
        }
        QCOMPARE(selectable, 25);
        QCOMPARE(Device_Images[0].Signature, 0xFFFFFFFFu);
        QCOMPARE(Device_Images[32].Signature, 0xFFFFFFFFu);
        QCOMPARE(Device_Images[17].Signature, 0x431104u);
        QCOMPARE(Device_Images[2].Menu_Name, QStringView(u"Вельмо-5860  (ТАВИР Вельмо 4GSM)"));
        QCOMPARE(Device_Images[29].Full_Name, QStringView(u"Вельмо-587x  (ТАВИР \"Вельмо 18кГц 4)\""));
        QCOMPARE(Device_Images[0].Reg_Key, QStringView(u"Software\\Varnek\\"));
    }

    void setCurrentDeviceTakesOnlySelectableModels_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("taken");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("group 1") << 1 << false;
        QTest::newRow("group 4") << 4 << false;
        QTest::newRow("group 11") << 11 << false;
        QTest::newRow("group 20") << 20 << false;
        QTest::newRow("group 24") << 24 << false;
        QTest::newRow("group 28") << 28 << false;
        QTest::newRow("model 2") << 2 << true;
        QTest::newRow("model 31") << 31 << true;
        QTest::newRow("current 32") << 32 << false;
        QTest::newRow("detection 33") << 33 << false;
        QTest::newRow("34") << 34 << false;
        QTest::newRow("255") << 255 << false;
    }
    void setCurrentDeviceTakesOnlySelectableModels() {
        QFETCH(int, device);
        QFETCH(bool, taken);
        Set_Current_Device(7);
        Set_Current_Device(static_cast<quint8>(device));
        QCOMPARE(int(Get_Current_Device()), taken ? device : 7);
    }

    void findParamRow_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("row");
        QTest::newRow("version excludes 34") << 1 << 34 << -1;
        QTest::newRow("version for 7") << 1 << 7 << 1;
        QTest::newRow("vc detection") << 3 << 33 << 3;
        QTest::newRow("vc 21") << 3 << 21 << 4;
        QTest::newRow("vc 2") << 3 << 2 << 10;
        QTest::newRow("no vc on 29") << 3 << 29 << -1;
        QTest::newRow("lm on 30") << 45 << 30 << 54;
        QTest::newRow("no lm on 29") << 45 << 29 << -1;
        QTest::newRow("gs on 12") << 91 << 12 << 117;
        QTest::newRow("rm on 12") << 56 << 12 << 77;
        QTest::newRow("id 100 matches nothing") << 100 << 7 << -1;
        QTest::newRow("device 40") << 1 << 40 << 1; // bit-0 rows take any type but 34
        QTest::newRow("unknown id") << 200 << 7 << -1;
        for (int id : {28, 33, 36, 60, 61, 62, 77})
            QTest::addRow("no row for id %d", id) << id << 14 << -1;
    }
    void findParamRow() {
        QFETCH(int, id);
        QFETCH(int, device);
        QFETCH(int, row);
        QCOMPARE(Find_Param_Row(id, device), row);
    }

    // Every id of every device type (32 asks for the current one): the first schema row
    // naming both.
    void findParamRowIsTheFirstMatch() {
        for (int device = 0; device < 40; ++device) {
            if (device == DeviceCurrent) continue;
            for (int id = 0; id < ParamIdCount; ++id) {
                int first = -1;
                for (int row = 0; row < SchemaSize && first < 0; ++row)
                    if (Param_Images[row].Id == id && Param_Images[row].Devices.Matches(device))
                        first = row;
                QCOMPARE(Find_Param_Row(id, device), first);
            }
        }
    }

    void findParamRowForCurrentDevice() {
        Set_Current_Device(12);
        QCOMPARE(Find_Param_Row(56, DeviceCurrent), 77);
        Set_Current_Device(2);
        QCOMPARE(Find_Param_Row(56, DeviceCurrent), 78);
    }

    void paramLimit() {
        Set_Current_Device(2);
        QCOMPARE(Get_Param_Limit(11, 1, 1), 3);
        QCOMPARE(Get_Param_Limit(11, 1, 0), 1);
        QCOMPARE(Get_Param_Limit(11, 1, 2), 20);
        QCOMPARE(Get_Param_Limit(45, 2, 1), 90);
        QCOMPARE(Get_Param_Limit(11, 3, 1), 0);
        QCOMPARE(Get_Param_Limit(11, 1, 3), 0);
        QCOMPARE(Get_Param_Limit(11, 1, -1), 0);
        QCOMPARE(Get_Param_Limit(61, 1, 1), 0);
    }

    void derivedCounts_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("loops");
        QTest::addColumn<int>("lastLoop");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("relays");
        QTest::addColumn<int>("lastRelay");
        QTest::addColumn<int>("slots");
        QTest::addColumn<int>("keys");
        QTest::newRow("GSM panel 2") << 2 << 4 << 4 << 0 << 4 << 4 << 0 << 250;
        QTest::newRow("GSM panel 3") << 3 << 4 << 4 << 4 << 4 << 4 << 0 << 250;
        QTest::newRow("IP panel 7") << 7 << 16 << 16 << 16 << 4 << 4 << 0 << 250;
        QTest::newRow("IP panel 8 (RS485)") << 8 << 4 << 64 << 16 << 4 << 16 << 31 << 250;
        QTest::newRow("IP panel 10") << 10 << 16 << 64 << 16 << 4 << 16 << 31 << 250;
        QTest::newRow("transmitter 12") << 12 << 4 << 4 << 4 << 1 << 1 << 0 << 250;
        QTest::newRow("transmitter 17") << 17 << 4 << 128 << 16 << 1 << 17 << 31 << 250;
        QTest::newRow("transmitter 25") << 25 << 4 << 4 << 4 << 0 << 0 << 0 << 250;
        QTest::newRow("18 kHz 29") << 29 << 0 << 0 << 0 << 4 << 4 << 0 << 250;
        QTest::newRow("18 kHz 30") << 30 << 8 << 8 << 8 << 4 << 4 << 0 << 250;
    }
    void derivedCounts() {
        QFETCH(int, device);
        Set_Current_Device(static_cast<quint8>(device));
        QTEST(int(Calc_Shleif_Count()), "loops");
        QTEST(int(Calc_Shleif_Last()), "lastLoop");
        QTEST(int(Get_Part_Count()), "parts");
        QTEST(int(Calc_Rele_Count()), "relays");
        QTEST(int(Calc_Rele_Last()), "lastRelay");
        QTEST(int(Get_EXT_Slot_Count()), "slots");
        QTEST(int(Get_Key_Count()), "keys");
        QCOMPARE(Get_OK_Count(), 0);
    }

    void cachesFollowTheCurrentModel() {
        Set_Current_Device(2);
        QCOMPARE(Get_Shleif_Count(), 4);
        QCOMPARE(Get_Rele_Count(), 4);
        Set_Current_Device(7);
        QCOMPARE(Get_Shleif_Count(), 16);
        QCOMPARE(Get_Shleif_Last(), 16);
        Set_Current_Device(17);
        QCOMPARE(Get_Shleif_Last(), 128);
        QCOMPARE(Get_Rele_Count(), 1);
        QCOMPARE(Get_Rele_Last(), 17);
    }

    void schemaRowsAreWellFormed() {
        QCOMPARE(Param_Images.size(), std::size_t{136});
        QCOMPARE(Param_Images[0].Comment, QStringView(u"Velmora-GSM ver3.0 rev.3"));
        QCOMPARE(Param_Images[1].Key, QStringView(u"Velmora"));
        QVERIFY(Param_Images[135].Devices.IsEmpty());
        for (const TParamImage& row : Param_Images) {
            QVERIFY(row.Id <= 100);
            QVERIFY(row.First_Index <= row.LastAbs());
            if (row.Type1 == ptDig || row.Type1 == ptDigPlus)
                QVERIFY(row.Min1 <= row.Max1);
            if (row.Type2 == ptDig || row.Type2 == ptDigPlus)
                QVERIFY(row.Min2 <= row.Max2);
        }
    }
};

QTEST_APPLESS_MAIN(TestSchema)
#include "tst_schema.moc"
