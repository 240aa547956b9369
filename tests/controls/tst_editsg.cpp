// Mouse clicks go through the window system, so that a click outside an open pop-up
// closes it as it does for a user.
#define QTEST_QPA_MOUSE_HANDLING

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "devicescope.h"
#include "editclb.h"
#include "editlb.h"
#include "editsg.h"
#include "event.h"
#include "itemhint.h"
#include "maskededits.h"
#include "shleif.h"
#include "typetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// Column 0 holds the row labels and row 0 the header row, so the five data columns are 1 to 5 and
// the data rows are 1 to Rows.
constexpr int ColType = 1;
constexpr int ColDelay = 2;
constexpr int ColName = 3;
constexpr int ColParts = 4;
constexpr int ColEvents = 5;
constexpr int Rows = 4;
// This is the table's default row height. listGeometry expects each cell to be one pixel shorter
// (the grid line) and a list of n items to be n × 21 + 4 pixels high.
constexpr int RowHeight = 21;

// What a page's hide hook saw.
struct TStore {
    int Col;
    int Row;
    bool Accepted;
    // The masked edit's text when the pop-up hides, or empty for list editors.
    QString Value;
};

// A table that records its hook calls and reads the event column from the document, as
// the SMS table does.
class TTestSG final : public TEditSG {
public:
    using TEditSG::TEditSG;

    // Counts Prepare_Editor calls. Preset always overwrites the preset text after the base class
    // sets it, and an empty Preset leaves the editor showing the cell's own text.
    int Prepared = 0;
    QString Preset;

    void Prepare_Editor(int Flag, TPopupForm& EditorForm, int Row, int Col,
                        QString& PresetText) override {
        TEditSG::Prepare_Editor(Flag, EditorForm, Row, Col, PresetText);
        ++Prepared;
        PresetText = Preset;
    }

protected:
    // Makes the name column the table's left-aligned one, which editorTextWhereTheCellShowedIt
    // relies on.
    int Left_Col() const override { return ColName; }

public:
    // In the event column, item i is ticked when the row's SMS events hold the code of number i +
    // 1, and TEventCLB then sets its preset items from the groups; the cell text "..." is never
    // read. Other columns read their ticks from the cell text, as the base class does.
    void Set_Checks_From_Cell(int Col, int Row, TEditCLB& CheckList) override {
        if (Col != ColEvents) {
            TEditSG::Set_Checks_From_Cell(Col, Row, CheckList);
            return;
        }
        const TSet256 events = Config.Get_SMS_Events(Row);
        for (int i = 0; i < CheckList.count(); ++i) {
            const int code = Event::Get_Code_By_Number(i + 1);
            CheckList.Set_Checked(i, events.test(static_cast<std::size_t>(code)));
        }
        TEventCLB::Sync_Presets(CheckList);
    }
};

// One-based numbers of the checked items, joined by commas: "1,3" for items 0 and 2, empty when
// none are checked. This is the same form Fill_Row writes into the parts column.
QString Checked_Text(const TEditCLB& list) {
    QStringList numbers;
    for (int i = 0; i < list.count(); ++i) {
        if (list.Checked(i)) numbers << QString::number(i + 1);
    }
    return numbers.join(u',');
}

// The box of the dark (text) pixels of an image.
QRect Ink(const QImage& image) {
    // The union of one-pixel boxes for every pixel darker than lightness 110; it stays an empty
    // rectangle when no pixel is that dark.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 110) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Sets every group from first to last inclusive, so Groups(1, 13) sets bits 1 to 13.
TSet256 Groups(int first, int last) {
    TSet256 set;
    for (int g = first; g <= last; ++g)
        set.set(static_cast<std::size_t>(g));
    return set;
}

} // namespace

// Gathers the regions a widget is asked to paint.
class TPaintSpy final : public QObject {
public:
    // Watches from construction until destruction. The region is held by reference and must
    // outlive the spy.
    TPaintSpy(QWidget* target, QRegion& painted) : m_target(target), m_painted(painted) {
        target->installEventFilter(this);
    }
    ~TPaintSpy() override { m_target->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_target && event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        // Returns false so the widget still receives and handles its paint event.
        return false;
    }

private:
    QWidget* m_target;
    QRegion& m_painted;
};

class TstEditSG final : public QObject {
    Q_OBJECT

    TDeviceScope m_device;
    // The document the table reads and the hooks write. Cleanup drops the window, and the table
    // with it, before the document.
    std::unique_ptr<T_ComDevice_Config> m_doc;
    std::unique_ptr<QWidget> m_window;
    // Owned by the window once the layout adds it. destroyingWithAnOpenPopup deletes it early and
    // clears this pointer.
    TTestSG* m_table = nullptr;
    // One entry per hide-hook call, in call order; init clears it.
    std::vector<TStore> m_stores;

    // Every row of a column is given the same editor class, so row 1's editor stands for the
    // column's. Control casts its control to the class the test expects.
    TPopupForm* Form(int col) const { return m_table->Cell_Editor(col, 1); }
    template <class E> E* Control(int col) const { return static_cast<E*>(Form(col)->Editor()); }

