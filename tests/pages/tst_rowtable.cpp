#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "page.h"
#include "pagedriver.h"
#include "rowtable.h"
#include "testlit.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <functional>
#include <memory>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;
using namespace RowTable;

namespace {

namespace P = ParamId;

bool Always() {
    return true;
}

// One row of each kind, over values of model 14: a numbered number with its limits, a
// numbered text, a tick, a bit of a mask, an item counted from 1, a track bar; and the WiFi
// name, which model 14 lacks, drawn there all the same.
constexpr auto Kinds = std::to_array<TRow>({
    {.Stem = "Common_BalanceVal2",
     .Look = {.Caption = u"Порог ", .Unit = u" ед.", .Max_Length = 5, .UpDown = true},
     .Param = P::BalanceVal,
     .Get = Get<&Doc::Get_BalanceVal>,
     .Set = Set<&Doc::Set_BalanceVal>,
     .Limit = &Doc::Get_BalanceVal_Limit,
     .N = 2},
    {.Stem = "Common_PhoneNumber2",
     .Look = {.Caption = u"Номер ", .Input = TestLit::TInputClass::PhoneNumber, .Max_Length = 16},
     .Param = P::PhoneNumber,
     .Get_Text = Get_Text<&Doc::Get_PhoneNumber>,
     .Set_Text = Set_Text<&Doc::Set_PhoneNumber>,
     .N = 2},
    {.Stem = "Mode_LogEnable",
     .Look = {.Kind = TKind::Check, .Caption = u"LOG"},
     .Param = P::LogEnable,
     .Get = Get<&Doc::Get_Mode_LogEnable>,
     .Set = Set<&Doc::Set_Mode_LogEnable>},
    {.Stem = "Common_ChanalControl_List_WiFi",
     .Look = {.Kind = TKind::Check, .Caption = u"WiFi"},
     .Param = P::ChanalControl,
     .Get = Get<&Doc::Get_ChanalControl_List>,
     .Set = Set<&Doc::Set_ChanalControl_List>,
     .N = 1},
    {.Stem = "Mode_SIM_Master",
     .Look = {.Kind = TKind::Combo, .Caption = u"SIM", .Items = {u"1", u"2"}},
     .Param = P::SIM_Master,
     .Get = Get<&Doc::Get_SIM_Master>,
     .Set = Set<&Doc::Set_SIM_Master>,
     .First = 1},
    {.Stem = "Mode_Accel",
     .Look = {.Kind = TKind::Track, .Caption = u"Датчик", .Max = 5},
     .Param = P::Accel,
     .Get = Get<&Doc::Get_Mode_Accel>,
     .Set = Set<&Doc::Set_Mode_Accel>},
    {.Stem = "LAN_WiFi_Name",
     .Look = {.Caption = u"SSID", .Max_Length = 32},
     .Param = P::WiFi_Name,
     .Drawn = Always,
     .Get_Text = Get_Text<&Doc::Get_LAN_WiFi_Name>,
     .Set_Text = Set_Text<&Doc::Set_LAN_WiFi_Name>},
});

// A page of one group made from Rows, bound by walking them.
class TRowPage final : public T_Page {
public:
    TRowPage(T_ComDevice_Config& doc, std::span<const TRow> Rows)
        : T_Page(doc, TFocusTracker::TSlot::None), Group(new QGroupBox(u"Группа"_s, this)),
          Table(Group, Rows) {
        resize(600, 400);
        Group->resize(580, 300);
    }
    void Create_() override {
        Fields().Clear();
        Bind_Rows(Table, Group_Shown);
    }

    QGroupBox* const Group;
    TRowTable Table;
    bool Group_Shown = true;
};

std::size_t Index(std::string_view stem) {
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        if (stem == Kinds[i].Stem) return i;
    return Kinds.size();
}

QStringList Bound_Names(const T_Page& page) {
    QStringList names;
    for (const TBoundRow& row : page.Bound_Rows())
        names << row.Controls.value(0)->objectName();
    return names;
}

} // namespace

