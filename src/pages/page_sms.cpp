/*
 * Builds and runs the SMS page. The constructor makes the alias row, the two radio groups, the
 * radio-sensor combo row and the phone table, then lays them out once. Create_ fits the page to
 * the current model: it relabels the mode buttons by whether the model has GSM, shows the radio
 * row only on models that have it, builds or reuses the table, refills its lists and columns, and
 * rebinds the fields to the document. Redraw_ fills the table from the document through the Phones
 * functions, and each closed cell editor saves through the handlers set in Add_Editors. UnLoad_
 * runs the base unload, then brings each phone's SMS set in line with its groups.
 */
#include "page_sms.h"

#include "comdeviceconfig.h"
#include "editclb.h"
#include "editlb.h"
#include "help.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "phone_rows.h"
#include "phonesg.h"
#include "sms.h"
#include "tablekit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace u_DevCommand_Base;
using namespace Phones;
using namespace Qt::StringLiterals;

// Members are initialised in declaration order, so each panel exists before the row placed on it;
// m_phones comes last and draws each row through Draw_Row.
TPageSMS::TPageSMS(T_ComDevice_Config& Config, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::Restore_On_Show, parent),
      pnl_SMS_Name(Make_Panel(this, "pnl_SMS_Name", 0)),
      SMS_Name(Edit_Row(pnl_SMS_Name, "SMS_Name",
                        {.Caption = u"Псевдоним :"_s,
                         .Help = 801,
                         .Input = TestLit::TInputClass::Text,
                         .Max_Length = 10})),
      GB_SMS_Mode(Make_Group(this, "GB_SMS_Mode", u"Режим отправки SMS"_s, 820)),
      RB_SMS_ModeDouble(Make_Radio(GB_SMS_Mode, u"RB_SMS_ModeDouble"_s, {}, 0)),
      RB_SMS_ModeRezerv(Make_Radio(GB_SMS_Mode, u"RB_SMS_ModeRezerv"_s, {}, 0)),
      G_SMS_ModeSMS(Make_Group(this, "G_SMS_ModeSMS", u"Кодировка SMS"_s, 830)),
      RB_SMS_Translit(Make_Radio(G_SMS_ModeSMS, u"RB_SMS_Translit"_s, u"\"транслит\""_s, 0)),
      RB_SMS_Cyrillic(Make_Radio(G_SMS_ModeSMS, u"RB_SMS_Cyrillic"_s, u"\"кириллица\""_s, 0)),
      pnl_SMS_Radio(Make_Panel(this, "pnl_SMS_Radio", 0)),
      SMS_Radio(Combo_Row(pnl_SMS_Radio, "SMS_Radio",
                          {.Caption = u"Режим отправки SMS при неисправности радиодатчика"_s,
                           .Help = 833,
                           .Items = {u"Тревожное"_s, u"Информационное"_s}})),
      m_phones(*this, this, Checks::TControlId::SG_SMS, 3, [this](int row) { Draw_Row(row); }) {
    setObjectName(u"Page_SMS"_s);
    // The design names this row's labels without the stem's underscore.
    SMS_Radio.Frame->setObjectName(u"L_SMS_Radio0"_s);
    SMS_Radio.Caption->setObjectName(u"L_SMS_Radio1"_s);
    Attach_Hints();
    Build_Layout();
    Tracker().Watch_Children(this);
}

void TPageSMS::Attach_Hints() {
    Help::Set_Hint(this, 800);
    Help::Set_Hint(RB_SMS_Cyrillic, 831);
    Help::Set_Hint(RB_SMS_Translit, 832);
}

void TPageSMS::Build_Layout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(pnl_SMS_Name);
    auto* modes = new QHBoxLayout();
    modes->addWidget(GB_SMS_Mode);
    modes->addWidget(G_SMS_ModeSMS);
    modes->addStretch();
    page->addLayout(modes);
    page->addWidget(m_phones.Widget());
    page->addWidget(pnl_SMS_Radio);
    page->addStretch();
    // Each group box gets its own vertical layout, holding the radio buttons found among its
    // children in the order findChildren returns them.
    for (QGroupBox* group : {GB_SMS_Mode, G_SMS_ModeSMS}) {
        auto* buttons = new QVBoxLayout(group);
        for (QRadioButton* button : group->findChildren<QRadioButton*>())
            buttons->addWidget(button);
    }
}

// --- building ---------------------------------------------------------------------------