    // The table has one more column and one more row than the data, for the label column and the
    // header row. Key clicks only reach an active window, so Build waits for that before focusing
    // the table.
    void Build() {
        m_doc = std::make_unique<T_ComDevice_Config>(14);
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_table = new TTestSG(*m_doc, ColEvents + 1, Rows + 1);
        layout->addWidget(m_table);
        m_table->Set_Default_Row_Height(RowHeight);
        for (int col = 1; col <= ColEvents; ++col)
            m_table->Set_ColWidth(col, 90);
        Add_Editors();
        for (int row = 1; row <= Rows; ++row)
            Fill_Row(row);
        m_window->resize(600, 300);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_table->setFocus();
    }

    // The shared controls are filled once their editors exist: loop types in number order, six
    // parts each with a hint after '|', and every event item in code-number order.
    void Add_Editors() {
        Hook(m_table->Add_Shleif_List_Editor(nullptr, ColType), [this](TPopupForm& f) {
            const auto* list = static_cast<TEditLB*>(f.Editor());
            // ItemIndex + 1 is the item's number; it is turned into a table row, then into the
            // value and text that are stored.
            const int image = Shleif::Get_Row_By_Number(list->ItemIndex() + 1);
            m_doc->Set_Shleif_Type(f.Row(), Shleif::Get_Value(image));
            m_table->Set_Cells(f.Col(), f.Row(), Shleif::Get_Text(image));
        });
        auto* types = m_table->Find_Column_Control<TShleifLB>(ColType);
        for (int n = 1; n <= Shleif::Get_Count(); ++n)
            types->addItem(Shleif::Get_Text(Shleif::Get_Row_By_Number(n)));
        Hook(m_table->Add_Digit_Editor(nullptr, ColDelay, 3), [this](TPopupForm& f) {
            const QString text = static_cast<TMaskEdit*>(f.Editor())->text();
            m_doc->Set_Shleif_Delay(f.Row(), text.toInt());
            m_table->Set_Cells(f.Col(), f.Row(), text);
        });
        Hook(m_table->Add_Text_Editor(nullptr, ColName, 10), [this](TPopupForm& f) {
            const QString text = static_cast<TMaskEdit*>(f.Editor())->text();
            m_doc->Set_Shleif_Name(f.Row(), text);
            m_table->Set_Cells(f.Col(), f.Row(), text);
        });
        Hook(m_table->Add_CheckList_Editor(nullptr, ColParts), [this](TPopupForm& f) {
            m_table->Set_Cells(f.Col(), f.Row(), Checked_Text(*static_cast<TEditCLB*>(f.Editor())));
        });
        Hook(m_table->Add_Event_CheckList_Editor(nullptr, ColEvents), [this](TPopupForm& f) {
            const auto* list = static_cast<TEditCLB*>(f.Editor());
            TSet256 events;
            for (int i = 0; i < list->count(); ++i) {
                // Items whose code is CodeAll or above are left out of the stored set; only group
                // codes are stored.
                if (list->Checked(i) && Event::Get_Code_By_Number(i + 1) < Event::CodeAll)
                    events.set(Event::Get_Code_By_Number(i + 1));
            }
            m_doc->Set_SMS_Events(f.Row(), events);
        });
        auto* parts = m_table->Find_Column_Control<TEditCLB>(ColParts);
        for (int n = 1; n <= 6; ++n)
            parts->addItem(QStringLiteral("Раздел %1|Раздел номер %1").arg(n));
        auto* events = m_table->Find_Column_Control<TEventCLB>(ColEvents);
        for (int n = 1; n <= Event::Get_Count(); ++n)
            events->addItem(Event::Get_Text_By_Code(Event::Get_Code_By_Number(n)));
    }

    // The page's hook: records the call, stores only an accepted value.
    void Hook(TPopupForm* form, std::function<void(TPopupForm&)> save) {
        // Accepted is read from the table at the moment the pop-up hides, so each store records
        // how that close was judged, and only an accepted close runs save.
        form->Set_Hide_Hook([this, save](TPopupForm& f) {
            const bool accepted = f.Table().Accepted;
            QString value;
            if (auto* edit = qobject_cast<TMaskEdit*>(f.Editor())) value = edit->text();
            m_stores.push_back({f.Col(), f.Row(), accepted, value});
            if (accepted) save(f);
        });
    }

    // Writes the row label, the cell texts read from the document, and fixed texts for parts
    // ("1,3") and events ("..."). It then gives each cell the column editor of exactly that
    // control class.
    void Fill_Row(int row) {
        m_table->Set_Cells(0, row, QString::number(row));
        const int image = Shleif::Get_Row_By_Value(m_doc->Get_Shleif_Type(row));
        m_table->Set_Cells(ColType, row, Shleif::Get_Text(image));
        m_table->Set_Cells(ColDelay, row, QString::number(m_doc->Get_Shleif_Delay(row)));
        m_table->Set_Cells(ColName, row, m_doc->Get_Shleif_Name(row));
        m_table->Set_Cells(ColParts, row, QStringLiteral("1,3"));
        m_table->Set_Cells(ColEvents, row, QStringLiteral("..."));
        m_table->Set_Cell_Editor<TShleifLB>(ColType, row);
        m_table->Set_Cell_Editor<TEditDigit>(ColDelay, row);
        m_table->Set_Cell_Editor<TEditText>(ColName, row);
        m_table->Set_Cell_Editor<TEditCLB>(ColParts, row);
        m_table->Set_Cell_Editor<TEventCLB>(ColEvents, row);
    }

