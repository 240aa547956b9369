#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "editlb.h"
#include "editsg.h"
#include "formerror.h"
#include "maskededits.h"
#include "modal.h"
#include "page_shleifs.h"
#include "paramschema.h"
#include "shleif.h"
#include "shleifsg.h"
#include "updown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int ColType = 1;
constexpr int ColDelay = 2;
constexpr int ColName = 3;
constexpr int ColPart = 4;

qint32 Type(int imageRow) {
    return Shleif::Get_Value(imageRow);
}

// Types each character as a key press carrying it (QTest::keyClicks takes Latin-1 only).
void Type_Text(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// An expander slot with its loop count and first loop.
void Slot(T_ComDevice_Config& doc, int slot, qint32 type, qint32 count, qint32 start) {
    doc.Entries(37).at(static_cast<std::size_t>(slot - 1)).Value1 = type;
    T_ComDevice& loops = doc.Entries(38).at(static_cast<std::size_t>(slot - 1));
    loops.Value1 = count;
    loops.Value2 = start;
}

} // namespace

class TestPageShleifs final : public QObject {
    Q_OBJECT

    quint8 m_savedDevice = 0;
    std::unique_ptr<T_ComDevice_Config> m_doc;
    std::unique_ptr<QWidget> m_window;
    TPageShleifs* m_page = nullptr;

    // The page over a fresh document of the model, built, drawn and on screen.
    void Build(quint8 device, const std::function<void(T_ComDevice_Config&)>& fill = {}) {
        u_DevCommand_Base::Set_Current_Device(device);
        m_doc = std::make_unique<T_ComDevice_Config>(device);
        if (fill) fill(*m_doc);
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_page = new TPageShleifs(*m_doc, m_window.get());
        layout->addWidget(m_page);
        m_window->resize(1000, 640);
        m_page->Create_();
        m_page->Redraw_();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    TShleifSG* Grid() const { return m_page->SG_Shleifs(); }
    template <class E> E* Editor(int col, int row) const {
        TPopupForm* form = Grid()->Cell_Editor(col, row);
        return form ? qobject_cast<E*>(form->Editor()) : nullptr;
    }

    // Opens the editor of a cell as the user does: the cell made current, then Enter.
    void Open(int col, int row) {
        Grid()->setFocus();
        Grid()->Set_Current(col, row);
        QTest::keyClick(Grid(), Qt::Key_Return);
        QVERIFY(Grid()->Open_Editor() != nullptr);
    }

    // Chooses the item with that text in an open list and presses Enter.
    void Choose(int col, int row, const QString& text) {
        Open(col, row);
        auto* list = Editor<TEditLB>(col, row);
        QVERIFY(list != nullptr);
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Grid()->Open_Editor() == nullptr);
    }

    void Edit_Text(int col, int row, const QString& text, Qt::Key close = Qt::Key_Return) {
        Open(col, row);
        auto* edit = Editor<TMaskEdit>(col, row);
        QVERIFY(edit != nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        Type_Text(edit, text);
        QTest::keyClick(edit, close);
        QVERIFY(Grid()->Open_Editor() == nullptr);
    }

    void Grab(const QString& name) {
        const QPixmap shot = m_page->grab();
        QVERIFY(!shot.isNull());
        const QString dir = qEnvironmentVariable("VELMORA_GRAB_DIR");
        if (!dir.isEmpty()) QVERIFY(shot.save(QDir(dir).filePath(name)));
    }

private Q_SLOTS:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        m_savedDevice = u_DevCommand_Base::Get_Current_Device();
    }
    void cleanupTestCase() { u_DevCommand_Base::Set_Current_Device(m_savedDevice); }
    void cleanup() {
        m_window.reset();
        m_doc.reset();
    }

