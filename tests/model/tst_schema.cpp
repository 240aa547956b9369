/*
 * Checks the device catalogue and the parameter schema: how many catalogue entries there are and
 * which of them can be chosen, how Find_Param_Row picks the first schema row for an id and a
 * device, and how limits and derived counts follow the current model. Each test function gets a
 * fresh TDeviceScope from init and loses it in cleanup, which also calls Reset_Count_Caches. Most
 * tests call Set_Current_Device first, because the limit and count functions read the current
 * model and not a device passed to them.
 */
#include "devicecatalogue.h"
#include "devicescope.h"
#include "paramschema.h"

#include <QTest>

#include <optional>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

class TstSchema final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    // QtTest runs init before every test function, so each test starts from the state that a newly
    // built scope sets up.
    void init() { m_device.emplace(); }
    void cleanup() {
        // The scope is destroyed first and the count caches are cleared after it, so the next
        // test's init starts with neither of them.
        m_device.reset();
        Reset_Count_Caches();
    }

    // The catalogue has 35 entries, and 25 of them can be selected; group entries carry no ident
    // and no registry key.
    void catalogueShape() {
        QCOMPARE(Device_Images.size(), std::size_t{35});
        int selectable = 0;
        for (const TDeviceImage& row : Device_Images) {
            // The pointer difference is the entry's own index, so this proves that Number can
            // index Device_Images directly (entry 17 has Number 17).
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
        QCOMPARE(Device_Images[29].Full_Name,
                 QStringView(u"Вельмо-587x  (ТАВИР \"Вельмо 18кГц 4)\""));
        QCOMPARE(Device_Images[0].Reg_Key, QStringView(u"Software\\Varnek\\"));
    }

    // Only model entries are taken. Refused are 0, the group entries, 32, 33 and any number past
    // the table.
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
        // Setting 7 first gives a known earlier model, so a refused value shows up as 7 staying
        // current: "group 4" expects 7, while "model 2" expects 2.
        Set_Current_Device(7);
        Set_Current_Device(static_cast<quint8>(device));
        QCOMPARE(int(Get_Current_Device()), taken ? device : 7);
    }

    // The first row in table order whose id and models match. What sets the rows of an id
    // apart (key, index range, limits of value 1) is checked, not the row's place.
    void findParamRow_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<qint32>>("limits1"); // min, default, max
        // The rows added here expect no match. Their key, range and limit columns are filler,
        // because the test returns before it reads them.
        const auto none = [](const char* name, int id, int device) {
            QTest::newRow(name) << id << device << false << QString() << 0 << 0 << QList<qint32>{};
        };
        // The limits list is min, default, max. For example, "lm on 30" expects indexes 1..8 and
        // value 1 running from 1 to 16 with default 7.
        const auto row = [](const char* name, int id, int device, const QString& key, int first,
                            int last, const QList<qint32>& limits1) {
            QTest::newRow(name) << id << device << true << key << first << last << limits1;
        };
        none("version excludes 34", ParamId::Version, 34);
        row("version for 7", ParamId::Version, 7, u"Velmora"_s, 0, 0, {0, 0, 0});
        row("vc detection", ParamId::Device_Type, 33, u"vc"_s, 0, 0, {-1, -1, 65535});
        row("vc 21", ParamId::Device_Type, 21, u"vc"_s, 0, 0, {16, 17, 17});
        row("vc 2", ParamId::Device_Type, 2, u"vc"_s, 0, 0, {0, 0, 65535});
        none("no vc on 29", ParamId::Device_Type, 29);
        row("lm on 30", ParamId::Shleif_Mode, 30, u"lm"_s, 1, 8, {1, 7, 16});
        none("no lm on 29", ParamId::Shleif_Mode, 29);
        row("gs on 12", ParamId::Servers, 12, u"gs"_s, 7, 9, {0, 0, 0});
        row("rm on 12", ParamId::Rele, 12, u"rm"_s, 0, 0, {1, 0, 10});
        none("id 100 matches nothing", ParamId::Schema_End, 7);
        // Rows for every model take any type but 34.
        row("device 40", ParamId::Version, 40, u"Velmora"_s, 0, 0, {0, 0, 0});
        none("unknown id", 200, 7);
        // The same device, 14, is used for each of these ids, and none of them has a row for it.
        for (int id : {28, 33, 36, 60, 61, 62, 77})
            QTest::addRow("no row for id %d", id)
                << id << 14 << false << QString() << 0 << 0 << QList<qint32>{};
    }
    void findParamRow() {
        QFETCH(int, id);
        QFETCH(int, device);
        QFETCH(bool, found);
        // A negative result means that no row matched.
        const int row = Find_Param_Row(id, device);
        QCOMPARE(row >= 0, found);
        // When nothing is found, the whole table must be free of matches. When a row is found,
        // only the rows above it are scanned, which proves that the returned row is the first
        // match.
        const int before = found ? row : int(Param_Images.size());
        for (int r = 0; r < before; ++r)
            QVERIFY(Param_Images[r].Id != id || !Param_Images[r].Devices.Matches(device));
        if (!found) return;
        const TParamImage& p = Param_Images[row];
        QCOMPARE(int(p.Id), id);
        QVERIFY(p.Devices.Matches(device));
        // QTEST compares against the named column of the current data row.
        QTEST(p.Key.toString(), "key");
        QTEST(int(p.First_Index), "first");
        QTEST(int(p.Last_Index), "last");
        QTEST((QList<qint32>{p.Min1, p.Def1, p.Max1}), "limits1");
    }

    // Every id of every device type (32 asks for the current one): the first schema row
    // naming both.
    void findParamRowIsTheFirstMatch() {
        // Devices up to 39 go past the 35 catalogue entries, so out-of-range types must obey the
        // same first-match rule.
        for (int device = 0; device < 40; ++device) {
            // DeviceCurrent is skipped because it resolves to the current model (see
            // findParamRowForCurrentDevice) instead of matching as a plain number.
            if (device == DeviceCurrent) continue;
            for (int id = 0; id < ParamIdCount; ++id) {
                int first = -1;
                // The first < 0 condition stops the scan at the first matching row.
                for (int row = 0; row < static_cast<int>(Param_Images.size()) && first < 0; ++row)
                    if (Param_Images[row].Id == id && Param_Images[row].Devices.Matches(device))
                        first = row;
                QCOMPARE(Find_Param_Row(id, device), first);
            }
        }
    }

    // The current model's row is the model's own: one unnumbered relay on 12, four on 2.
    void findParamRowForCurrentDevice() {
        Set_Current_Device(12);
        const int row12 = Find_Param_Row(ParamId::Rele, DeviceCurrent);
        QCOMPARE(row12, Find_Param_Row(ParamId::Rele, 12));
        // Model 12's relay row is not numbered, unlike model 2's row below with indexes 1..4.
        QVERIFY(row12 >= 0 && !Param_Images[row12].IsNumbered());
        Set_Current_Device(2);
        const int row2 = Find_Param_Row(ParamId::Rele, DeviceCurrent);
        QCOMPARE(row2, Find_Param_Row(ParamId::Rele, 2));
        QVERIFY(row2 >= 0);
        QCOMPARE(int(Param_Images[row2].First_Index), 1);
        QCOMPARE(int(Param_Images[row2].Last_Index), 4);
    }

    // As the calls show, the second argument picks value 1 or 2 and the third picks min, default
    // or max. CountConect on model 2 gives 1, 3 and 20. A value or limit number out of range
    // (value 3, limit 3, limit -1) gives 0.
    void paramLimit() {
        Set_Current_Device(2);
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 1, 1), 3);
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 1, 0), 1);
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 1, 2), 20);
        QCOMPARE(Get_Param_Limit(ParamId::Shleif_Mode, 2, 1), 90);
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 3, 1), 0);
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 1, 3), 0);
        QCOMPARE(Get_Param_Limit(ParamId::CountConect, 1, -1), 0);
        QCOMPARE(Get_Param_Limit(ParamId::OK, 1, 1), 0);
    }

    // The count and the last number differ on models with expander slots (model 8: 4 loops, last
    // loop 64, 31 slots; model 17: 1 relay, last relay 17). They are equal where there are no
    // slots.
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
        // Every row expects an OK count of 0.
        QCOMPARE(Get_OK_Count(), 0);
    }

    // Get_ values must change when the model changes, even though they are cached. For example,
    // the loop count is 4 on model 2 and then 16 on model 7.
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

    // Every row but the last names its models; the last is the empty end row. The text's
    // first line and the version key are checked by their ids.
    void schemaRowsAreWellFormed() {
        QVERIFY(!Param_Images.empty());
        // The end row has Id Schema_End and no models, which is why the loop below uses first(size
        // - 1) to leave it out.
        QCOMPARE(Param_Images.back().Id, quint8(ParamId::Schema_End));
        QVERIFY(Param_Images.back().Devices.IsEmpty());
        for (const TParamImage& row : Param_Images.first(Param_Images.size() - 1))
            QVERIFY2(!row.Devices.IsEmpty(), qPrintable(row.Key.toString()));
        QCOMPARE(Find_Param(ParamId::Header, 7)->Comment, QStringView(u"Velmora-GSM ver3.0 rev.3"));
        QCOMPARE(Find_Param(ParamId::Version, 7)->Key, QStringView(u"Velmora"));
        for (const TParamImage& row : Param_Images) {
            // No id is above 100, the Schema_End value that the findParamRow data expects to match
            // nothing.
            QVERIFY(row.Id <= 100);
            QVERIFY(row.First_Index <= row.LastAbs());
            // Min/max order is checked only for the numeric types ptDig and ptDigPlus.
            if (row.Type1 == ptDig || row.Type1 == ptDigPlus) QVERIFY(row.Min1 <= row.Max1);
            if (row.Type2 == ptDig || row.Type2 == ptDigPlus) QVERIFY(row.Min2 <= row.Max2);
        }
    }
};

// QTEST_APPLESS_MAIN builds main without creating any application object.
QTEST_APPLESS_MAIN(TstSchema)
#include "tst_schema.moc"
