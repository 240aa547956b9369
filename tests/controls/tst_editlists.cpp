/*
 * Tests the pop-up list controls on their own: which items count as enabled, the background each
 * list paints for an item (from the current model's code tables, or from the document for call
 * modes), how the event check list's preset items tick and untick groups, that disabled items keep
 * their checks, where the item hint appears, and how the clear-parts list takes its look from a
 * template. Colours are read back by painting one item into an image, and clicks and keys reach a
 * shown list through QTest. Each test runs inside a fresh TDeviceScope of model 14, and cleanup
 * lets hints show again.
 */
#define QTEST_QPA_MOUSE_HANDLING

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "editclb.h"
#include "editlb.h"
#include "editsg.h"
#include "event.h"
#include "gsm.h"
#include "itemhint.h"
#include "keys.h"
#include "ok.h"
#include "rele.h"
#include "shleif.h"
#include "sms.h"
#include "unit_setcolor.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

using u_DevCommand_Base::Set_Current_Device;

// Puts a code-table colour in the same form as the pixels read back from an image, so the two can
// be compared directly.
QColor Colour(TColor c) {
    return Unit_SetColor::To_QColor(c);
}

// The background Draw_Item gives item index, read beside the text.
QColor Drawn_Back(const PopupList::TOwnerDraw& list, int index) {
    // The strip is filled black first, so any pixel the item leaves unpainted reads black rather
    // than some leftover colour.
    QImage image(200, 21, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    list.Draw_Item(painter, image.rect(), index);
    painter.end();
    // x 196 of 200 at the vertical middle of the 21-pixel row is the item's right end, clear of
    // the short texts these tests draw.
    return image.pixelColor(196, 10);
}

// The text of the hint now shown, or an empty string when no hint is visible or the hint window is
// not a QLabel.
QString Hint_Text() {
    const auto* label = qobject_cast<QLabel*>(Item_Hint::Visible_Window());
    return label ? label->text() : QString();
}

} // namespace

class TstEditLists final : public QObject {
    Q_OBJECT

    std::optional<TDeviceScope> m_device;