// A group's table makes its rows, binds each by its kind and lays them out: what the user
// types reaches the document as the row says, at the item and with the type its setter takes.
class TstRowTable final : public QObject {
    Q_OBJECT

    std::unique_ptr<T_ComDevice_Config> m_doc;
    std::unique_ptr<TRowPage> m_page;

private Q_SLOTS:
    void init() {
        Set_Current_Device(14);
        m_doc = std::make_unique<T_ComDevice_Config>(14);
        m_page = std::make_unique<TRowPage>(*m_doc, Kinds);
        m_page->Create_();
    }
    void cleanup() {
        m_page.reset();
        m_doc.reset();
    }

    void eachKindDrawsAndStores_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("shown");  // what the control shows of the document's value
        QTest::addColumn<QString>("typed");  // what the user gives it
        QTest::addColumn<QString>("stored"); // what the document then holds
        QTest::newRow("number, item 2")
            << u"Common_BalanceVal2"_s << u"77"_s << u"250"_s << u"250"_s;
        QTest::newRow("text, item 2")
            << u"Common_PhoneNumber2"_s << u"+7912"_s << u"+7913"_s << u"+7913"_s;
        QTest::newRow("tick") << u"Mode_LogEnable"_s << u"1"_s << u"0"_s << u"0"_s;
        QTest::newRow("bit 1 of a mask")
            << u"Common_ChanalControl_List_WiFi"_s << u"1"_s << u"0"_s << u"0"_s;
        QTest::newRow("item counted from 1") << u"Mode_SIM_Master"_s << u"1"_s << u"0"_s << u"1"_s;
        QTest::newRow("track") << u"Mode_Accel"_s << u"4"_s << u"2"_s << u"2"_s;
    }
    // Each row shows the document's value and stores what the user gives it, nothing else.
    void eachKindDrawsAndStores() {
        QFETCH(QString, stem);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        T_ComDevice_Config& doc = *m_doc;
        doc.Set_BalanceVal(2, 77);
        doc.Set_PhoneNumber(2, u"+7912"_s);
        doc.Set_Mode_LogEnable(true);
        doc.Set_ChanalControl_List(1, true);
        doc.Set_SIM_Master(2);
        doc.Set_Mode_Accel(4);
        m_page->Redraw_();
        QWidget* control = m_page->Table.Widgets(Index(stem.toStdString())).Edit;
        QVERIFY(control != nullptr);
        const auto value = [&doc, &stem] {
            const QHash<QString, std::function<QString()>> values = {
                {u"Common_BalanceVal2"_s,
                 [&doc] { return QString::number(doc.Get_BalanceVal(2)); }},
                {u"Common_PhoneNumber2"_s, [&doc] { return doc.Get_PhoneNumber(2); }},
                {u"Mode_LogEnable"_s,
                 [&doc] { return QString::number(int(doc.Get_Mode_LogEnable())); }},
                {u"Common_ChanalControl_List_WiFi"_s,
                 [&doc] { return QString::number(int(doc.Get_ChanalControl_List(1))); }},
                {u"Mode_SIM_Master"_s, [&doc] { return QString::number(doc.Get_SIM_Master()); }},
                {u"Mode_Accel"_s, [&doc] { return QString::number(doc.Get_Mode_Accel()); }},
            };
            return values.value(stem)();
        };
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), shown);
            Retype(edit, typed);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QCOMPARE(QString::number(int(box->isChecked())), shown);
            box->setChecked(typed == u"1"_s);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(QString::number(combo->currentIndex()), shown);
            combo->setCurrentIndex(typed.toInt());
        } else if (auto* track = qobject_cast<QSlider*>(control)) {
            QCOMPARE(QString::number(track->value()), shown);
            track->setValue(typed.toInt());
        }
        m_page->UnLoad_();
        QCOMPARE(value(), stored);
    }

    // The number row's up-down takes the model's range, and its edit the digits of its maximum.
    void numberFollowsTheLimits() {
        m_page->Redraw_();
        const TEditRow row = m_page->Table.Row<QLineEdit>(Index("Common_BalanceVal2"));
        QCOMPARE(row.UpDown->Max(), m_doc->Get_BalanceVal_Limit(2));
        QCOMPARE(TestLit::Max_Length(row.Edit), Digit_Count(m_doc->Get_BalanceVal_Limit(2)));
    }

    // A row the model shows is a row of the page, with its parameter, controls, labels and
    // frame; a row drawn where the model lacks its parameter is drawn but no row of the page;
    // a group not shown has no rows of the page, though its rows are drawn.
    void shownDrawnAndReported() {
        QStringList expected;
        for (const TRow& row : Kinds)
            if (row.Param != P::WiFi_Name) expected << u"E_"_s + QLatin1StringView(row.Stem);
        QStringList names = Bound_Names(*m_page);
        QCOMPARE(names.size(), expected.size());
        QVERIFY(!names.contains(u"E_LAN_WiFi_Name"_s));
        const TBoundRow threshold = m_page->Bound_Rows().first();
        const TEditRow row = m_page->Table.Row<QLineEdit>(Index("Common_BalanceVal2"));
        QCOMPARE(threshold.Param, P::BalanceVal);
        QCOMPARE(threshold.Controls, (QList<QWidget*>{row.Edit, row.UpDown}));
        QCOMPARE(threshold.Labels, (QList<QWidget*>{row.Caption, row.Unit}));
        QCOMPARE(threshold.Frame, row.Frame);
        m_doc->Set_LAN_WiFi_Name(u"сеть"_s);
        m_page->Redraw_();
        const QLineEdit* wifi = m_page->Table.Row<QLineEdit>(Index("LAN_WiFi_Name")).Edit;
        QCOMPARE(wifi->text(), m_doc->Get_LAN_WiFi_Name());
        m_page->Group_Shown = false;
        m_page->Create_();
        QVERIFY(m_page->Bound_Rows().isEmpty());
        m_doc->Set_BalanceVal(2, 99);
        m_page->Redraw_();
        QCOMPARE(row.Edit->text(), u"99"_s);
    }

    // A row that is neither shown nor drawn is not bound: its edit keeps what it had.
    void rowNotDrawnIsNotBound() {
        static constexpr auto rows = std::to_array<TRow>({
            {.Stem = "LAN_WiFi_Pass",
             .Look = {.Caption = u"Пароль", .Max_Length = 32},
             .Param = P::WiFi_Pass,
             .Get_Text = Get_Text<&Doc::Get_LAN_WiFi_Pass>,
             .Set_Text = Set_Text<&Doc::Set_LAN_WiFi_Pass>},
        });
        TRowPage page(*m_doc, rows);
        page.Create_();
        QLineEdit* edit = page.Table.Row<QLineEdit>(0).Edit;
        edit->setText(u"7"_s);
        page.Redraw_();
        QCOMPARE(edit->text(), u"7"_s);
        QVERIFY(page.Bound_Rows().isEmpty());
    }

    // The controls line up after the widest caption of the table, the caption of a row laid
    // beside another left out; a row the model lacks is hidden and takes no room; hand rows and
    // rows beside another go to the hook, in their places.
    void stackAndCaptionColumn() {
        static constexpr auto rows = std::to_array<TRow>({
            {.Stem = "Mode_SIM_CountConect",
             .Look = {.Caption = u"Число попыток", .UpDown = true},
             .Param = P::CountConect,
             .Get = Get<&Doc::Get_CountConect>,
             .Set = Set<&Doc::Set_CountConect>},
            {.Stem = "PK4_Duty2",
             .Look = {.Caption = u"Очень длинная подпись строки рядом с другой", .Beside = true},
             .Param = P::CountConect,
             .Get = Get<&Doc::Get_CountConect>,
             .Set = Set<&Doc::Set_CountConect>},
            {.Stem = "Line", .Look = {.Kind = TKind::Hand}, .Param = P::SIM_Mode},
            {.Stem = "Indic_ExtZummer",
             .Look = {.Kind = TKind::Check, .Caption = u"Нет у модели"},
             .Param = P::ExtZummer,
             .Get = Get<&Doc::Get_Indic_ExtZummer>,
             .Set = Set<&Doc::Set_Indic_ExtZummer>},
            {.Stem = "Mode_SIMDelay",
             .Look = {.Caption = u"Задержка", .UpDown = true},
             .Param = P::SIM_Mode,
             .Get = Get<&Doc::Get_SIM_Delay>,
             .Set = Set<&Doc::Set_SIM_Delay>},
        });
        TRowPage page(*m_doc, rows);
        const TEditRow first = page.Table.Row<QLineEdit>(0);
        const TEditRow last = page.Table.Row<QLineEdit>(4);
        QCOMPARE(page.Table.Caption_Column(),
                 std::max(Caption_Width(first.Caption), Caption_Width(last.Caption)) + 6);
        TRowStack stack = TRowStack::Column(page.Table.Caption_Column());
        QStringList hooked;
        page.Table.Stack(stack, [&hooked, &page](std::size_t i, TRowStack& s) {
            hooked << QLatin1StringView(page.Table.Rows()[i].Stem);
            s.Skip(7);
        });
        QCOMPARE(hooked, (QStringList{u"PK4_Duty2"_s, u"Line"_s}));
        QCOMPARE(first.Edit->y(), 20);
        QCOMPARE(last.Edit->y(), 20 + first.Edit->height() + 14);
        QCOMPARE(first.Edit->x(), last.Edit->x());
        QCOMPARE(first.Edit->x(), 10 + page.Table.Caption_Column());
        QVERIFY(page.Table.Row<QCheckBox>(3).Edit->isHidden());
    }

    // Tab goes through the rows in the table's order, though the hand row's controls were made
    // after the table's; an up-down passes the focus to its edit and stays out of the chain.
    void tabsFollowTheTable() {
        static constexpr auto rows = std::to_array<TRow>({
            {.Stem = "Mode_SIM_CountConect",
             .Look = {.UpDown = true},
             .Param = P::CountConect,
             .Get = Get<&Doc::Get_CountConect>,
             .Set = Set<&Doc::Set_CountConect>},
            {.Stem = "Hand", .Look = {.Kind = TKind::Hand}, .Param = P::SIM_Mode},
            {.Stem = "Mode_SIMDelay",
             .Look = {.UpDown = true},
             .Param = P::SIM_Mode,
             .Get = Get<&Doc::Get_SIM_Delay>,
             .Set = Set<&Doc::Set_SIM_Delay>},
        });
        TRowPage page(*m_doc, rows);
        auto* one = new QCheckBox(u"1"_s, page.Group);
        auto* two = new QCheckBox(u"2"_s, page.Group);
        page.Table.Adopt(1, {.Edit = one}, {two});
        page.Table.Order_Tabs();
        QWidget* first = page.Table.Widgets(0).Edit;
        QList<QWidget*> chain;
        for (QWidget* w = first->nextInFocusChain(); chain.size() < 3; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr) chain << w;
        QCOMPARE(chain, (QList<QWidget*>{one, two, page.Table.Widgets(2).Edit}));
    }

    // An edit keeps only the characters its row gives it, and a caption named by its stem
    // carries the stem.
    void charactersAndCaptionName() {
        static constexpr auto rows = std::to_array<TRow>({
            {.Stem = "LAN_WiFi_Pass",
             .Look = {.Caption = u"Пароль",
                      .Chars = [] { return TestLit::TCharSet().With(u'a').With(u'b'); },
                      .Max_Length = 32,
                      .Caption_Named_By_Stem = true},
             .Param = P::WiFi_Pass,
             .Get_Text = Get_Text<&Doc::Get_LAN_WiFi_Pass>,
             .Set_Text = Set_Text<&Doc::Set_LAN_WiFi_Pass>},
        });
        TRowPage page(*m_doc, rows);
        const TEditRow row = page.Table.Row<QLineEdit>(0);
        QCOMPARE(row.Caption->objectName(), u"L_LAN_WiFi_Pass"_s);
        Type_Text(row.Edit, u"abc1ba"_s);
        QCOMPARE(row.Edit->text(), u"abba"_s);
    }
};

QTEST_MAIN(TstRowTable)
#include "tst_rowtable.moc"
