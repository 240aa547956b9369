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

constexpr int Key_Columns = 4;

} // namespace

TPageSMSK::TPageSMSK(T_ComDevice_Config& Config, QWidget* parent)
    : T_Page(Config, TFocusTracker::TSlot::None, parent), m_table(new QTableWidget(0, 2, this)) {
    setObjectName(u"Page_SMSK"_s);
    m_table->setObjectName(u"SG_SMSK"_s);
    Help::Set_Hint(this, 900);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(m_table);
    page->addStretch();
}

// --- building ---------------------------------------------------------------------------

void TPageSMSK::Create_() {
    if (!Model_Has(ParamId::SMS)) return;
    Make_Table();
    Fill_Keys();
    Set_Up_Columns();
}

// The table is made at the first build; later builds give its key list the model's keys.
void TPageSMSK::Make_Table() {
    if (m_grid != nullptr) return;
    m_grid = Replace_Table<TSmskSG>(m_table);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->viewport()->installEventFilter(this);
    Help::Set_Hint(m_grid, 910);
    Tracker().Watch(m_grid);
    TPopupForm* phone = m_grid->Add_Phone_Editor(nullptr, ColPhone, PhoneLength);
    Help::Set_Hint(phone->Editor(), 911);
    phone->Set_Hide_Hook([this](TPopupForm& f) { SMSK_SG_ME_Phone_Exit(f); });
    TPopupForm* keys = m_grid->Add_CheckList_Editor(nullptr, ColSet);
    m_keys = static_cast<TEditCLB*>(keys->Editor());
    // Four keys to a line, so that 250 keys fit the pop-up.
    m_keys->setFlow(QListView::LeftToRight);
    m_keys->setWrapping(true);
    m_keys->setResizeMode(QListView::Adjust);
    m_keys->viewport()->installEventFilter(this);
    Help::Set_Hint(m_keys, 912);
    keys->Set_Hide_Hook([this](TPopupForm& f) { SMSK_SG_CLB_Keys_Exit(f); });
}

void TPageSMSK::Fill_Keys() {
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
    const int width = std::max(1, (m_keys->contentsRect().width() - bar - 1) / Key_Columns);
    if (m_keys->count() == 0 || m_keys->item(0)->sizeHint().width() == width) return;
    for (int i = 0; i < m_keys->count(); ++i)
        m_keys->item(i)->setSizeHint(QSize(width, 1));
}

void TPageSMSK::Set_Up_Columns() {
    TableKit::Phone_Columns(*m_grid, ColSet + 1);
    m_grid->Set_Cells(ColSet, 0, u"Набор ключей (не более 5-и)"_s);
    m_keysMinWidth = TableKit::Letters(*m_grid, 12);
    TableKit::Fit_Rows_Height(*m_grid);
    Recalk_SMSK();
}

void TPageSMSK::Recalk_SMSK() {
    if (m_grid != nullptr && Model_Has(ParamId::SMSK))
        TableKit::Fill_Column(*m_grid, ColSet, m_keysMinWidth);
}

bool TPageSMSK::eventFilter(QObject* watched, QEvent* event) {
    if (TableKit::Viewport_Sized(m_grid, watched, event)) Tab_SMSKResize();
    if (event->type() == QEvent::Resize && m_keys != nullptr && watched == m_keys->viewport())
        Size_Key_Items();
    return T_Page::eventFilter(watched, event);
}

// --- document to controls ---------------------------------------------------------------

void TPageSMSK::Redraw_() {
    if (m_grid == nullptr || !Model_Has(ParamId::SMSK)) return;
    for (int row = 1; row <= PhoneCount; ++row)
        Draw_Row(row);
    for (qint32 k = 1; k <= Get_Key_Count(); ++k)
        SMSK_Redraw_KeyName(k);
    m_grid->viewport()->update();
}

void TPageSMSK::Draw_Row(int Row) {
    const TSmskRow cells = SMSK_Cells(Config(), Row);
    TableKit::Put(*m_grid, ColPhone, Row, cells.Phone, &TEditPhone::staticMetaObject);
    TableKit::Put(*m_grid, ColSet, Row, cells.Keys, &TEditCLB::staticMetaObject);
}

void TPageSMSK::SMSK_Redraw_KeyName(qint32 Key) {
    if (m_keys != nullptr && Key >= 1 && Key <= m_keys->count())
        m_keys->item(static_cast<int>(Key - 1))->setText(Config().Get_Key_Caption(Key));
}

QWidget* TPageSMSK::Go_To(const Checks::TCheckFailure& Failure) {
    if (m_grid == nullptr || Failure.Control != u"SG_SMSK"_s) return T_Page::Go_To(Failure);
    TableKit::Select_Cell(*m_grid, Failure.Col, Failure.Item, ColPhone, ColSet);
    return m_grid;
}

// --- cell savers ------------------------------------------------------------------------

void TPageSMSK::SMSK_SavePhone(int Row, const QString& Text) {
    SMSK_Save_Phone(Config(), Row, Text);
    Draw_Row(Row);
}

void TPageSMSK::SMSK_SaveKeys(int Row, const TSet256& Keys) {
    SMSK_Save_Keys(Config(), Row, Keys);
    Draw_Row(Row);
}

void TPageSMSK::SMSK_SG_ME_Phone_Exit(TPopupForm& Sender) {
    if (const auto text = TableKit::Accepted_Text(Sender)) SMSK_SavePhone(Sender.Row(), *text);
}

void TPageSMSK::SMSK_SG_CLB_Keys_Exit(TPopupForm& Sender) {
    if (const auto checked = TableKit::Accepted_Checks(Sender))
        SMSK_SaveKeys(Sender.Row(), *checked);
}