    // Clicks the check box of item index.
    static void Click_Box(TEditCLB& list, int index) {
        // The check box sits at the item's left, in a square one item height wide, so its middle
        // is half an item height in from the left edge.
        const QRect rect = list.visualItemRect(list.item(index));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + list.Item_Height() / 2, rect.center().y()));
    }

    // Item rectangles, mouse clicks and hint positions only count on a list that is shown and
    // exposed, so the helper waits for that.
    static void Show(QWidget& list) {
        list.resize(160, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }

private Q_SLOTS:
    // Fixes the widget style, so painted backgrounds and item rectangles do not depend on the
    // platform's default style.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    // Each test gets a new device scope of model 14; tests that switch models with
    // Set_Current_Device do so inside that scope.
    void init() { m_device.emplace(14); }
    void cleanup() {
        m_device.reset();
        // Hints are switched back on because hintBesideTheFocusedItem leaves them hidden.
        Item_Hint::Set_HideHint(false);
    }

    // A fresh flag set reports every non-negative index as enabled, even far past any list, and
    // index -1 as not enabled.
    void enabledFlags() {
        PopupList::TItemEnabled flags;
        QVERIFY(flags.Is_Item_Enabled(0));
        QVERIFY(flags.Is_Item_Enabled(1000));
        QVERIFY(!flags.Is_Item_Enabled(-1)); // no item is never an enabled one
        // Setting one index makes the unset indices below it read as disabled, here 0, 1 and 2,
        // while 3 and 4 stay enabled.
        flags.Set_Item_Enabled(3, true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!flags.Is_Item_Enabled(i));
        QVERIFY(flags.Is_Item_Enabled(3));
        QVERIFY(flags.Is_Item_Enabled(4));
        flags.Set_Item_Enabled(-5, false); // ignored, reads nothing outside
        QVERIFY(flags.Is_Item_Enabled(4));
    }

    // An item that is not current is painted on Yellow and the current item on Highlight; turning
    // item 1 off keeps it on Yellow.
    void itemColours() {
        TEditLB list;
        list.addItems({QStringLiteral("a|x"), QStringLiteral("b|y"), QStringLiteral("c")});
        list.setCurrentRow(2);
        QCOMPARE(Drawn_Back(list, 0), PopupList::Yellow());
        QCOMPARE(Drawn_Back(list, 2), PopupList::Highlight());
        list.Set_Item_Enabled(1, false);
        QCOMPARE(Drawn_Back(list, 1), PopupList::Yellow());
    }

    // Expected colours are computed here while model 14 is current, because the row tables follow
    // the current model. Item index i stands for number i + 1, so index 0 is the first row of each
    // table.
    void typedListsUseTheirCodeTables_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("expected");

        Set_Current_Device(14);
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("loops %d", i)
                << 14 << "shleif" << i
                << Colour(Shleif::Get_Back_Color(Shleif::Get_Row_By_Number(i + 1)));
            QTest::addRow("relays %d", i)
                << 14 << "rele" << i
                << Colour(Rele::Get_Back_Color(Rele::Get_Row_By_Number(i + 1)));
            QTest::addRow("keys %d", i)
                << 14 << "keys" << i
                << Colour(Keys::Get_Back_Color(Keys::Get_Row_By_Number(i + 1)));
            QTest::addRow("sms %d", i)
                << 14 << "sms" << i << Colour(SMS::Get_Back_Color(SMS::Get_Row_By_Number(i + 1)));
        }
        // TOkLB gives its items no typed colour, and index 99 lies past the loop table; both fall
        // back to the window colour.
        QTest::newRow("outputs: none offered") << 14 << "ok" << 0 << Colour(clWindow);
        QTest::newRow("loops beyond the list") << 14 << "shleif" << 99 << Colour(clWindow);
        // The loop types of a fire panel differ from a transmitter's at position 11.
        Set_Current_Device(2);
        // Index 10 is item number 11, looked up while model 2 is current.
        QTest::newRow("fire loop on a panel")
            << 2 << "shleif" << 10 << Colour(Shleif::Get_Back_Color(Shleif::Get_Row_By_Number(11)));
    }
    // Data rows are built before this runs, so the row's device is made current again before the
    // list is created.
    void typedListsUseTheirCodeTables() {
        QFETCH(int, device);
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(QColor, expected);
        Set_Current_Device(static_cast<quint8>(device));
        std::unique_ptr<TEditLB> list;
        if (kind == u"shleif")
            list = std::make_unique<TShleifLB>();
        else if (kind == u"rele")
            list = std::make_unique<TReleLB>();
        else if (kind == u"keys")
            list = std::make_unique<TKeyLB>();
        else if (kind == u"sms")
            list = std::make_unique<TSmsLB>();
        else
            list = std::make_unique<TOkLB>();
        // Adding index + 1 items makes sure the item exists, and setCurrentRow(-1) leaves no item
        // current, so none is painted as highlighted.
        for (int i = 0; i <= index; ++i)
            list->addItem(QStringLiteral("item|hint"));
        list->setCurrentRow(-1);
        QCOMPARE(Drawn_Back(*list, index), expected);
    }

    // Call modes take the colours of the group chosen by the document's data-call mode.
    void callModesFollowTheDocument() {
        // A model 14 document behind a 3 by 3 table. The GSM list editor of column 1 takes its
        // colours through this document.
        T_ComDevice_Config doc(14);
        TEditSG table(doc, 3, 3);
        TPopupForm* form = table.Add_Gsm_List_Editor(nullptr, 1);
        auto* list = static_cast<TGsmLB*>(form->Editor());
        for (int i = 0; i < 8; ++i)
            list->addItem(QStringLiteral("mode"));
        list->setCurrentRow(-1);
        // For each protocol the test stores its value as the data-call mode, reads the mode back
        // and maps it to a group. Each of the eight items must then be painted in that group's
        // colour for row number i + 1.
        for (int n = 1; n <= GSM::Get_Prot_Count(); ++n) {
            const int mode = GSM::Get_Prot_By_Number(n);
            doc.Set_GSM_DataMode(GSM::Get_Prot_Value(mode));
            const int prot = GSM::Get_Prot_By_Value(doc.Get_GSM_DataMode());
            for (int i = 0; i < 8; ++i) {
                const TColor expected =
                    GSM::Get_Back_Color(prot, GSM::Get_Row_By_Number(prot, i + 1));
                QCOMPARE(Drawn_Back(*list, i), Colour(expected));
            }
        }
    }

    void eventListColours() {
        TEventCLB list;
        // Items are added in code-number order, so item i shows code number i + 1.
        for (int n = 1; n <= Event::Get_Count(); ++n)
            list.addItem(Event::Get_Text_By_Code(Event::Get_Code_By_Number(n)));
        list.setCurrentRow(-1);
        QCOMPARE(Drawn_Back(list, 0), PopupList::Yellow()); // preset
        // Item 2 is code number 3, a group below CodeAll, so it is painted in its group colour.
        const int group = Event::Get_Code_By_Number(3);
        QVERIFY(group < Event::CodeAll);
        QCOMPARE(Drawn_Back(list, 2), Colour(Event::Get_Group_Back_Color(group)));
    }

    // On a model that offers "ВСЕ" (groups 1 to 13) and all thirteen groups.
    void eventPresets() {
        // Model 8 gives 15 items: two preset items, then the thirteen groups at items 2 to 14.
        Set_Current_Device(8);
        TEventCLB list;
        for (int n = 1; n <= Event::Get_Count(); ++n)
            list.addItem(Event::Get_Text_By_Code(Event::Get_Code_By_Number(n)));
        Show(list);
        QCOMPARE(Event::Get_Code_By_Number(1), Event::CodeAll);
        QCOMPARE(list.count(), 15);
        // One character per item in list order: x for checked, a dot for unchecked.
        const auto checked = [&list] {
            QString s;
            for (int i = 0; i < list.count(); ++i)
                s += list.Checked(i) ? u'x' : u'.';
            return s;
        };
        // Ticking "ВСЕ" ticks it and every group, items 2 to 14, and leaves the standard set at
        // item 1 unticked.
        Click_Box(list, 0);
        QCOMPARE(checked(), QStringLiteral("x.xxxxxxxxxxxxx"));
        Click_Box(list, 6); // a group off: no longer every group
        QCOMPARE(checked(), QStringLiteral("..xxxx.xxxxxxxx"));
        // Ticking the group again makes every group ticked, and that brings back the tick on item
        // 0.
        Click_Box(list, 6);
        QCOMPARE(checked(), QStringLiteral("x.xxxxxxxxxxxxx"));
        Click_Box(list, 1); // the standard set: groups 1, 2, 3 and 5
        QCOMPARE(checked(), QStringLiteral(".xxxx.x........"));
        // Unticking the standard set clears its groups, and nothing else was ticked, so every item
        // ends unchecked.
        Click_Box(list, 1);
        QCOMPARE(checked(), QStringLiteral("..............."));
        // A double click on a preset acts as a click on its box.
        list.setCurrentRow(0);
        // The point lies near the item's right end, away from its box, so the toggle can only come
        // from the double click.
        const QRect rect = list.visualItemRect(list.item(0));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           QPoint(rect.right() - 5, rect.center().y()));
        QCOMPARE(checked(), QStringLiteral("x.xxxxxxxxxxxxx"));
    }

    // Item 1 is turned off and item 2 on. Space, a click on the box and a double click on the text
    // must all leave item 1 unchecked, while each of them toggles item 2 in turn: on, off, on.
    void disabledChecksStay() {
        TEditCLB list;
        list.addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        list.Set_Item_Enabled(1, false);
        list.Set_Item_Enabled(2, true);
        Show(list);
        list.setCurrentRow(1);
        QTest::keyClick(&list, Qt::Key_Space);
        QVERIFY(!list.Checked(1));
        Click_Box(list, 1);
        QVERIFY(!list.Checked(1));
        const QRect rect = list.visualItemRect(list.item(1));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           QPoint(rect.right() - 5, rect.center().y()));
        QVERIFY(!list.Checked(1));

        list.setCurrentRow(2);
        QTest::keyClick(&list, Qt::Key_Space);
        QVERIFY(list.Checked(2));
        Click_Box(list, 2);
        QVERIFY(!list.Checked(2));
        const QRect third = list.visualItemRect(list.item(2));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           QPoint(third.right() - 5, third.center().y()));
        QVERIFY(list.Checked(2));
    }

    // The hint follows '|', and a '\r' in it is shown as a line break. An item without '|', or
    // with nothing after it, shows no hint window.
    void hintBesideTheFocusedItem() {
        TEditLB list;
        list.addItems({QStringLiteral("Первый|Первая строка\rвторая строка"),
                       QStringLiteral("Без подсказки"), QStringLiteral("Пустая|")});
        Show(list);
        list.setCurrentRow(0);
        QCOMPARE(Hint_Text(), QStringLiteral("Первая строка\nвторая строка"));
        const QWidget* hint = Item_Hint::Visible_Window();
        // The hint's left edge lies at the list's right edge, which is the viewport's global left
        // plus the list width.
        QCOMPARE(hint->x(), list.viewport()->mapToGlobal(QPoint(0, 0)).x() + list.width());
        list.setCurrentRow(1);
        QVERIFY(Item_Hint::Visible_Window() == nullptr);
        list.setCurrentRow(2);
        QVERIFY(Item_Hint::Visible_Window() == nullptr);
        list.setCurrentRow(0);
        QVERIFY(Item_Hint::Visible_Window() != nullptr);
        // Set_HideHint(true) closes the open hint and keeps it closed when focus comes back to an
        // item that has one.
        Item_Hint::Set_HideHint(true);
        QVERIFY(Item_Hint::Visible_Window() == nullptr);
        list.setCurrentRow(1);
        list.setCurrentRow(0);
        QVERIFY(Item_Hint::Visible_Window() == nullptr);
    }

    // A check list's hint starts over its check box column, one item height left.
    void checkListHintOverlapsByTheBox() {
        // With items 20 pixels high, the hint starts 20 pixels to the left of the list's right
        // edge.
        TKeyCLB list;
        list.Set_Item_Height(20);
        list.addItems({QStringLiteral("Раздел 1|первый")});
        Show(list);
        list.setCurrentRow(0);
        QCOMPARE(Item_Hint::Visible_Window()->x(),
                 list.viewport()->mapToGlobal(QPoint(0, 0)).x() + list.width() - 20);
        // Closes the hint before this test's list is destroyed.
        Item_Hint::Hide();
    }

    // The list takes the template's parent, starts hidden, copies the template's font (13 point,
    // bold) and uses clYellow as its base colour.
    void clearPartsList() {
        QWidget page;
        QWidget templ(&page);
        QFont font = templ.font();
        font.setPointSize(13);
        font.setBold(true);
        templ.setFont(font);
        TClearPartsCLB list(templ);
        QVERIFY(list.parentWidget() == &page);
        QVERIFY(list.isHidden());
        QCOMPARE(list.font().pointSize(), 13);
        QVERIFY(list.font().bold());
        QCOMPARE(list.palette().color(QPalette::Base), Colour(clYellow));
    }
};

QTEST_MAIN(TstEditLists)
#include "tst_editlists.moc"