void TPageSMS::Create_() {
    // The bindings are cleared first, so a model without SMS leaves the page with none.
    Fields().Clear();
    if (!Model_Has(ParamId::SMS)) return;
    // With GSM the button captions name IP/CSD and the hints are 821 and 823; without it they name
    // IP alone and the hints are 822 and 824.
    const bool calls = Model_Has(ParamId::GSM);
    RB_SMS_ModeDouble->setText(calls ? u"дублирование IP/CSD"_s : u"дублирование IP"_s);
    RB_SMS_ModeRezerv->setText(calls ? u"резервирование IP/CSD"_s : u"резервирование IP"_s);
    Help::Set_Hint(RB_SMS_ModeDouble, calls ? 821 : 822);
    Help::Set_Hint(RB_SMS_ModeRezerv, calls ? 823 : 824);
    Fit_Button(RB_SMS_ModeDouble);
    Fit_Button(RB_SMS_ModeRezerv);
    pnl_SMS_Radio->setVisible(Model_Has(ParamId::SMS_Radio));
    m_phones.For_Model({.Horizontal = Qt::ScrollBarAlwaysOff, .Vertical = Qt::ScrollBarAlwaysOff},
                       [this](TSmsSG& grid) { Add_Editors(grid); });
    // Fill_Lists looks up the editors that Add_Editors put on the columns, so it must run after
    // For_Model.
    Fill_Lists();
    Set_Up_Columns();
    Bind_Fields();
    Request_Lay_Out();
}

// The table is made at the first build; later builds give it the model's list items, since
// its editors are the same for every model.
void TPageSMS::Add_Editors(TSmsSG& Grid) {
    // Each Edit_Column call pairs an editor with a help id, the way the closed editor's value is
    // read, and the handler that saves it for the row.
    m_phones.Edit_Column(TableKit::Add_Phone_Editor(Grid), 812, TableKit::Accepted_Text,
                         SMS_Save_Phone);
    // Both editors of the set column; each row takes the one of the table's mode.
    TEditorList* sets = Grid.Add_Column_List(ColSet);
    // The checked item indexes become event groups through Events_Of_Items before they are saved.
    m_phones.Edit_Column(Grid.Add_Event_CheckList_Editor(sets, ColSet), 814,
                         TableKit::Accepted_Indexes,
                         [this](int row, const std::vector<int>& items) {
                             m_phones.Save(row, SMS_Save_Events, Events_Of_Items(items));
                         });
    // The item index becomes an image row through m_typeRows. When Listed yields nothing, nothing
    // is saved.
    m_phones.Edit_Column(Grid.Add_SMS_List_Editor(sets, ColSet), 813, TableKit::Accepted_Item,
                         [this](int row, int item) {
                             if (const auto type = TableKit::Listed(m_typeRows, item))
                                 m_phones.Save(row, SMS_Save_Type, SMS::Get_Value(*type));
                         });
    // Unlike the set column's two editors, the partition check list is given no shared list.
    m_phones.Edit_Column(Grid.Add_CheckList_Editor(nullptr, ColParts), 815,
                         TableKit::Accepted_Checks, SMS_Save_Parts);
}

void TPageSMS::Fill_Lists() {
    // Every list is cleared before it is refilled, so repeated Create_ calls for another model do
    // not pile up items.
    TSmsSG& grid = *SG_SMS();
    auto* events = grid.Find_Column_Control<TEventCLB>(ColSet);
    events->clear();
    events->addItems(Event_Items());
    auto* types = grid.Find_Column_Control<TSmsLB>(ColSet);
    types->clear();
    // Holds each list item's image row in list order, so item i maps to m_typeRows[i] in the save
    // handler.
    m_typeRows = SMS_Type_Rows();
    for (const int row : m_typeRows)
        types->addItem(SMS::Get_Text(row));
    auto* parts = grid.Find_Column_Control<TEditCLB>(ColParts);
    parts->clear();
    // Partitions are numbered from 1: a count of 4 gives four items numbered 1 to 4, and a count
    // of 0 leaves the list empty.
    for (qint32 p = 1; p <= Get_Part_Count(); ++p)
        parts->addItem(u"Раздел "_s + QString::number(p));
}

void TPageSMS::Set_Up_Columns() {
    TSmsSG& grid = *SG_SMS();
    // ColParts + 1 columns gives the label, phone, set and partition columns, 0 to 3.
    TableKit::Phone_Columns(grid, ColParts + 1);
    grid.Set_ColWidth(ColParts, TableKit::Letters(grid, 22));
    Set_Headers();
    TableKit::Fit_Rows_Height(grid);
}

