/*
 * Builds and runs the SMS-by-key page, a single phone table. Create_ stops early on models without
 * SMS. Otherwise it builds or reuses the table, sizes the key check list to the model's key count,
 * sets up the columns and binds the table to the document. The key check list, kept in m_keys once
 * Add_Editors makes it, wraps its items four to a line. The page filters resizes of the list's
 * viewport to keep each item a quarter of its width. Redraw_ draws every row and renames every key
 * item from the document.
 */
#include "page_smsk.h"

#include "comdeviceconfig.h"
#include "editclb.h"
#include "help.h"
#include "maskededits.h"
#include "modelfacts.h"
#include "paramschema.h"
#include "phone_rows.h"
#include "phonesg.h"
#include "tablekit.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace u_DevCommand_Base;
using namespace Phones;
using namespace Qt::StringLiterals;

namespace {

// The number of key items on one line of the check list.
constexpr int Key_Columns = 4;

} // namespace

TPageSMSK::TPageSMSK(T_ComDevice_Config& Config, QWidget* parent)
    : T_TablePage(Config, TFocusTracker::TSlot::None, parent),
      m_phones(*this, this, Checks::TControlId::SG_SMSK, 2, [this](int row) { Draw_Row(row); }) {
    setObjectName(u"Page_SMSK"_s);
    Help::Set_Hint(this, 900);
    // Only the table goes into the layout, with a stretch below it that keeps the table at the
    // top.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(m_phones.Widget());
    page->addStretch();
}

// --- building ---------------------------------------------------------------------------

void TPageSMSK::Create_() {
    Fields().Clear();
    // The bindings are cleared first, so a model without SMS leaves the page with none.
    if (!Model_Has(ParamId::SMS)) return;
    TSmskSG& grid = m_phones.For_Model(
        {.Horizontal = Qt::ScrollBarAlwaysOff, .Vertical = Qt::ScrollBarAlwaysOff, .Help = 910},
        [this](TSmskSG& made) { Add_Editors(made); });
    // Fill_Keys needs m_keys, which Add_Editors sets on the first build, so it must run after
    // For_Model.
    Fill_Keys();
    TableKit::Phone_Table(grid, u"Набор ключей (не более 5-и)"_s);
    Recalk_SMSK();
    Bind_Table(ParamId::SMSK, m_phones);
}

// The table is made at the first build; later builds give its key list the model's keys.
void TPageSMSK::Add_Editors(TSmskSG& Grid) {
    m_phones.Edit_Column(TableKit::Add_Phone_Editor(Grid), 911, TableKit::Accepted_Text,
                         SMSK_Save_Phone);
    TPopupForm* keys = m_phones.Edit_Column(Grid.Add_CheckList_Editor(nullptr, ColSet), 912,
                                            TableKit::Accepted_Checks, SMSK_Save_Keys);
    // The pop-up's editor is the check list just added. It is kept for Fill_Keys, Size_Key_Items
    // and the key renames.
    m_keys = static_cast<TEditCLB*>(keys->Editor());
    // Four keys to a line, so that 250 keys fit the pop-up.
    m_keys->setFlow(QListView::LeftToRight);
    m_keys->setWrapping(true);
    m_keys->setResizeMode(QListView::Adjust);
    // The page watches the list's viewport so that each resize re-sizes the items (see
    // eventFilter).
    m_keys->viewport()->installEventFilter(this);
}

void TPageSMSK::Fill_Keys() {
    // Items are trimmed from the end, then appended, so existing items keep their place and text.
    // For example, 3 items and a count of 5 add keys 4 and 5.
    const int count = static_cast<int>(Get_Key_Count());
    while (m_keys->count() > count)
        delete m_keys->takeItem(m_keys->count() - 1);
    while (m_keys->count() < count)
        m_keys->addItem(u"Ключ "_s + QString::number(m_keys->count() + 1));
    Size_Key_Items();
}

// Each item a quarter of the list's width: four keys to a line. The list lays its lines out
// with room for its scroll bar, shown or not.
void TPageSMSK::Size_Key_Items() {
    const int bar = m_keys->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                 m_keys->verticalScrollBar());
    // Example: a contents width of 400 and a bar of 16 give (400 - 16 - 1) / 4 = 95 per item. The
    // max keeps the width at least 1 on a tiny list.
    const int width = std::max(1, (m_keys->contentsRect().width() - bar - 1) / Key_Columns);
    // Skips the loop when the list is empty or the first item already has this width, since all
    // items are set together.
    if (m_keys->count() == 0 || m_keys->item(0)->sizeHint().width() == width) return;
    for (int i = 0; i < m_keys->count(); ++i)
        m_keys->item(i)->setSizeHint(QSize(width, 1));
}

void TPageSMSK::Recalk_SMSK() {
    // Models without SMSK have no table to fill.
    if (Model_Has(ParamId::SMSK)) TableKit::Fill_Phone_Set(SG_SMSK());
}

bool TPageSMSK::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the key list's viewport are acted on, and every event still goes to the base
    // filter.
    if (event->type() == QEvent::Resize && m_keys != nullptr && watched == m_keys->viewport())
        Size_Key_Items();
    return T_TablePage::eventFilter(watched, event);
}

// --- document to controls ---------------------------------------------------------------

void TPageSMSK::Redraw_() {
    // Draws nothing unless the table exists and the model has SMSK.
    if (SG_SMSK() == nullptr || !Model_Has(ParamId::SMSK)) return;
    m_phones.Draw_All();
    for (qint32 k = 1; k <= Get_Key_Count(); ++k)
        SMSK_Redraw_KeyName(k);
}

void TPageSMSK::Draw_Row(int Row) {
    TSmskSG& grid = *SG_SMSK();
    const TSmskRow cells = SMSK_Cells(Config(), Row);
    TableKit::Put(grid, ColPhone, Row, cells.Phone, &TEditPhone::staticMetaObject);
    TableKit::Put(grid, ColSet, Row, cells.Keys, &TEditCLB::staticMetaObject);
}

void TPageSMSK::SMSK_Redraw_KeyName(qint32 Key) {
    // Keys outside 1 to the item count, or any key before the list exists, are ignored. Key k is
    // item k - 1.
    if (m_keys != nullptr && Key >= 1 && Key <= m_keys->count())
        m_keys->item(static_cast<int>(Key - 1))->setText(Config().Get_Key_Caption(Key));
}