    void fourLoopModel() {
        Build(5, [](T_ComDevice_Config& doc) {
            doc.Set_Shleif_Type(2, Type(2));
            doc.Set_Shleif_Name(1, QStringLiteral("Дверь"));
        });
        QCOMPARE(Grid()->RowCount(), 5);
        QCOMPARE(Grid()->objectName(), QStringLiteral("SG_Shleifs"));
        QCOMPARE(Grid()->Cells(ColType, 0), QStringLiteral("Тип шлейфа"));
        QCOMPARE(Grid()->Cells(ColDelay, 0), QStringLiteral("Задержка(сек.)"));
        QCOMPARE(Grid()->Cells(ColPart, 0), QStringLiteral("Раздел"));
        QCOMPARE(Grid()->Cells(0, 4), QStringLiteral("4"));
        QCOMPARE(Grid()->Cells(ColName, 1), QStringLiteral("Дверь"));
        QVERIFY(!m_page->cb_Shleifs_Empty->isVisible());
        QVERIFY(m_page->pnl_Shleif_Param->isVisible());
        QCOMPARE(m_page->E_Shleif_ExitDelay->text(),
                 QString::number(m_doc->Get_Shleif_ExitDelay()));

        // A guard loop becomes a delayed one: the delay takes the default, the partition 1.
        QVERIFY(Editor<TEditDigit>(ColDelay, 2) == nullptr);
        Choose(ColType, 2, Shleif::Get_Text(1));
        QCOMPARE(m_doc->Get_Shleif_Type(2), Type(1));
        QCOMPARE(m_doc->Get_Shleif_Delay(2), 90);
        QCOMPARE(Grid()->Cells(ColType, 2), Shleif::Get_Text(1));
        QCOMPARE(Grid()->Cells(ColDelay, 2), QStringLiteral("90"));
        QVERIFY(Editor<TEditDigit>(ColDelay, 2) != nullptr);
        QCOMPARE(Grid()->Cells(ColPart, 2), QString::number(m_doc->Get_Shleif_Part(2)));
        QVERIFY(m_doc->Get_Shleif_Part(2) >= 1);
        QCOMPARE(Grid()->Cell_Look(ColName, 2, false).Back, TColor{0xFFAAAA});

        // And a patrol loop has neither delay nor partition.
        Choose(ColType, 2, Shleif::Get_Text(13));
        QCOMPARE(m_doc->Get_Shleif_Delay(2), 0);
        QCOMPARE(m_doc->Get_Shleif_Part(2), 0);
        QCOMPARE(Grid()->Cells(ColDelay, 2), QString());
        QCOMPARE(Grid()->Cells(ColPart, 2), QString());
        QVERIFY(Grid()->Cell_Editor(ColPart, 2) == nullptr);
        Grab(QStringLiteral("loops_4.png"));
    }

    void sixteenLoopModel() {
        Build(7, [](T_ComDevice_Config& doc) { doc.Set_Shleif_Type(12, Type(15)); });
        QCOMPARE(Grid()->RowCount(), 17);
        QCOMPARE(Grid()->Cells(ColDelay, 12), QString::number(m_doc->Get_Shleif_Delay(12)));

        Edit_Text(ColDelay, 12, QStringLiteral("45"));
        QCOMPARE(m_doc->Get_Shleif_Delay(12), 45);
        QCOMPARE(Grid()->Cells(ColDelay, 12), QStringLiteral("45"));
        Edit_Text(ColDelay, 12, QString());
        QCOMPARE(m_doc->Get_Shleif_Delay(12), 0);

        Edit_Text(ColName, 16, QStringLiteral("Склад_2"));
        QCOMPARE(m_doc->Get_Shleif_Name(16), QStringLiteral("Склад_2"));
        QCOMPARE(Grid()->Cells(ColName, 16), QStringLiteral("Склад_2"));

        Choose(ColPart, 12, QStringLiteral("16"));
        QCOMPARE(m_doc->Get_Shleif_Part(12), 16);
        QCOMPARE(Grid()->Cells(ColPart, 12), QStringLiteral("16"));
        Grab(QStringLiteral("loops_16.png"));
    }

    void escapeLeavesTheDocumentAlone() {
        Build(7);
        const QString before = m_doc->Get_Shleif_Name(3);
        Edit_Text(ColName, 3, QStringLiteral("Новое"), Qt::Key_Escape);
        QCOMPARE(m_doc->Get_Shleif_Name(3), before);
        QCOMPARE(Grid()->Cells(ColName, 3), before);
        const qint32 type = m_doc->Get_Shleif_Type(3);
        Open(ColType, 3);
        QTest::keyClick(Editor<TEditLB>(ColType, 3), Qt::Key_Down);
        QTest::keyClick(Editor<TEditLB>(ColType, 3), Qt::Key_Escape);
        QCOMPARE(m_doc->Get_Shleif_Type(3), type);
    }

