#include "logtypeclb.h"

#include "unit_setcolor.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

using namespace u_Logs_Image;

namespace {

// The check box as the style draws it; the item's text, up to a "|", 2 pixels from the left
// of what remains, in the category's colours; the focused item on the highlight colour in
// the list's own background colour.
class TLogTypeDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* list = option.widget;
        QStyle* style = list ? list->style() : QApplication::style();
        const QRect check =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, list);
        const QRect text(check.right() + 1, option.rect.top(), option.rect.right() - check.right(),
                         option.rect.height());
        const TLog_Color colors = Log_Filter_Item(index.row());
        const bool focused = option.state.testFlag(QStyle::State_HasFocus);
        const QPalette& palette = option.palette;
        painter->save();
        // System colours are the system's, not the list's: the list turns yellow with the focus.
        painter->fillRect(text, focused ? palette.color(QPalette::Highlight)
                                        : Unit_SetColor::To_QColor(colors.Back_Color));
        painter->setPen(focused ? palette.color(QPalette::Base)
                                : Unit_SetColor::To_QColor(colors.Font_Color));
        QStyleOptionViewItem box = item;
        box.rect = check;
        box.state = box.state & ~QStyle::State_HasFocus;
        box.state |= item.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, list);
        QFont font = option.font;
        font.setBold(false);
        font.setItalic(false);
        painter->setFont(font);
        const QString caption = index.data().toString().section(u'|', 0, 0);
        painter->drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
        painter->restore();
    }
};

} // namespace

TLogTypeCLB::TLogTypeCLB(QWidget* parent) : TCheckListBox(parent) {
    setItemDelegate(new TLogTypeDelegate(this));
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
}

void TLogTypeCLB::Set_Columns(int Columns) {
    m_columns = std::max(Columns, 1);
    Fit_Rows();
}

void TLogTypeCLB::Fill() {
    const QSignalBlocker blocker(this);
    clear();
    for (int i = 0; i < Log_Filter_Count(); ++i) {
        auto* item = new QListWidgetItem(Log_Filter_Item(i).Name.toString(), this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    Fit_Rows();
}

TLog_Set TLogTypeCLB::Get_Mask() const {
    TLog_Set mask = 0;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked) mask |= TLog_Set(1) << Log_Filter_Category(i);
    return mask;
}

void TLogTypeCLB::Set_Checks(TLog_Set Mask) {
    const QSignalBlocker blocker(this);
    for (int i = 0; i < count(); ++i) {
        const bool on = (Mask >> Log_Filter_Category(i)) & 1u;
        item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

// Rows := items div columns, one more for a remainder; the font fills the row but a pixel,
// the item two pixels.
// A hidden list waits to be shown: its height is not yet its own, and each font size tried
// costs a font lookup.
void TLogTypeCLB::Fit_Rows() {
    m_fitDue = !isVisible();
    if (m_fitDue) return;
    const int rows = std::max((count() + m_columns - 1) / m_columns, 1);
    const int share = viewport()->height() / rows;
    m_itemHeight = std::max(share - 2, 1);
    QFont font = this->font();
    for (int pixels = std::max(share - 1, 1); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= std::max(share - 1, 1)) break;
    }
    if (font != this->font()) setFont(font);
    setGridSize(QSize(std::max(viewport()->width() / m_columns, 1), m_itemHeight));
}

void TLogTypeCLB::resizeEvent(QResizeEvent* event) {
    TCheckListBox::resizeEvent(event);
    Fit_Rows();
}

void TLogTypeCLB::showEvent(QShowEvent* event) {
    TCheckListBox::showEvent(event);
    if (m_fitDue) Fit_Rows();
}