    // Focus comes first so the key reaches the table and opens the current cell's editor. Enter is
    // used unless another key is given.
    void Open_By_Key(int col, int row, Qt::Key key = Qt::Key_Return) {
        m_table->setFocus();
        m_table->Set_Current(col, row);
        QTest::keyClick(m_table, key);
    }

    // In viewport coordinates, since clicks are sent to the viewport.
    QPoint Cell_Center(int col, int row) const { return m_table->Cell_Rect(col, row).center(); }

    // A click on another cell sent through the window system, which closes the open pop-up as a
    // user's click would.
    void Click_Outside(int col, int row) {
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, Cell_Center(col, row));
    }

    // The pop-up that is open now, or null when none is.
    TPopupForm* Open() const { return m_table->Open_Editor(); }

private Q_SLOTS:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Build's document is model 14 as well, so the code tables match it.
        u_DevCommand_Base::Set_Current_Device(14);
    }
    void init() {
        m_stores.clear();
        Build();
    }
    void cleanup() {
        // The window goes first, taking with it the table that refers to the document.
        m_window.reset();
        m_doc.reset();
    }

    void opensOnTheCellsValue_data() {
        // Each way of opening must give the same result.
        QTest::addColumn<int>("how"); // 0 Enter, 1 Space, 2 double click
        QTest::newRow("Enter") << 0;
        QTest::newRow("Space") << 1;
        QTest::newRow("double click") << 2;
    }
    void opensOnTheCellsValue() {
        QFETCH(int, how);
        // Row 2 gets the type of item number 4, so the list must open on index 3; Fill_Row writes
        // that type's text into the cell.
        m_doc->Set_Shleif_Type(2, Shleif::Get_Value(Shleif::Get_Row_By_Number(4)));
        Fill_Row(2);
        if (how == 2) {
            m_table->Set_Current(ColType, 2);
            QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, Cell_Center(ColType, 2));
        } else {
            Open_By_Key(ColType, 2, how == 0 ? Qt::Key_Return : Qt::Key_Space);
        }
        QVERIFY(Open() == Form(ColType));
        QVERIFY(Open()->isVisible());
        QCOMPARE(m_table->Prepared, 1);
        QCOMPARE(Control<TEditLB>(ColType)->ItemIndex(), 3);
        // A pick list opens with nothing accepted yet.
        QVERIFY(!m_table->Accepted);
    }

    // Cell text that matches no item selects index 0 rather than no item.
    void unknownCellTextSelectsTheFirstItem() {
        m_table->Set_Cells(ColType, 1, QStringLiteral("нет такого"));
        Open_By_Key(ColType, 1);
        QCOMPARE(Control<TEditLB>(ColType)->ItemIndex(), 0);
    }

    void keysChooseAndEnterAccepts() {
        const int before = m_doc->Get_Shleif_Type(2);
        Open_By_Key(ColType, 2);
        auto* list = Control<TEditLB>(ColType);
        // Two Down keys move from start to start + 2, which is item number start + 3.
        const int start = list->ItemIndex();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Open() == nullptr);
        QVERIFY(!Form(ColType)->isVisible());
        // Closing hands focus back to the table, and the single close runs the hook exactly once.
        QVERIFY(m_table->hasFocus());
        QCOMPARE(m_stores.size(), 1u);
        QCOMPARE(m_stores[0].Row, 2);
        QVERIFY(m_stores[0].Accepted);
        const int image = Shleif::Get_Row_By_Number(start + 3);
        QCOMPARE(m_doc->Get_Shleif_Type(2), Shleif::Get_Value(image));
        QVERIFY(m_doc->Get_Shleif_Type(2) != before);
        QCOMPARE(m_table->Cells(ColType, 2), Shleif::Get_Text(image));
    }

    // Esc still runs the hook once, with Accepted false, so the moved choice never reaches the
    // document.
    void escCancels() {
        const int before = m_doc->Get_Shleif_Type(1);
        Open_By_Key(ColType, 1);
        QTest::keyClick(Control<TEditLB>(ColType), Qt::Key_Down);
        QTest::keyClick(Control<TEditLB>(ColType), Qt::Key_Escape);
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_stores.size(), 1u);
        QVERIFY(!m_stores[0].Accepted);
        QCOMPARE(m_doc->Get_Shleif_Type(1), before);
    }

    // A double click on index 2 picks number 3 and closes the pop-up at once.
    void doubleClickOnAnItemAccepts() {
        Open_By_Key(ColType, 3);
        auto* list = Control<TEditLB>(ColType);
        const QPoint third = list->visualItemRect(list->item(2)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_stores.size(), 1u);
        QVERIFY(m_stores[0].Accepted);
        QCOMPARE(m_doc->Get_Shleif_Type(3), Shleif::Get_Value(Shleif::Get_Row_By_Number(3)));
    }

    // A pick list closed by a click elsewhere drops the choice, as a closed combo box does.
    void clickOutsideDropsAListChoice() {
        const int before = m_doc->Get_Shleif_Type(1);
        Open_By_Key(ColType, 1);
        QTest::keyClick(Control<TEditLB>(ColType), Qt::Key_Down);
        Click_Outside(ColEvents, 4); // the list of loop types is wider than its cell
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_stores.size(), 1u);
        QVERIFY(!m_stores[0].Accepted);
        QCOMPARE(m_doc->Get_Shleif_Type(1), before);
    }

    // A click elsewhere keeps a typed value, and it lands in the cell the editor was opened
    // on even when the table's current cell has moved meanwhile.
    void clickOutsideKeepsAnEditInItsOwnCell() {
        // The current cell moves to row 1 while row 3's editor is open. The store must still name
        // row 3, and row 1's cell must keep the document's delay.
        Open_By_Key(ColDelay, 3);
        auto* edit = Control<TMaskEdit>(ColDelay);
        Type_Text(edit, QStringLiteral("45"));
        m_table->Set_Current(ColDelay, 1);
        Click_Outside(ColName, 4);
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_stores.size(), 1u);
        QCOMPARE(m_stores[0].Row, 3);
        QCOMPARE(m_stores[0].Col, ColDelay);
        QVERIFY(m_stores[0].Accepted);
        QCOMPARE(m_doc->Get_Shleif_Delay(3), 45);
        QCOMPARE(m_table->Cells(ColDelay, 3), QStringLiteral("45"));
        QCOMPARE(m_table->Cells(ColDelay, 1), QString::number(m_doc->Get_Shleif_Delay(1)));
    }

    // For a masked edit, opening selects the whole text and sets Accepted at once.
    void maskedEditEnterKeepsEscDrops() {
        m_table->Set_Cells(ColName, 2, QStringLiteral("Дверь"));
        Open_By_Key(ColName, 2);
        auto* edit = Control<TMaskEdit>(ColName);
        QCOMPARE(edit->text(), QStringLiteral("Дверь"));
        QCOMPARE(edit->selectedText(), QStringLiteral("Дверь")); // typing replaces it
        QVERIFY(m_table->Accepted);
        Type_Text(edit, QStringLiteral("Окно 2-й"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The blank and the hyphen do not survive, so "Окно 2-й" ends up as "Окно2й".
        QCOMPARE(m_doc->Get_Shleif_Name(2), QStringLiteral("Окно2й"));

        Open_By_Key(ColName, 2);
        Type_Text(Control<TMaskEdit>(ColName), QStringLiteral("Зал"));
        QTest::keyClick(Control<TMaskEdit>(ColName), Qt::Key_Escape);
        QVERIFY(Open() == nullptr);
        // The second hook call is not accepted, so the document and the cell keep the first name.
        QCOMPARE(m_stores.size(), 2u);
        QVERIFY(!m_stores[1].Accepted);
        QCOMPARE(m_doc->Get_Shleif_Name(2), QStringLiteral("Окно2й"));
        QCOMPARE(m_table->Cells(ColName, 2), QStringLiteral("Окно2й"));
    }

    // Preset "123" overrides the cell's "7". Once Preset is empty again, the editor shows the cell
    // text.
    void presetTextReplacesTheCellText() {
        m_table->Set_Cells(ColDelay, 1, QStringLiteral("7"));
        m_table->Preset = QStringLiteral("123");
        Open_By_Key(ColDelay, 1);
        QCOMPARE(Control<TMaskEdit>(ColDelay)->text(), QStringLiteral("123"));
        QTest::keyClick(Control<TMaskEdit>(ColDelay), Qt::Key_Escape);
        m_table->Preset.clear();
        Open_By_Key(ColDelay, 1);
        QCOMPARE(Control<TMaskEdit>(ColDelay)->text(), QStringLiteral("7"));
    }

    void checkListStoresOnlyAChange() {
        // One control serves every row of the column, so the list is fetched once.
        auto* list = Control<TEditCLB>(ColParts);
        Open_By_Key(ColParts, 1);
        QVERIFY(m_table->Accepted);
        QCOMPARE(Checked_Text(*list), QStringLiteral("1,3"));
        // Unchanged ticks leave the close unaccepted, even though Accepted was set on opening.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Open() == nullptr);
        QVERIFY(!m_stores.back().Accepted); // opened and closed: nothing to store

        Open_By_Key(ColParts, 1);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!m_stores.back().Accepted); // toggled back: still nothing

        // Space toggles the current item; after Down that is item 1, so the cell becomes "1,2,3".
        Open_By_Key(ColParts, 1);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(m_stores.back().Accepted);
        QCOMPARE(m_table->Cells(ColParts, 1), QStringLiteral("1,2,3"));

        // On row 2 the first item is current on opening, so Space clears number 1 and leaves "3".
        // Unlike with a pick list, a click elsewhere keeps the change.
        Open_By_Key(ColParts, 2);
        QTest::keyClick(list, Qt::Key_Space);
        Click_Outside(ColType, 4);
        QVERIFY(m_stores.back().Accepted);
        QCOMPARE(m_stores.back().Row, 2);
        QCOMPARE(m_table->Cells(ColParts, 2), QStringLiteral("3"));

        // Esc drops a real change, so the cell keeps "1,3".
        Open_By_Key(ColParts, 3);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!m_stores.back().Accepted);
        QCOMPARE(m_table->Cells(ColParts, 3), QStringLiteral("1,3"));
    }

    // Every group 1 to 13 ("ВСЕ") on a model that offers no group 2: the list cannot show
    // it as the preset, and merely looking at it must not rewrite it as the groups it shows.
    void eventListLeftAloneKeepsTheDocument() {
        m_doc->Set_SMS_Events(1, Groups(1, 13));
        // The set is read back from the document, so the comparison uses the document's own form
        // of it.
        const TSet256 before = m_doc->Get_SMS_Events(1);
        auto* list = Control<TEventCLB>(ColEvents);
        Open_By_Key(ColEvents, 1);
        QVERIFY(!list->Checked(0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!m_stores.back().Accepted);
        QCOMPARE(m_doc->Get_SMS_Events(1), before);

        // Starting from an empty set, ticking item 0 and pressing Return must store only the
        // groups this model offers.
        m_doc->Set_SMS_Events(1, TSet256());
        Open_By_Key(ColEvents, 1);
        QTest::keyClick(list, Qt::Key_Space); // "ВСЕ": every group it offers
        QVERIFY(list->Checked(0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(m_stores.back().Accepted);
        TSet256 offered = Groups(1, 13);
        offered.reset(2);
        QCOMPARE(m_doc->Get_SMS_Events(1), offered);
    }

    // An empty list still calls Prepare_Editor but shows no pop-up and runs no hook. An empty
    // check list behaves the same way.
    void emptyListNeverOpens() {
        auto* list = Control<TEditLB>(ColType);
        list->clear();
        Open_By_Key(ColType, 1);
        QCOMPARE(m_table->Prepared, 1); // the hook may still fill it
        QVERIFY(Open() == nullptr);
        QVERIFY(!Form(ColType)->isVisible());
        QVERIFY(m_stores.empty());
        Control<TEditCLB>(ColParts)->clear();
        Open_By_Key(ColParts, 1);
        QVERIFY(Open() == nullptr);
    }

    // Return is refused when there is no current item and when the current item is disabled: the
    // pop-up stays open and no hook runs until Esc closes it unaccepted.
    void enterNeedsAnEnabledCurrentItem() {
        Open_By_Key(ColType, 1);
        auto* list = Control<TEditLB>(ColType);
        list->setCurrentRow(-1); // the pointer went below the last item
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Open() != nullptr);
        list->setCurrentRow(1);
        list->Set_Item_Enabled(1, false);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Open() != nullptr);
        QVERIFY(m_stores.empty());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_stores.size(), 1u);
        QVERIFY(!m_stores[0].Accepted);
    }

    // A cell written again with its own text is repainted: its row's colours may have changed.
    void rewritingACellRepaintsIt() {
        // The 50 ms wait lets pending paints pass before the region is cleared, so only paints
        // caused by the rewrite count. QTRY_VERIFY then waits for the cell's centre to be
        // repainted.
        m_table->Set_Current(ColType, 2);
        const QRect cell = m_table->visualRect(m_table->currentIndex());
        QRegion painted;
        TPaintSpy spy(m_table->viewport(), painted);
        QTest::qWait(50);
        painted = QRegion();
        m_table->Set_Cells(ColType, 2, m_table->Cells(ColType, 2));
        QTRY_VERIFY(painted.contains(cell.center()));
    }

    // A real move over index 2 makes it current. A move event at the same global position as
    // Last_Mouse_Pos counts as no move and leaves index 0 current.
    void hotTrackingFollowsARealMove() {
        Open_By_Key(ColType, 1);
        auto* list = Control<TEditLB>(ColType);
        const QPoint third = list->visualItemRect(list->item(2)).center();
        QTest::mouseMove(list->viewport(), third);
        QTRY_COMPARE(list->ItemIndex(), 2);
        list->setCurrentRow(0);
        // The same screen position again (a window appearing under a resting pointer).
        m_table->Last_Mouse_Pos = list->viewport()->mapToGlobal(third);
        QMouseEvent still(QEvent::MouseMove, QPointF(third),
                          QPointF(list->viewport()->mapToGlobal(third)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &still);
        QCOMPARE(list->ItemIndex(), 0);
    }

    // A null editor makes the cell read-only. A double click on it, or on the header, opens
    // nothing and never calls Prepare_Editor.
    void readOnlyCellsOpenNothing() {
        m_table->Set_Cell_Editor(nullptr, ColDelay, 2);
        m_table->Set_Current(ColDelay, 2);
        QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, Cell_Center(ColDelay, 2));
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_table->Prepared, 0);
        QTest::mouseDClick(m_table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                           QPoint(m_table->columnViewportPosition(0) + 5, 5));
        QVERIFY(Open() == nullptr);
        QCOMPARE(m_table->Prepared, 0);
    }

    // The table takes the place of the grid the page laid out; row 0 and column 0 are the
    // grid's header row and label column.
    void replacesItsTemplate() {
        // The 3 by 2 template with both headers becomes a table of 3 columns and 4 rows, its
        // header row and label column counted as row 0 and column 0. The table takes the
        // template's place in the layout, its parent, its place in the focus chain and its row
        // height, so the template can be deleted right away.
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* before = new QLineEdit();
        auto* templ = new QTableWidget(3, 2);
        auto* after = new QLineEdit();
        layout->addWidget(before);
        layout->addWidget(templ);
        layout->addWidget(after);
        templ->verticalHeader()->setDefaultSectionSize(19);
        QWidget::setTabOrder(before, templ);
        QWidget::setTabOrder(templ, after);
        TEditSG table(*m_doc, *templ);
        delete templ;
        QCOMPARE(layout->indexOf(&table), 1);
        QVERIFY(table.parentWidget() == &page);
        QCOMPARE(table.ColCount(), 3);
        QCOMPARE(table.RowCount(), 4);
        QCOMPARE(table.verticalHeader()->defaultSectionSize(), 19);
        QVERIFY(before->nextInFocusChain() == &table);
        // Table coordinates map to the widget's: (1, 0) is horizontal header 0, (0, 2) is vertical
        // header 1, and (2, 3) is item row 2, column 1. Column 3 lies outside the table, so
        // writing there is dropped and reading back gives empty text.
        table.Set_Cells(0, 0, QStringLiteral("№"));
        table.Set_Cells(1, 0, QStringLiteral("Тип"));
        table.Set_Cells(0, 2, QStringLiteral("2"));
        table.Set_Cells(2, 3, QStringLiteral("x"));
        table.Set_Cells(3, 1, QStringLiteral("outside"));
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Тип"));
        QCOMPARE(table.verticalHeaderItem(1)->text(), QStringLiteral("2"));
        QCOMPARE(table.item(2, 1)->text(), QStringLiteral("x"));
        QCOMPARE(table.Cells(0, 0), QStringLiteral("№"));
        QCOMPARE(table.Cells(2, 3), QStringLiteral("x"));
        QCOMPARE(table.Cells(3, 1), QString());
        QCOMPARE(table.verticalHeaderItem(0)->text(), QString()); // no numbers of Qt's own

        // With both headers hidden there are no fixed rows or columns, so (0, 0) is item (0, 0).
        auto* bare = new QTableWidget(2, 2, &page);
        bare->horizontalHeader()->hide();
        bare->verticalHeader()->hide();
        TEditSG plain(*m_doc, *bare);
        QCOMPARE(plain.FixedRows(), 0);
        QCOMPARE(plain.FixedCols(), 0);
        plain.Set_Cells(0, 0, QStringLiteral("a"));
        QCOMPARE(plain.item(0, 0)->text(), QStringLiteral("a"));
    }

    // Set_Cell_Editor and Find_Column_Editor match the exact control class, so TShleifLB's editor
    // is not found as a TEditLB.
    void cellEditorsMatchTheExactClass() {
        m_table->Set_Cell_Editor<TEditLB>(ColType, 1);
        QVERIFY(m_table->Cell_Editor(ColType, 1) == nullptr);
        m_table->Set_Cell_Editor<TShleifLB>(ColType, 1);
        QVERIFY(m_table->Cell_Editor(ColType, 1) != nullptr);
        QVERIFY(m_table->Cell_Editor(ColType, 1) ==
                m_table->Find_Column_Editor(&TShleifLB::staticMetaObject, ColType));

        // Two editors sharing one list on a column are each found only by their own class, and a
        // third class finds neither.
        TEditorList* choices = m_table->Add_Column_List(ColParts);
        TPopupForm* checks = m_table->Add_CheckList_Editor(choices, ColParts);
        TPopupForm* single = m_table->Add_List_Editor(choices, ColParts);
        QVERIFY(m_table->Find_Column_Editor(&TEditLB::staticMetaObject, ColParts) == single);
        QVERIFY(m_table->Find_Column_Editor(&TEditCLB::staticMetaObject, ColParts) == checks);
        QVERIFY(m_table->Find_Column_Editor(&TKeyCLB::staticMetaObject, ColParts) == nullptr);
        m_table->Set_Cell_Editor<TEditLB>(ColParts, 1);
        m_table->Set_Cell_Editor<TEditCLB>(ColParts, 2);
        QVERIFY(m_table->Cell_Editor(ColParts, 1) == single);
        QVERIFY(m_table->Cell_Editor(ColParts, 2) == checks);
        // Without a list, a form on a column 0 is kept but answers for no column.
        QVERIFY(m_table->Add_Digit_Editor(nullptr, 0, 3) != nullptr);
        QVERIFY(m_table->Find_Column_Editor(&TEditDigit::staticMetaObject, 0) == nullptr);
    }

    // With three items the list opens at the cell's top-left, 3 × 21 + 4 = 67 pixels high.
    void listGeometry() {
        auto* list = Control<TEditLB>(ColType);
        while (list->count() > 3)
            delete list->takeItem(list->count() - 1);
        Open_By_Key(ColType, 1);
        const QRect cell = m_table->Cell_Rect(ColType, 1);
        const QPoint cellTop = m_table->viewport()->mapToGlobal(cell.topLeft());
        // The cell is one pixel shorter than the row; that pixel is the grid line.
        QCOMPARE(cell.height() + 1, RowHeight);
        QCOMPARE(Open()->geometry().topLeft(), cellTop);
        QCOMPARE(Open()->height(), 3 * RowHeight + 4);
        // At least as wide as the cell, and wide enough for every name.
        QVERIFY(Open()->width() >= cell.width());
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->Item_Width(i) <= list->viewport()->width());
        QTest::keyClick(list, Qt::Key_Escape);

        // Near the bottom of the work area it opens upwards, ending with the cell.
        const QRect work = m_window->screen()->availableGeometry();
        const auto lastBottom = [this] {
            const QRect last = m_table->Cell_Rect(ColType, Rows);
            return m_table->viewport()->mapToGlobal(last.topLeft()).y() + last.height();
        };
        // Moves the window so the last row ends 20 pixels above the bottom of the work area. The
        // list has no room below, so it must end where the cell ends.
        m_window->move(m_window->x(), m_window->y() + work.bottom() - 20 - lastBottom());
        QTRY_COMPARE(lastBottom(), work.bottom() - 20);
        Open_By_Key(ColType, Rows);
        QCOMPARE(Open()->geometry().top() + Open()->geometry().height(), lastBottom());
        QTest::keyClick(list, Qt::Key_Escape);

        // A long list is cut to half the screen, to whole items, and scrolls beside them.
        for (int i = 0; i < 100; ++i)
            list->addItem(QStringLiteral("x"));
        m_window->move(0, 0);
        Open_By_Key(ColType, 1);
        // With 103 items on a 1080-pixel screen, half is 540. The list can hold 25 whole items, 25
        // × 21 + 4 = 529 pixels, which is within 540 and above 519.
        const int half = m_window->screen()->geometry().height() / 2;
        QVERIFY(Open()->height() <= half && Open()->height() > half - RowHeight);
        QCOMPARE((Open()->height() - 4) % RowHeight, 0);
        QVERIFY(list->verticalScrollBar()->isVisible());
        const int names = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->Item_Width(i) <= names);
    }

    // A cell near the right or bottom edge of the screen opens its list inside the screen,
    // and the item hint turns to the list's other side when the right has no room.
    void popupsStayOnTheScreen_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("right edge") << true << false;
        QTest::newRow("bottom edge") << false << true;
        QTest::newRow("corner") << true << true;
    }

    void popupsStayOnTheScreen() {
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        const QRect work = m_window->screen()->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        // The window is moved flush against the chosen edges of the work area, and each of the
        // three list columns is then opened on the row nearest that edge.
        m_window->move(right ? work.right() - frame.width() + 1 : work.left(),
                       bottom ? work.bottom() - frame.height() + 1 : work.top());
        QTRY_VERIFY(work.contains(m_window->frameGeometry()));
        for (const int col : {ColType, ColParts, ColEvents}) {
            Open_By_Key(col, bottom ? Rows : 1);
            QVERIFY(Open() != nullptr);
            QVERIFY2(work.contains(Open()->geometry()), qPrintable(QString::number(col)));
            if (QWidget* hint = Item_Hint_Window()) {
                QVERIFY(work.contains(hint->geometry()));
                // The hint may overlap at most the rightmost 30 pixels of the pop-up.
                QVERIFY(!hint->geometry().intersects(Open()->geometry().adjusted(0, 0, -30, 0)));
            }
            QTest::keyClick(Open()->Editor(), Qt::Key_Escape);
        }
    }

    // The corner above the row labels shows its header text like every header cell.
    void cornerShowsItsText() {
        const auto* corner = m_table->findChild<QAbstractButton*>();
        QVERIFY(corner != nullptr && corner->isVisible());
        m_table->Set_Cells(0, 0, QString());
        // With empty text the corner paints no dark pixels. With "№" it paints some, and all of
        // them stay inside the button's outermost columns.
        QVERIFY(Ink(m_table->grab(corner->geometry()).toImage()).isEmpty());
        m_table->Set_Cells(0, 0, QStringLiteral("№"));
        QCOMPARE(m_table->Cells(0, 0), QStringLiteral("№"));
        const QRect ink = Ink(m_table->grab(corner->geometry()).toImage());
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.left() > 0 && ink.right() < corner->width() - 1);
    }

    // An editor shows its text where the cell showed it: centred, or half an "8" in from
    // the left in the table's left-aligned column; cells and row labels share the middle.
    void editorTextWhereTheCellShowedIt_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::newRow("centred") << ColDelay << QStringLiteral("90");
        QTest::newRow("left") << ColName << QStringLiteral("Склад");
    }

    void editorTextWhereTheCellShowedIt() {
        QFETCH(int, col);
        QFETCH(QString, text);
        m_table->Set_Cells(col, 2, text);
        const QRect cell = m_table->Cell_Rect(col, 2);
        const QRect cellInk = Ink(m_table->viewport()->grab(cell).toImage())
                                  .translated(m_table->viewport()->mapToGlobal(cell.topLeft()));
        QVERIFY(!cellInk.isEmpty());
        const QRect label = QRect(0, m_table->rowViewportPosition(1),
                                  m_table->verticalHeader()->width(), m_table->rowHeight(1));
        const QRect labelInk =
            Ink(m_table->verticalHeader()->grab(label).toImage())
                .translated(m_table->verticalHeader()->mapToGlobal(label.topLeft()));
        // The ink of the cell and of its row label must share a vertical centre to within one
        // pixel.
        QVERIFY(qAbs(labelInk.center().y() - cellInk.center().y()) <= 1);

        Open_By_Key(col, 2);
        auto* edit = qobject_cast<TMaskEdit*>(Open()->Editor());
        QVERIFY(edit != nullptr);
        // Deselecting and making the edit read-only keep the selection and the caret out of the
        // grab, so only the text counts as ink.
        edit->deselect();
        edit->setReadOnly(true); // no caret in the picture
        const QRect editInk =
            Ink(Open()->grab().toImage()).translated(Open()->geometry().topLeft());
        edit->setReadOnly(false);
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(qAbs(editInk.center().y() - cellInk.center().y()) <= 1);
        // The name column is left-aligned, so left edges are compared there; other columns compare
        // horizontal centres.
        if (col == ColName)
            QVERIFY(qAbs(editInk.left() - cellInk.left()) <= 1);
        else
            QVERIFY(qAbs(editInk.center().x() - cellInk.center().x()) <= 1);
    }

    // A check list's hint starts at or to the right of the list's left edge, and Esc removes it
    // along with the pop-up.
    void itemHintBesideTheFocusedItem() {
        Open_By_Key(ColParts, 1);
        QWidget* hint = Item_Hint_Window();
        QVERIFY(hint != nullptr);
        auto* list = Control<TEditCLB>(ColParts);
        QVERIFY(hint->geometry().left() >= list->mapToGlobal(QPoint(0, 0)).x());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(Item_Hint_Window() == nullptr);
    }

    // Closing the table while a pop-up is open runs no page hook.
    void destroyingWithAnOpenPopup() {
        Open_By_Key(ColDelay, 1);
        QVERIFY(Open() != nullptr);
        QPointer<TPopupForm> form = Open();
        // Deleting the table destroys its open pop-up too, as the QPointer shows, and no hook
        // runs. m_table is cleared so the window's teardown in cleanup does not reach the table
        // again.
        delete m_table;
        m_table = nullptr;
        QVERIFY(form.isNull());
        QVERIFY(m_stores.empty());
    }

    // Not a check: set VELMORA_GRAB_DIR to look at an open pop-up over its table.
    void grab() {
        const QString dir = qEnvironmentVariable("VELMORA_GRAB_DIR");
        // Skipped unless the environment variable names a folder; otherwise four pictures are
        // written there.
        if (dir.isEmpty()) QSKIP("VELMORA_GRAB_DIR not set");
        Save_Grab(ColType, 2, dir + u"/popup_list.png");
        Save_Grab(ColParts, 2, dir + u"/popup_checklist.png");
        Save_Grab(ColEvents, 2, dir + u"/popup_events.png");
        Save_Grab(ColName, 2, dir + u"/popup_edit.png");
    }

private:
    static QWidget* Item_Hint_Window();
    // The pop-up and the hint are separate windows that the window's grab leaves out. Each is
    // painted over the grab at its global position minus the window's global origin.
    void Save_Grab(int col, int row, const QString& path) {
        Open_By_Key(col, row);
        QVERIFY(Open() != nullptr);
        QPixmap shot = m_window->grab();
        QPainter painter(&shot);
        const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
        painter.drawPixmap(Open()->geometry().topLeft() - origin, Open()->grab());
        if (QWidget* hint = Item_Hint_Window())
            painter.drawPixmap(hint->geometry().topLeft() - origin, hint->grab());
        painter.end();
        QVERIFY(shot.save(path));
        QTest::keyClick(Open()->Editor(), Qt::Key_Escape);
    }
};

QWidget* TstEditSG::Item_Hint_Window() {
    return Item_Hint::Visible_Window();
}

QTEST_MAIN(TstEditSG)
#include "tst_editsg.moc"