    // The table's current cell may move before the editor closes; the value still goes to
    // the loop the editor was opened on.
    void storesIntoTheRowTheEditorWasOpenedOn() {
        Build(7);
        Open(ColName, 2);
        auto* edit = Editor<TMaskEdit>(ColName, 2);
        edit->setText(QStringLiteral("Окно"));
        Grid()->Set_Current(ColName, 5);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_doc->Get_Shleif_Name(2), QStringLiteral("Окно"));
        QCOMPARE(m_doc->Get_Shleif_Name(5), QString());
        QCOMPARE(Grid()->Cells(ColName, 2), QStringLiteral("Окно"));
    }

    // 8 board loops; slot 2 (a 4-loop expander) takes loops 17..20.
    void expanderModel() {
        Build(9, [](T_ComDevice_Config& doc) {
            Slot(doc, 2, 1, 4, 17);
            doc.Set_Shleif_Type(9, Type(1));
        });
        QVERIFY(m_page->cb_Shleifs_Empty->isVisible());
        QVERIFY(m_page->cb_Shleifs_Empty->isChecked());
        QVERIFY(!m_page->pnl_Shleif_Param->isVisible()); // one exit delay per partition
        QCOMPARE(Grid()->Cells(ColDelay, 0), QStringLiteral("Зад(сек)"));
        QCOMPARE(Grid()->Cells(ColPart, 0), QStringLiteral("Разд"));
        QCOMPARE(Grid()->RowCount(), 13);
        QCOMPARE(Grid()->Cells(0, 8), QStringLiteral("8"));
        QCOMPARE(Grid()->Cells(0, 9), QStringLiteral("17(2-1)"));
        QCOMPARE(Grid()->Cells(0, 12), QStringLiteral("20(2-4)"));

        // Row 9 shows loop 17: the edit lands on loop 17, not on loop 9.
        const qint32 loop9 = m_doc->Get_Shleif_Type(9);
        Choose(ColType, 9, Shleif::Get_Text(8));
        QCOMPARE(m_doc->Get_Shleif_Type(17), Type(8));
        QCOMPARE(m_doc->Get_Shleif_Type(9), loop9);
        QCOMPARE(Grid()->Cell_Look(ColName, 9, false).Back, TColor{0xAAAAFF});
        Grab(QStringLiteral("loops_expanders.png"));

        // Unticked: every loop number, unbound ones marked; loop 9's type shows no colour.
        m_page->cb_Shleifs_Empty->click();
        QVERIFY(!m_page->Hide_Unbound());
        QCOMPARE(Grid()->RowCount(), 65);
        QCOMPARE(Grid()->Cells(0, 9), QStringLiteral("9(---)"));
        QCOMPARE(Grid()->Cells(0, 17), QStringLiteral("17(2-1)"));
        QCOMPARE(Grid()->Cell_Look(ColName, 9, false).Back, clWindow);
        QCOMPARE(Grid()->Cell_Look(ColName, 17, false).Back, TColor{0xAAAAFF});
        Edit_Text(ColName, 9, QStringLiteral("Девять"));
        QCOMPARE(m_doc->Get_Shleif_Name(9), QStringLiteral("Девять"));
        Grab(QStringLiteral("loops_expanders_all.png"));
    }

    void fixReachesAHiddenRow() {
        Build(9, [](T_ComDevice_Config& doc) { Slot(doc, 2, 1, 4, 17); });
        QCOMPARE(m_page->Shleif_Row(18), 10);
        QCOMPARE(m_page->Shleif_Row(30), 0);
        QVERIFY(m_page->Select_Shleif(18, ColDelay));
        QVERIFY(m_page->Hide_Unbound());
        QCOMPARE(Grid()->Row(), 10);
        QCOMPARE(Grid()->Col(), ColDelay);
        // Loop 30 is hidden: the switch goes off and the table is redrawn first.
        QVERIFY(m_page->Select_Shleif(30, ColType));
        QVERIFY(!m_page->Hide_Unbound());
        QVERIFY(!m_page->cb_Shleifs_Empty->isChecked());
        QCOMPARE(Grid()->RowCount(), 65);
        QCOMPARE(Grid()->Row(), 30);
        QCOMPARE(Grid()->Cells(0, 30), QStringLiteral("30(---)"));
        QVERIFY(!m_page->Select_Shleif(65, ColType));
    }

    void rebuildForAnotherModel() {
        Build(5);
        u_DevCommand_Base::Set_Current_Device(9);
        m_doc->Set_Device(9);
        m_page->Create_();
        m_page->Redraw_();
        QCOMPARE(Grid()->RowCount(), 9);
        QCOMPARE(Grid()->Cells(ColDelay, 0), QStringLiteral("Зад(сек)"));
        QCOMPARE(m_window->findChildren<QTableWidget*>().size(), 1);
        Choose(ColType, 3, Shleif::Get_Text(2));
        QCOMPARE(m_doc->Get_Shleif_Type(3), Type(2));
    }

    // The model changes while the table holds the focus: the old table goes without the
    // focus left on it, its name finds the new one, and the new one takes edits.
    void rebuildWithTheFocusInTheTable() {
        Build(5);
        Grid()->setFocus();
        QTRY_VERIFY(Grid()->hasFocus());
        const QPointer<QTableWidget> old = Grid();
        u_DevCommand_Base::Set_Current_Device(9);
        m_doc->Set_Device(9);
        m_page->Create_();
        m_page->Redraw_();
        QVERIFY(old.isNull());
        QCOMPARE(m_window->findChild<QTableWidget*>(QStringLiteral("SG_Shleifs")), Grid());
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == nullptr || focus == m_window.get() || m_window->isAncestorOf(focus));
        Choose(ColType, 3, Shleif::Get_Text(2));
        QCOMPARE(m_doc->Get_Shleif_Type(3), Type(2));
    }

    void modelWithoutPartitionsPerLoop() {
        Build(2);
        QVERIFY(Grid()->isColumnHidden(ColPart - Grid()->FixedCols()));
        QVERIFY(Grid()->Cell_Editor(ColPart, 1) == nullptr);
        Choose(ColType, 1, Shleif::Get_Text(1));
        QCOMPARE(m_doc->Get_Shleif_Type(1), Type(1));
    }

    void smallTransmitterOffersTypesByRow() {
        Build(26);
        QCOMPARE(Grid()->RowCount(), 5);
        Choose(ColType, 4, Shleif::Get_Text(13));
        QCOMPARE(m_doc->Get_Shleif_Type(4), Type(13));
        QCOMPARE(Grid()->Cells(ColDelay, 4), QString());
        // Row 3 shows patrol but refuses it: Enter is dropped, the list stays open.
        Open(ColType, 3);
        auto* list = Editor<TEditLB>(ColType, 3);
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Grid()->Open_Editor() != nullptr);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(m_doc->Get_Shleif_Type(3) != Type(13));
    }

    void typeTheModelLacksIsResetWithAMessage() {
        QStringList shown;
        bool offeredDefault = false;
        Modal::THookScope hook([&shown, &offeredDefault](QDialog& dialog) {
            auto& form = static_cast<TFormErrorMessage&>(dialog);
            shown << form.ST_Message->text() + u'|' + form.ST_Recomendation->text();
            offeredDefault |= form.B_Default->isVisibleTo(&form);
            return Modal::mrFix;
        });
        Build(14, [](T_ComDevice_Config& doc) { doc.Set_Shleif_Type(3, Type(8)); });
        QCOMPARE(shown, QStringList{QStringLiteral(
                            "Недопустимый тип шлейфа №3|Тип шлейфа №3 установлен как "
                            "\"НЕИСПОЛЬЗУЕМЫЙ\"")});
        QVERIFY(!offeredDefault);
        QCOMPARE(m_doc->Get_Shleif_Type(3), Type(7));
        QCOMPARE(Grid()->Cells(ColType, 3), Shleif::Get_Text(7));
    }

    // Widening the window widens the type column alone.
    void onlyTheTypeColumnFollowsTheWidth() {
        Build(7);
        const auto width = [this](int col) {
            return Grid()->columnWidth(col - Grid()->FixedCols());
        };
        const int type = width(ColType);
        const int name = width(ColName);
        const int part = width(ColPart);
        m_window->resize(m_window->width() + 150, m_window->height());
        QTRY_COMPARE(width(ColType), type + 150);
        QCOMPARE(width(ColName), name);
        QCOMPARE(width(ColPart), part);
    }

    void plainFields() {
        Build(7, [](T_ComDevice_Config& doc) {
            doc.Set_Shleif_ExitDelay(120);
            doc.Set_Shleif_EnterEnable(true);
            doc.Set_Shleif_AlarmRepeat(3);
        });
        QCOMPARE(m_page->E_Shleif_ExitDelay->text(), QStringLiteral("120"));
        QCOMPARE(m_page->UD_Shleif_ExitDelay->Max(), 180);
        QVERIFY(m_page->CB_Shleif_EnterEnable->isChecked());
        QCOMPARE(m_page->CB_Shleif_AlarmRepeat->currentIndex(), 3);
        QCOMPARE(m_page->CB_Shleif_AlarmRepeat->count(), 10);

        m_page->E_Shleif_ExitDelay->setText(QString());
        m_page->CB_Shleif_EnterEnable->setChecked(false);
        m_page->CB_Shleif_AlarmRepeat->setCurrentIndex(9);
        QCOMPARE(m_doc->Get_Shleif_ExitDelay(), 120); // nothing is written before the unload
        m_page->UnLoad_();
        QCOMPARE(m_doc->Get_Shleif_ExitDelay(), 0);
        QVERIFY(!m_doc->Get_Shleif_EnterEnable());
        QCOMPARE(m_doc->Get_Shleif_AlarmRepeat(), 9);

        // A fixing mode beyond the list shows as the first item.
        m_doc->Set_Shleif_AlarmRepeat(12);
        m_page->Redraw_();
        QCOMPARE(m_page->CB_Shleif_AlarmRepeat->currentIndex(), 0);
    }
};

QTEST_MAIN(TestPageShleifs)
#include "tst_page_shleifs.moc"
