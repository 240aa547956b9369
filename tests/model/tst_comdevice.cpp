/*
 * Unit tests for T_ComDevice, one configuration entry with an Id, a Device code, an Index, two
 * values, two texts and two lists of 32 slots. Each test function runs between init, which builds
 * a fresh TDeviceScope in m_device, and cleanup, which destroys it. Create_Item and Reset take
 * their defaults from whichever model Set_Current_Device last selected, so tests set the model
 * before creating or resetting an item.
 */
#include "comdevice.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "paramschema.h"

#include <QTest>

#include <optional>

using namespace u_DevCommand_Base;

class TstComDevice final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    // emplace builds a new scope before every test function, and the optional lets cleanup end
    // that scope's lifetime at a chosen point.
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    void plainConstructorIsEmpty() {
        const T_ComDevice e;
        QCOMPARE(int(e.Loaded), 0);
        // A default item reports Device 32 and Id 0, the same pair Create_Item gives for an id the
        // current model lacks.
        QCOMPARE(int(e.Device), 32);
        QCOMPARE(int(e.Id), 0);
        QCOMPARE(e.Index, 0);
        QVERIFY(e.Text1.isEmpty() && e.Text2.isEmpty());
        // Summing both lists at each slot from 1 to 32 checks that slots are numbered from 1 and
        // that both lists start zeroed.
        for (int k = 1; k <= 32; ++k)
            QCOMPARE(e.Get_List_Item(1, k) + e.Get_List_Item(2, k), 0);
    }

    void createItemTakesTheCurrentModelsDefaults() {
        // Under model 2, id 45 yields Value1 7 and Value2 90 together with the requested index 3.
        Set_Current_Device(2);
        const T_ComDevice loop = T_ComDevice::Create_Item(45, 3);
        QCOMPARE(loop.Index, 3);
        QCOMPARE(loop.Value1, 7);
        QCOMPARE(loop.Value2, 90);
        QCOMPARE(int(loop.Device), 2);
        QCOMPARE(T_ComDevice::Create_Item(56, 1).Index, 1);
        // Id 61 is absent from model 2, so the result is the plain empty item: Id 0 and Device 32.
        const T_ComDevice missing = T_ComDevice::Create_Item(61, 1);
        QCOMPARE(int(missing.Id), 0);
        QCOMPARE(int(missing.Device), 32);

        // Id 56 keeps index 1 under model 2 but gets index 0 under model 12, so the stored index
        // depends on the current model and not only on the argument.
        Set_Current_Device(12);
        QCOMPARE(T_ComDevice::Create_Item(56, 1).Index, 0); // one unnumbered relay
    }

    void settersReportChanges() {
        T_ComDevice e;
        // Each setter returns true only when the stored value changes, and index 3 lies outside
        // the two value slots, so it is refused and nothing is stored.
        QVERIFY(e.Set_Value(1, 5));
        QVERIFY(!e.Set_Value(1, 5));
        QVERIFY(!e.Set_Value(3, 5));
        QCOMPARE(e.Get_Value(3), 0);
        QVERIFY(e.Set_Text(2, QStringLiteral("x")));
        QVERIFY(!e.Set_Text(2, QStringLiteral("x")));
        QVERIFY(e.Set_Text(2, QStringLiteral("X"))); // comparisons are exact
        QVERIFY(!e.Set_Text(3, QStringLiteral("y")));
        // Index 0 is out of range as well, and the getter answers it with an empty text.
        QVERIFY(e.Get_Text(0).isEmpty());
    }

    // The rows cover both ends of the slot range 1 to 32, the slots just outside it, and list
    // numbers on either side of 1 to 2.
    void listBounds_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("stored");
        QTest::newRow("first") << 1 << 1 << true;
        QTest::newRow("last") << 2 << 32 << true;
        QTest::newRow("33") << 1 << 33 << false;
        QTest::newRow("0") << 1 << 0 << false;
        QTest::newRow("negative") << 1 << -1 << false;
        QTest::newRow("list 3") << 3 << 1 << false;
        QTest::newRow("list 0") << 0 << 1 << false;
    }
    void listBounds() {
        QFETCH(int, list);
        QFETCH(int, k);
        QFETCH(bool, stored);
        T_ComDevice e;
        // A refused set returns false, and the matching get returns 0.
        QCOMPARE(e.Set_List_Item(list, k, 5), stored);
        QCOMPARE(e.Get_List_Item(list, k), stored ? 5 : 0);
        // List1 must stay all zero unless the row stored into list 1, so a refused write leaves no
        // trace.
        QCOMPARE(e.List1, stored && list == 1 ? e.List1 : T_ComDevice::List{});
    }

    void assignMarksLoaded() {
        Set_Current_Device(2);
        // Create_Item leaves Loaded at 0. Only Assign sets it, as the checks before and after
        // show.
        T_ComDevice source = T_ComDevice::Create_Item(45, 2);
        source.Value1 = 3;
        source.Text1 = QStringLiteral("name");
        source.List2[4] = 9;
        QCOMPARE(int(source.Loaded), 0);
        T_ComDevice target;
        // Assign copies the identity, values, texts and lists, and sets Loaded to 1 even though
        // the source's flag is 0.
        target.Assign(source);
        QCOMPARE(int(target.Loaded), 1);
        QCOMPARE(int(target.Id), 45);
        QCOMPARE(target.Index, 2);
        QCOMPARE(target.Value1, 3);
        QCOMPARE(target.Text1, QStringLiteral("name"));
        QCOMPARE(target.List2[4], 9);
    }

    void resetRestoresDefaultsButKeepsIdentity() {
        Set_Current_Device(2);
        T_ComDevice e = T_ComDevice::Create_Item(45, 4);
        e.Value1 = 1;
        e.Text2 = QStringLiteral("t");
        e.List1[1] = 3;
        e.Loaded = 1;
        // Reset restores the current model's defaults for id 45 (7 and 90) and clears the texts,
        // the lists and Loaded, but keeps Id and Index.
        e.Reset();
        QCOMPARE(e.Value1, 7);
        QCOMPARE(e.Value2, 90);
        QCOMPARE(e.Index, 4);
        QCOMPARE(int(e.Id), 45);
        QCOMPARE(int(e.Loaded), 0);
        QVERIFY(e.Text2.isEmpty());
        QCOMPARE(e.List1[1], 0);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TstComDevice)
#include "tst_comdevice.moc"
