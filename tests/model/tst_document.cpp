/*
 * Tests how T_ComDevice_Config shapes and fills its entry arrays. A document built for a model
 * takes, for each parameter id, as many entries as that model's schema row from Find_Param gives.
 * It then fills them with defaults that follow the current device, which is why DocumentFor makes
 * the model current first. Further tests pin defaults for several models, check partition binding
 * after Set_Device switches model, check the SMS defaults and the loaded mark a parse clears, and
 * show that the plain constructor holds no entries.
 */
#include "analyz.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "paramschema.h"

#include <QTest>

#include <optional>

using namespace u_DevCommand_Base;

namespace {

// Makes the model current first: the model defaults follow the current device type.
T_ComDevice_Config DocumentFor(quint8 model) {
    Set_Current_Device(model);
    return T_ComDevice_Config(model);
}

// Collects the given slot of each entry of parameter id, in entry order; four loop entries give
// four values.
QList<qint32> Column(const T_ComDevice_Config& doc, int id, int slot) {
    QList<qint32> values;
    for (const T_ComDevice& e : doc.Entries(id))
        values << e.Get_Value(slot);
    return values;
}

} // namespace

class TstDocument final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

private Q_SLOTS:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    // Every array has the entry count of the model's schema row; every entry is fresh,
    // except the second SMS entry, which the defaults mark as loaded.
    void shapeFollowsTheSchema_data() {
        QTest::addColumn<int>("model");
        // Models run from 1 to DeviceLastRow; models that cannot be selected get no row.
        for (int d = 1; d <= DeviceLastRow; ++d) {
            if (Is_Selectable_Device(d)) QTest::addRow("model %d", d) << d;
        }
    }
    void shapeFollowsTheSchema() {
        QFETCH(int, model);
        const T_ComDevice_Config doc = DocumentFor(static_cast<quint8>(model));
        QCOMPARE(int(doc.Get_Device()), model);
        for (int id = 0; id < ParamIdCount; ++id) {
            const TParamImage* row = Find_Param(id, model);
            const auto& entries = doc.Entries(id);
            // With no schema row, the model keeps no entries, so the row pointer below is only
            // used when it is non-null.
            QCOMPARE(qsizetype(entries.size()), qsizetype(row ? row->EntryCount() : 0));
            for (std::size_t k = 0; k < entries.size(); ++k) {
                // Id 73 with k equal to 1 is the one entry the defaults mark as loaded.
                const bool markedByDefaults = id == 73 && k == 1;
                QCOMPARE(int(entries[k].Loaded), markedByDefaults ? 1 : 0);
                // Numbered rows count from First_Index, so First_Index 1 with k 2 gives index 3;
                // unnumbered rows keep index 0.
                const qint32 index = row->IsNumbered() ? row->First_Index + qint32(k) : 0;
                QCOMPARE(entries[k].Index, index);
            }
        }
    }

    void gsmPanelDefaults() {
        const T_ComDevice_Config doc = DocumentFor(2);
        QCOMPARE(Column(doc, 45, 1), (QList<qint32>{1, 4, 2, 2}));
        QCOMPARE(Column(doc, 45, 2), (QList<qint32>{90, 0, 0, 0}));
        QCOMPARE(Column(doc, 56, 1), (QList<qint32>{4, 2, 0, 0}));
        QCOMPARE(Column(doc, 56, 2), (QList<qint32>{90, 90, 90, 90}));
        // Model 2 has no extended loop mode entries.
        QVERIFY(doc.Entries(ParamId::Shleif_Mode_Ext).empty());
        QCOMPARE(doc.Get_Version(), QStringLiteral("Config GSM4 soft v.3.0"));
        // All four keys hold the same default.
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(doc.Get_PK4_Key(n), QStringLiteral("7C2E91D405BA68F3"));
    }

    void transmitterWithOneUnnumberedRelay() {
        const T_ComDevice_Config doc = DocumentFor(12);
        // Model 12 has a single relay, and it is unnumbered, so its index is 0.
        QCOMPARE(doc.Entries(ParamId::Rele).size(), std::size_t(1));
        QCOMPARE(doc.Entries(ParamId::Rele)[0].Index, 0);
        QCOMPARE(doc.Entries(ParamId::Rele)[0].Value1, 4);
        QCOMPARE(doc.Entries(ParamId::Rele_Parts).size(), std::size_t(1));
        // List1[1] is set and List1[2] is clear, so the relay is bound to partition 1 only.
        QCOMPARE(doc.Entries(ParamId::Rele_Parts)[0].List1[1], 1);
        QCOMPARE(doc.Entries(ParamId::Rele_Parts)[0].List1[2], 0);
        QVERIFY(doc.Get_EXT_UpdateSW_Site().endsWith(QStringLiteral("/firmware/")));
        QCOMPARE(doc.Get_Indic_Zone(), 1);
    }

    void panelWithoutLoopRows() {
        const T_ComDevice_Config doc = DocumentFor(29);
        // Model 29 has no loop entries, but its id 56 defaults match those of model 2.
        QVERIFY(doc.Entries(ParamId::Shleif_Mode).empty());
        QCOMPARE(Column(doc, 56, 1), (QList<qint32>{4, 2, 0, 0}));
    }

    void panelRelayPartitions() {
        const T_ComDevice_Config doc = DocumentFor(6);
        QCOMPARE(doc.Entries(ParamId::Rele_Parts)[0].List1[1], 1);
        QCOMPARE(doc.Entries(ParamId::Rele_Parts)[1].List1[1], 1);
        QCOMPARE(doc.Entries(ParamId::Rele_Parts)[0].List1[2], 0);
        // Relays 3 and 4 are bound to no partition.
        QVERIFY(doc.Get_Rele_Parts(3).none());
        QVERIFY(doc.Get_Rele_Parts(4).none());
    }

    void transmitterFamilyWithPanicLoops() {
        const T_ComDevice_Config doc = DocumentFor(25);
        // Model 25 gives every loop type 6 and keeps no relay entries.
        QCOMPARE(Column(doc, 45, 1), (QList<qint32>{6, 6, 6, 6}));
        QCOMPARE(Column(doc, 45, 2), (QList<qint32>{90, 0, 0, 0}));
        QVERIFY(doc.Entries(ParamId::Rele).empty());
    }

    // The binding walks the loop count of the new model, not a count cached for the old.
    void loopsBoundToPartitionOneAfterASwitch_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("loops");
        QTest::addColumn<bool>("listsOnly"); // "zn" lists bind only what the defaults wrote
        QTest::newRow("4 to 16 loops, lists") << 3 << 7 << 16 << true;
        QTest::newRow("4 to 8 loops, lists") << 5 << 6 << 8 << true;
        QTest::newRow("16 to 4 loops, lists") << 7 << 13 << 4 << true;
        QTest::newRow("4 to 16 board loops, binding row") << 13 << 10 << 16 << false;
        QTest::newRow("expander model, binding row") << 7 << 17 << 4 << false;
    }
    void loopsBoundToPartitionOneAfterASwitch() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, loops);
        QFETCH(bool, listsOnly);
        // The document is built while the old model is current; the current device is then
        // switched before Set_Device, so reshaping follows the new model.
        T_ComDevice_Config doc = DocumentFor(static_cast<quint8>(from));
        Set_Current_Device(static_cast<quint8>(to));
        doc.Set_Device(static_cast<quint8>(to));
        for (int loop = 1; loop <= loops; ++loop)
            QCOMPARE(doc.Get_Shleif_Part(loop), 1);
        // For "zn" lists, the loop one past the count stays unbound; binding-row models are not
        // checked here.
        if (listsOnly) QCOMPARE(doc.Get_Shleif_Part(loops + 1), 0);
    }

    void smsDefaults() {
        const T_ComDevice_Config doc = DocumentFor(7);
        // Partitions 1 to 16 are set, and each of the nine SMS entries must hold exactly that set.
        TSet256 all;
        for (int p = 1; p <= 16; ++p)
            all.set(p);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(doc.Get_SMS_Parts(n), all);
        QVERIFY(doc.Has_Loaded_SMS_Events());
        QVERIFY(doc.Has_Loaded_SMS_Events_2_Only());
    }

    void parseClearsTheDefaultSmsMark() {
        T_ComDevice_Config doc = DocumentFor(5);
        QCOMPARE(int(doc.Entries(ParamId::SMS_Events)[1].Loaded), 1);
        // A text that sets only a name still clears the loaded mark the defaults put on the second
        // SMS entry.
        Analyz::Parse_Config_Text(QStringLiteral("oa-Name\r\n"), doc, DeviceCurrent);
        QCOMPARE(int(doc.Entries(ParamId::SMS_Events)[1].Loaded), 0);
        QVERIFY(!doc.Has_Loaded_SMS_Events());
    }

    // Reshaping discards what was typed for the old model.
    void setDeviceDropsOldValues() {
        T_ComDevice_Config doc = DocumentFor(5);
        QVERIFY(doc.Set_Name(QStringLiteral("Склад")));
        QVERIFY(doc.Set_Shleif_Type(1, 14));
        // Setting the same model 5 again still reshapes, so the name empties and loop 1 goes back
        // to its default type 1.
        doc.Set_Device(5);
        QVERIFY(doc.Get_Name().isEmpty());
        QCOMPARE(doc.Get_Shleif_Type(1), 1);
    }

    // A model without a parameter keeps no entries for it, and its defaults are skipped.
    void missingRowsStayEmpty() {
        const T_ComDevice_Config doc = DocumentFor(21);
        QVERIFY(doc.Entries(ParamId::Rele).empty());
        QVERIFY(doc.Entries(ParamId::Rele_Parts).empty());
        QVERIFY(doc.Entries(ParamId::SMS_Events).empty());
        QVERIFY(doc.Entries(ParamId::Shleif_Part).empty());
        QVERIFY(!doc.Has_Loaded_SMS_Events_2_Only());
    }

    void plainConstructorHasNoEntries() {
        const T_ComDevice_Config doc;
        for (int id = 0; id < ParamIdCount; ++id)
            QVERIFY(doc.Entries(id).empty());
        // Ids outside 0 to ParamIdCount-1 give an empty list, not a failure.
        QVERIFY(doc.Entries(-1).empty());
        QVERIFY(doc.Entries(ParamIdCount).empty());
    }
};

QTEST_GUILESS_MAIN(TstDocument)
#include "tst_document.moc"
