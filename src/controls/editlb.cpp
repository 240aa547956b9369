/*
 * Implements the one-choice pop-up lists of the table editors. Items are drawn through PopupList's
 * owner-draw hooks. The focused item is drawn on the highlight colour, others on Item_Back_Color,
 * and disabled items in the disabled text colours. Enter, Return or a left double click accepts
 * the current item only when it is enabled, and closes the table's editor; Escape closes it
 * unaccepted. The typed subclasses change only the background, mapping item index to the (index +
 * 1)-th row of their module's code table.
 */
#include "editlb.h"

#include "comdeviceconfig.h"
#include "editsg.h"
#include "gsm.h"
#include "itemhint.h"
#include "keys.h"
#include "ok.h"
#include "rele.h"
#include "shleif.h"
#include "sms.h"
#include "unit_setcolor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace PopupList;

TEditLB::TEditLB(QWidget* parent) : QListWidget(parent) {
    Set_Up(*this, *this);
}

void TEditLB::Set_Item_Height(int height) {
    // Zero, negative or unchanged heights are ignored; a new height lays the items out again.
    if (height <= 0 || height == m_itemHeight) return;
    m_itemHeight = height;
    doItemsLayout();
}

void TEditLB::Draw_Item(QPainter& painter, const QRect& rect, int index) const {
    const bool enabled = Is_Item_Enabled(index);
    const bool focused = index == currentRow();
    QColor back = Item_Back_Color(index);
    QColor text = enabled ? Window_Text() : Disabled_Text();
    // Focus overrides the item's background, while the text still shows whether the item is
    // enabled.
    if (focused) {
        back = Highlight();
        text = enabled ? White() : Focused_Disabled_Text();
    }
    painter.setFont(font());
    Paint_Item(painter, rect, back, text, Item_Hint::Item_Name(item(index)->text()).toString());
}

int TEditLB::Item_Width(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? Name_Width(font(), Item_Hint::Item_Name(it->text()).toString()) : 0;
}

QColor TEditLB::Item_Back_Color(int) const {
    return Yellow();
}

void TEditLB::Key_Enter() {
    // With no table, or a disabled current item, Enter does nothing and the list stays open.
    if (m_table == nullptr || !Is_Item_Enabled(currentRow())) return;
    m_table->Accepted = true;
    m_table->Close_Editor();
}

void TEditLB::keyPressEvent(QKeyEvent* event) {
    // Without a table every key has its usual list meaning, Escape and Enter included.
    if (m_table == nullptr) {
        QListWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        m_table->Accepted = false;
        m_table->Close_Editor();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Key_Enter();
        break;
    default:
        QListWidget::keyPressEvent(event);
        return;
    }
    // Keys that reach here were handled; others returned after the base class had them.
    event->accept();
}

void TEditLB::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    // Any left double click tries to accept, so it follows the same enabled rule as Enter.
    if (event->button() == Qt::LeftButton) Key_Enter();
}

void TEditLB::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    // Hover tracking runs only while no mouse button is held.
    if (m_table != nullptr && event->buttons() == Qt::NoButton) Hot_Track(*this, *m_table, *event);
}

namespace {

QColor Back(TColor colour) {
    return Unit_SetColor::To_QColor(colour);
}

} // namespace

QColor TReleLB::Item_Back_Color(int index) const {
    // Item 0 stands for row 1 of the relay code table, and likewise for the other typed lists
    // below.
    return Back(Rele::Get_Back_Color(Rele::Get_Row_By_Number(index + 1)));
}

QColor TOkLB::Item_Back_Color(int index) const {
    return Back(OK::Get_Back_Color(OK::Get_Row_By_Number(index + 1)));
}

QColor TKeyLB::Item_Back_Color(int index) const {
    return Back(Keys::Get_Back_Color(Keys::Get_Row_By_Number(index + 1)));
}

QColor TShleifLB::Item_Back_Color(int index) const {
    return Back(Shleif::Get_Back_Color(Shleif::Get_Row_By_Number(index + 1)));
}

QColor TSmsLB::Item_Back_Color(int index) const {
    return Back(SMS::Get_Back_Color(SMS::Get_Row_By_Number(index + 1)));
}

QColor TGsmLB::Item_Back_Color(int index) const {
    // With no table, mode value 0 is used. The protocol derived from it picks both the row
    // numbering and the colour table.
    const qint32 dataMode = Table() ? Table()->Config.Get_GSM_DataMode() : 0;
    const int mode = GSM::Get_Prot_By_Value(dataMode);
    return Back(GSM::Get_Back_Color(mode, GSM::Get_Row_By_Number(mode, index + 1)));
}