// The set column by the table's mode; the partition column only in event mode.
void TPageSMS::Set_Headers() {
    TSmsSG& grid = *SG_SMS();
    const bool events = SMS_Event_Mode(Config());
    grid.Set_Cells(ColSet, 0, events ? u"Набор сообщений"_s : u"Режим отправки сообщений"_s);
    grid.Set_Cells(ColParts, 0, events ? u"Разделы"_s : QString());
    // The view's column index leaves out the fixed columns, so FixedCols is subtracted from
    // ColParts.
    grid.setColumnHidden(ColParts - grid.FixedCols(), !events);
    Help::Set_Hint(&grid, events ? 811 : 810);
    Recalk_SMS();
}

void TPageSMS::Bind_Fields() {
    Doc& doc = Config();
    Bind_Table(ParamId::SMS, m_phones);
    Bind_Text(ParamId::Name, SMS_Name, &Doc::Get_Name, &Doc::Set_Name);
    // The double button stands for 1 and the reserve button for 0. The getter gives 1 when the
    // document flag is set, and the setter stores true only for 1.
    Fields()
        .Radio(
            RB_SMS_ModeDouble, 1, RB_SMS_ModeRezerv, 0,
            [&doc] { return doc.Get_SMS_ModeDouble() ? 1 : 0; },
            [&doc](qint32 v) { return doc.Set_SMS_ModeDouble(v == 1); })
        .In_Row(ParamId::SMS_ModeDouble);
    Fields()
        .Radio(
            RB_SMS_Cyrillic, 1, RB_SMS_Translit, 0,
            [&doc] { return doc.Get_SMS_Cyrillic() ? 1 : 0; },
            [&doc](qint32 v) { return doc.Set_SMS_Cyrillic(v == 1); })
        .In_Row(ParamId::SMS_Cyrillic);
    // Bound only on models that have the radio row, matching its visibility set in Create_.
    if (Model_Has(ParamId::SMS_Radio))
        Bind_Combo(ParamId::SMS_Radio, SMS_Radio, &Doc::Get_SMS_Radio, &Doc::Set_SMS_Radio);
}

void TPageSMS::Lay_Out() {
    // The name panel is 20 taller than the height Place_Row reports for its row.
    const int name = Place_Row(20, 15, 0, SMS_Name);
    pnl_SMS_Name->setFixedHeight(name + 20);
    // A hidden radio panel keeps its height. A shown one places its row 40 narrower than the panel
    // and takes the height returned.
    if (!pnl_SMS_Radio->isHidden())
        pnl_SMS_Radio->setFixedHeight(Place_Row(20, 0, pnl_SMS_Radio->width() - 40, SMS_Radio));
    Set_Minimum_Width(Natural_Width(SMS_Name) + 40);
}

void TPageSMS::Recalk_SMS() {
    // Models without SMS have no table to fill.
    if (Model_Has(ParamId::SMS)) TableKit::Fill_Phone_Set(SG_SMS());
}

// --- document to controls ---------------------------------------------------------------

void TPageSMS::Redraw_() {
    // The base redraw runs even when the table is missing or the model lacks SMS.
    T_TablePage::Redraw_();
    if (SG_SMS() == nullptr || !Model_Has(ParamId::SMS)) return;
    // The headers are redone on every redraw because event mode depends on what the loaded
    // document holds.
    Set_Headers();
    m_phones.Draw_All();
}

void TPageSMS::Draw_Row(int Row) {
    TSmsSG& grid = *SG_SMS();
    // Each cell is put with the editor it opens. In event mode the set column gets the event check
    // list and the partition column the partition check list. In list mode the set column gets the
    // SMS-set list and the partition column no editor.
    const bool events = SMS_Event_Mode(Config());
    const TSmsRow cells = SMS_Cells(Config(), Row);
    TableKit::Put(grid, ColPhone, Row, cells.Phone, &TEditPhone::staticMetaObject);
    TableKit::Put(grid, ColSet, Row, cells.Set,
                  events ? &TEventCLB::staticMetaObject : &TSmsLB::staticMetaObject);
    TableKit::Put(grid, ColParts, Row, cells.Parts, events ? &TEditCLB::staticMetaObject : nullptr);
}

void TPageSMS::UnLoad_() {
    T_TablePage::UnLoad_();
    // Runs after the base unload, so the SMS set is derived from the groups as stored.
    SMS_UnLoad_Types(Config());
}
