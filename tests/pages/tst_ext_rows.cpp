/*
 * Checks the ExtRows functions that turn one expander slot of the document into table cells, and
 * that write a new keyboard mode, partition or first number back into it. Put writes a TSlot into
 * a document made by Document(17); then Row_Cells or a Save_ function is called on the same slot.
 * Each row of cellsByType sets one type and checks which cells show text and which can be edited.
 * keyboardModes and firstNumbers chain several saves on one document, so each step starts from
 * what the step before it wrote.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "docfixture.h"
#include "ext_rows.h"
#include "extender.h"

#include <QTest>

#include <memory>

using namespace ExtRows;
using namespace Qt::StringLiterals;
using namespace DocFixture;

namespace {

// Slot of type with the count and first number of its loops (types 1 to 3) or relays (4), and
// a keyboard's display mode, first loop shown and partition.
struct TSlot {
    qint32 Type = 0;
    qint32 Count = 0;
    qint32 Start = 0;
    qint32 Mode = 0;
    qint32 Shown = 0;
    qint32 Part = 0;
};

// Slots count from 1. Every field is written whatever the type, so a row that leaves Mode, Shown
// or Part unset writes zeros there. Count and Start go to one entry list for relays (type 4) and
// to another for every other type.
void Put(T_ComDevice_Config& doc, int slot, const TSlot& s) {
    const auto at = static_cast<std::size_t>(slot - 1);
    doc.Entries(ParamId::EXT_Type).at(at).Value1 = s.Type;
    T_ComDevice& block = doc.Entries(s.Type == 4 ? 41 : 38).at(at);
    block.Value1 = s.Count;
    block.Value2 = s.Start;
    doc.Entries(ParamId::EXT_KbdMode).at(at).Value1 = s.Mode;
    doc.Entries(ParamId::EXT_KbdMode).at(at).Value2 = s.Shown;
    doc.Entries(ParamId::EXT_Part).at(at).Value1 = s.Part;
}

} // namespace

// Needed for QTest::addColumn<TSlot> and QFETCH to carry a TSlot through the data table.
Q_DECLARE_METATYPE(TSlot)

// The expander table as functions over the document: what each type shows and lets the user
// change, and what a new mode or first number writes.
class TstExtRows final : public QObject {
    Q_OBJECT

    TDeviceScope m_scope;

private Q_SLOTS:
    // Only what the text writer keeps for a type can be edited.
    void cellsByType_data() {
        QTest::addColumn<TSlot>("slot");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("partEdit");
        QTest::addColumn<bool>("modeShown");
        QTest::addColumn<bool>("modeEdit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("startEdit");
        QTest::addColumn<QString>("count");
        // Positional braces fill Type, Count and Start in that order, and the designated rows
        // leave every other field at zero. "-" is the text of a cell the type does not use.
        QTest::newRow("loops") << TSlot{1, 4, 17} << u"-"_s << false << false << false << u"17"_s
                               << true << u"4"_s;
        QTest::newRow("relays") << TSlot{4, 4, 9} << u"-"_s << false << false << false << u"9"_s
                                << true << u"4"_s;
        QTest::newRow("keyboard, loops of a partition")
            << TSlot{.Type = 6, .Part = 3} << u"3"_s << true << true << true << u"1"_s << false
            << u"8"_s;
        QTest::newRow("keyboard, partitions")
            << TSlot{.Type = 7, .Mode = 1, .Part = 3} << u"-"_s << false << true << true << u"-"_s
            << false << u"16"_s;
        QTest::newRow("keyboard, loops from one")
            << TSlot{.Type = 5, .Mode = 2, .Shown = 9} << u"-"_s << false << true << true << u"9"_s
            << true << u"4"_s;
        QTest::newRow("bare keyboard: its partition only")
            << TSlot{.Type = 8, .Part = 2} << u"2"_s << true << true << false << u"1"_s << false
            << u"-"_s;
        QTest::newRow("bare keyboard in mode 2 keeps no start")
            << TSlot{.Type = 9, .Mode = 2, .Shown = 5} << u"-"_s << false << true << false << u"5"_s
            << false << u"-"_s;
        QTest::newRow("card reader: nothing") << TSlot{.Type = 10, .Part = 4} << u"4"_s << false
                                              << true << false << u"-"_s << false << u"-"_s;
    }
    void cellsByType() {
        QFETCH(TSlot, slot);
        QFETCH(QString, part);
        QFETCH(bool, partEdit);
        QFETCH(bool, modeShown);
        QFETCH(bool, modeEdit);
        QFETCH(QString, start);
        QFETCH(bool, startEdit);
        QFETCH(QString, count);
        auto doc = Document(17);
        Put(*doc, 3, slot);
        // Each row is put into slot 3 of a new document. The slot cell must therefore read "3",
        // and the type cell must show the document's own text for the type.
        const TRow row = Row_Cells(*doc, 3);
        QCOMPARE(row.Slot, u"3"_s);
        QCOMPARE(row.Type, doc->Get_EXT_Type_Text(3));
        QCOMPARE(row.Part.Text, part);
        QCOMPARE(row.Part.Editable, partEdit);
        // Only whether the mode is shown is checked; its text is not compared here.
        QCOMPARE(row.Mode.Text.isEmpty(), !modeShown);
        QCOMPARE(row.Mode.Editable, modeEdit);
        QCOMPARE(row.Start.Text, start);
        QCOMPARE(row.Start.Editable, startEdit);
        QCOMPARE(row.Count, count);
    }

    void keyboardModes() {
        auto doc = Document(17);
        // A keyboard in mode 2 with a start of 0 is the case that the mode changes below act on.
        Put(*doc, 1, TSlot{.Type = 6, .Mode = 2, .Shown = 0});
        // To "разделы": no start shown; to "шлейфы": a start of 0 becomes 1.
        QVERIFY(Save_Kbd_Mode(*doc, 1, 1));
        QCOMPARE(doc->Get_EXT_KbdStart(1), 0);
        QCOMPARE(Row_Cells(*doc, 1).Start.Text, u"-"_s);
        QVERIFY(Save_Kbd_Mode(*doc, 1, 2));
        QCOMPARE(doc->Get_EXT_KbdStart(1), 1);
        QVERIFY(Row_Cells(*doc, 1).Start.Editable);
        // To "шл.рзд.": bound to partition 1 when it had none, start cleared.
        QVERIFY(Save_Kbd_Mode(*doc, 1, 0));
        QCOMPARE(doc->Get_EXT_Part(1), 1);
        QCOMPARE(doc->Get_EXT_KbdStart(1), 0);
        QCOMPARE(Row_Cells(*doc, 1).Mode.Text, Extender::Get_Type_Text(0));
        QVERIFY(Save_Part(*doc, 1, 5));
        QCOMPARE(Row_Cells(*doc, 1).Part.Text, u"5"_s);
        // The redraw binds a keyboard of mode 0 without a partition.
        Put(*doc, 2, TSlot{.Type = 8});
        // Returns true only when it changed the document. The second call finds partition 1
        // already set and returns false.
        QVERIFY(Fix_Kbd_Part(*doc, 2));
        QCOMPARE(doc->Get_EXT_Part(2), 1);
        QVERIFY(!Fix_Kbd_Part(*doc, 2));
    }

    void firstNumbers() {
        auto doc = Document(17);
        Put(*doc, 1, TSlot{1, 8, 5});
        Put(*doc, 2, TSlot{4, 4, 6});
        Put(*doc, 3, TSlot{.Type = 5, .Mode = 2, .Shown = 1});
        // The result names what the new first number renumbers: loops for type 1, relays for type
        // 4, and nothing for a keyboard, whose start is written straight into the document.
        QCOMPARE(Save_Start(*doc, 1, 21), TRenumber::Loops);
        QCOMPARE(Row_Cells(*doc, 1).Start.Text, u"21"_s);
        QCOMPARE(Save_Start(*doc, 2, 10), TRenumber::Reles);
        QCOMPARE(Row_Cells(*doc, 2).Start.Text, u"10"_s);
        QCOMPARE(Save_Start(*doc, 3, 40), TRenumber::None);
        QCOMPARE(doc->Get_EXT_KbdStart(3), 40);
        // Beyond what the document keeps: refused.
        QCOMPARE(Save_Start(*doc, 3, 62), TRenumber::None);
        QCOMPARE(doc->Get_EXT_KbdStart(3), 40);
        QCOMPARE(Save_Start(*doc, 2, 17), TRenumber::None);
        QCOMPARE(Row_Cells(*doc, 2).Start.Text, u"10"_s);
        // Three items, as many as the modes 0 to 2 saved in keyboardModes.
        QCOMPARE(Mode_Items().size(), 3);
    }
};

QTEST_MAIN(TstExtRows)
#include "tst_ext_rows.moc"
