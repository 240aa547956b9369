/*
 * Provides the shared machinery of the pop-up lists. Set_Up installs a delegate that forwards
 * painting and item height to a TOwnerDraw object, turns on mouse tracking and connects
 * current-row changes to the item hint. Hot_Track sets the current row under the pointer, and that
 * connection then calls Show_Item_Hint. The width helpers add the widest item, the frame on both
 * sides and an optional scroll bar.
 */
#include "popuplist.h"

#include "editsg.h"
#include "itemhint.h"
#include "unit_setcolor.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace PopupList {

namespace {

constexpr TColor SkyBlue = 0xF0CAA6;
constexpr TColor InactiveCaptionText = SystemColorFlag | 19;
constexpr TColor White_Color = 0xFFFFFF;
constexpr int Text_Inset = 2; // the name starts this far right of the item's edge

int Scroll_Bar_Width(const QListWidget& list, bool scrolls) {
    return scrolls ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
}

} // namespace

bool TItemEnabled::Is_Item_Enabled(int Index) const {
    if (Index < 0) return false;
    const auto i = static_cast<std::size_t>(Index);
    // An index past the array reads as enabled, so a list whose flags were never set has every
    // item enabled.
    return i >= Item_Enabled.size() || Item_Enabled[i] != 0;
}

void TItemEnabled::Set_Item_Enabled(int Index, bool Value) {
    if (Index < 0) return;
    const auto i = static_cast<std::size_t>(Index);
    // Setting index 5 on an empty array adds entries 0 to 4 as disabled.
    if (i >= Item_Enabled.size()) Item_Enabled.resize(i + 1, 0);
    Item_Enabled[i] = Value ? 1 : 0;
}

TOwnerDrawDelegate::TOwnerDrawDelegate(const TOwnerDraw& owner, QObject* parent)
    : QStyledItemDelegate(parent), m_owner(owner) {}

void TOwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    // The clip keeps owner drawing inside the item, and save/restore stops whatever Draw_Item
    // changes on the painter from reaching the next item.
    painter->setClipRect(option.rect);
    m_owner.Draw_Item(*painter, option.rect, index.row());
    painter->restore();
}

QSize TOwnerDrawDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // A list laid out in columns gives its items their width.
    if (const QVariant given = index.data(Qt::SizeHintRole); given.isValid())
        return {given.toSize().width(), m_owner.Item_Height()};
    // As wide as the list: the name is cut at the edge, the long hint never counts.
    return {1, m_owner.Item_Height()};
}

void Set_Up(QListWidget& list, const TOwnerDraw& owner) {
    list.setItemDelegate(new TOwnerDrawDelegate(owner, &list));
    list.setUniformItemSizes(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    list.setLineWidth(2);
    list.setMouseTracking(true);
    list.viewport()->setMouseTracking(true);
    Unit_SetColor::Set_Control_Color(&list, Unit_SetColor::TColorMode::Given, clYellow);
    // The lambda holds owner by reference, so owner has to outlive the list. The visibility test
    // means that row changes on a hidden list show no hint.
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, [&list, &owner] {
        if (list.isVisible()) Show_Item_Hint(list, owner.Hint_Inset());
    });
}

void Hot_Track(QListWidget& list, TEditSG& table, const QMouseEvent& event) {
    const QPoint global = event.globalPosition().toPoint();
    // A move event at an unchanged screen position changes nothing, so an item chosen with the
    // keys stays current under a pointer that has not moved.
    if (global == table.Last_Mouse_Pos) return;
    table.Last_Mouse_Pos = global;
    const QListWidgetItem* under = list.itemAt(event.position().toPoint());
    // Row -1 clears the current item; through the Set_Up connection, Show_Item_Hint then hides the
    // hint.
    const int row = under ? list.row(under) : -1;
    if (row != list.currentRow()) list.setCurrentRow(row);
}

void Show_Item_Hint(const QListWidget& list, int inset) {
    const QListWidgetItem* item = list.currentItem();
    if (item == nullptr || !list.isVisible()) {
        Item_Hint::Hide();
        return;
    }
    const QRect rect = list.visualItemRect(item);
    const int middle = list.viewport()->mapToGlobal(rect.topLeft()).y() + rect.height() / 2;
    // Right of the list (over a check list's boxes by inset), or left of it near the edge.
    const QPoint left = list.mapToGlobal(QPoint(0, 0));
    // With the list at screen x 100, a 2-pixel frame, width 200 and inset 16, right is 102 + 200 -
    // 16 = 286, so the anchor spans x 100 to 285.
    const int right = list.viewport()->mapToGlobal(QPoint(0, 0)).x() + list.width() - inset;
    const QRect anchor(left, QPoint(right - 1, left.y() + list.height() - 1));
    Item_Hint::Show(anchor, middle, 4 * list.width(),
                    Item_Hint::Item_Hint_Text(item->text()).toString());
}

int Needed_Width(const QListWidget& list, const TOwnerDraw& owner, bool scrolls) {
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, owner.Item_Width(i));
    // With the widest item at 120, a frame width of 2 and a 16-pixel scroll bar, the result is 120
    // + 4 + 16 = 140.
    return widest + 2 * list.frameWidth() + Scroll_Bar_Width(list, scrolls);
}

namespace {

// As the style lays the item out, whatever size the list gave it.
int Check_Item_Width(const QListWidget& list, const QListWidgetItem& item) {
    QStyleOptionViewItem option;
    // The option carries the list's palette, state and font and the item's text and check state,
    // so the style measures the indicator, spacing and text as it would paint them.
    option.initFrom(&list);
    option.widget = &list;
    option.font = list.font();
    option.text = item.text();
    option.checkState = item.checkState();
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
    return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list).width();
}

} // namespace

int Check_List_Width(const QListWidget& list, bool scrolls) {
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, Check_Item_Width(list, *list.item(i)));
    return widest + 2 * list.frameWidth() + Scroll_Bar_Width(list, scrolls);
}

int Name_Width(const QFont& font, const QString& name) {
    // The inset counts on both sides: a name 50 pixels wide needs 2 + 50 + 2 = 54.
    return Text_Inset + QFontMetrics(font).horizontalAdvance(name) + Text_Inset;
}

void Paint_Item(QPainter& painter, const QRect& rect, const QColor& back, const QColor& text,
                const QString& name) {
    painter.fillRect(rect, back);
    painter.setPen(text);
    // In the middle of the item, as the table shows its cells.
    painter.drawText(rect.adjusted(Text_Inset, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

QColor Yellow() {
    return Unit_SetColor::To_QColor(clYellow);
}
QColor Disabled_Text() {
    return Unit_SetColor::To_QColor(SkyBlue);
}
QColor Focused_Disabled_Text() {
    return Unit_SetColor::To_QColor(InactiveCaptionText);
}
QColor Window_Text() {
    return Unit_SetColor::To_QColor(clWindowText);
}
QColor Highlight() {
    return Unit_SetColor::To_QColor(clHighlight);
}
QColor White() {
    return Unit_SetColor::To_QColor(White_Color);
}

} // namespace PopupList
