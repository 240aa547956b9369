/*
 * Implements the check-list pop-ups of the table editors and their kinds. TEditCLB draws each item
 * as a check-box square, as wide as the item height, followed by the item name. It remembers which
 * box a left press started on, so a release on that same box toggles it, and it reports each user
 * toggle through Click_Check, which subclasses override. Remember_Checks and Checks_Changed
 * compare the checks with those taken when the list opened. Escape and Enter close the owning
 * table's editor after setting its Accepted flag. TEventCLB links preset items to group items in
 * both directions.
 */
#include "editclb.h"

#include "editsg.h"
#include "event.h"
#include "itemhint.h"
#include "unit_setcolor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

using namespace PopupList;

TEditCLB::TEditCLB(QWidget* parent) : TCheckListBox(parent) {
    Set_Up(*this, *this);
}

bool TEditCLB::Checked(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr && it->checkState() == Qt::Checked;
}

void TEditCLB::Set_Checked(int index, bool checked) {
    if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TEditCLB::Remember_Checks() {
    // The snapshot holds one entry per item. If items are added or removed after opening,
    // Checks_Changed sees a size mismatch and reports a change.
    m_openChecks.assign(static_cast<std::size_t>(count()), false);
    for (int i = 0; i < count(); ++i)
        m_openChecks[static_cast<std::size_t>(i)] = Checked(i);
}

bool TEditCLB::Checks_Changed() const {
    if (m_openChecks.size() != static_cast<std::size_t>(count())) return true;
    for (int i = 0; i < count(); ++i) {
        if (m_openChecks[static_cast<std::size_t>(i)] != Checked(i)) return true;
    }
    return false;
}

void TEditCLB::Set_Item_Height(int height) {
    // Zero, negative or unchanged heights are ignored. A new height also changes the check
    // square's width, so the items are laid out again.
    if (height <= 0 || height == m_itemHeight) return;
    m_itemHeight = height;
    doItemsLayout();
}

QRect TEditCLB::Check_Area(const QRect& itemRect) const {
    // The check area's width is m_itemHeight and its height is the item's own, so it is square
    // when items have that height.
    return {itemRect.left(), itemRect.top(), m_itemHeight, itemRect.height()};
}

void TEditCLB::Draw_Item(QPainter& painter, const QRect& rect, int index) const {
    const QRect area = Check_Area(rect);
    painter.fillRect(area, Yellow());
    QStyleOptionViewItem box;
    box.initFrom(this);
    // The box is the style's indicator size, shrunk to leave a pixel above and below. Example: a
    // 13-pixel indicator in a 12-high area becomes 10.
    const int side =
        std::min(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this), area.height() - 2);
    box.rect = QRect(0, 0, side, side);
    box.rect.moveCenter(area.center());
    box.state |= Checked(index) ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, this);

    // The look depends on whether the item is the current row, not on whether the list has focus.
    const TItemLook look = Item_Look(index, index == currentRow());
    QFont face = font();
    face.setBold(look.Bold);
    painter.setFont(face);
    // The text starts right of the check square and is passed as the background and colour from
    // the look plus the item's name.
    Paint_Item(painter, rect.adjusted(area.width(), 0, 0, 0), look.Back, look.Text,
               Item_Hint::Item_Name(item(index)->text()).toString());
}

int TEditCLB::Item_Width(int index) const {
    const QListWidgetItem* it = item(index);
    if (it == nullptr) return 0;
    QFont face = font();
    face.setBold(Item_Look(index, false).Bold);
    // The width counts the check square plus the name measured in bold when the item is drawn
    // bold, so bold items are not cut off.
    return m_itemHeight + Name_Width(face, Item_Hint::Item_Name(it->text()).toString());
}

TEditCLB::TItemLook TEditCLB::Item_Look(int, bool focused) const {
    if (focused) return {Highlight(), White()};
    return {Yellow(), Window_Text()};
}

// Mouse release calls this after Toggle, so on a disabled item toggling again restores the check.
// Key_Space reaches it only for enabled items.
void TEditCLB::Click_Check(int index) {
    // A disabled item keeps its check whatever the mouse did.
    if (!Is_Item_Enabled(index)) Toggle(index);
}

void TEditCLB::DblClick() {
    const int index = currentRow();
    if (index >= 0 && Is_Item_Enabled(index)) Toggle(index);
}

// Toggle changes the check directly and calls no handler; callers follow it with Click_Check where
// user rules apply.
void TEditCLB::Toggle(int index) {
    Set_Checked(index, !Checked(index));
}

void TEditCLB::Key_Space() {
    const int index = currentRow();
    // A disabled current item ignores Space entirely, so no toggle or Click_Check runs.
    if (!Is_Item_Enabled(index)) return;
    Toggle(index);
    Click_Check(index);
}

void TEditCLB::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space) {
        Key_Space();
    } else if (m_table != nullptr && key == Qt::Key_Escape) {
        m_table->Accepted = false;
        m_table->Close_Editor();
    } else if (m_table != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // On a disabled item (or none) Enter is dropped and the list stays open.
        if (Is_Item_Enabled(currentRow())) {
            m_table->Accepted = true;
            m_table->Close_Editor();
        }
    } else {
        TCheckListBox::keyPressEvent(event);
        return;
    }
    // Only keys handled above are accepted; the rest returned earlier after going to the base
    // class.
    event->accept();
}

int TEditCLB::Box_At(const QPoint& pos) const {
    const QListWidgetItem* under = itemAt(pos);
    if (under == nullptr || !Check_Area(visualItemRect(under)).contains(pos)) return -1;
    return row(under);
}

void TEditCLB::mousePressEvent(QMouseEvent* event) {
    TCheckListBox::mousePressEvent(event);
    // A press outside any box, or with another button, records -1, so the matching release toggles
    // nothing.
    m_pressedBox = event->button() == Qt::LeftButton ? Box_At(event->position().toPoint()) : -1;
}

void TEditCLB::mouseReleaseEvent(QMouseEvent* event) {
    TCheckListBox::mouseReleaseEvent(event);
    const int box = Box_At(event->position().toPoint());
    // A click needs a left press and release on the same item's box. Dragging off the box cancels
    // it.
    const bool click = event->button() == Qt::LeftButton && box >= 0 && box == m_pressedBox;
    m_pressedBox = -1;
    if (!click) return;
    Toggle(box);
    Click_Check(box);
}

void TEditCLB::mouseDoubleClickEvent(QMouseEvent* event) {
    TCheckListBox::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The second press on a box is one more click on it; elsewhere it is a double click.
    m_pressedBox = Box_At(event->position().toPoint());
    // Double clicks on a box are handled by setting m_pressedBox, so the release that follows
    // toggles the box again.
    if (m_pressedBox < 0) DblClick();
}

void TEditCLB::mouseMoveEvent(QMouseEvent* event) {
    TCheckListBox::mouseMoveEvent(event);
    // Hover tracking runs only while no mouse button is held.
    if (m_table != nullptr && event->buttons() == Qt::NoButton) Hot_Track(*this, *m_table, *event);
}

TEditCLB::TItemLook TKeyCLB::Item_Look(int index, bool focused) const {
    const bool enabled = Is_Item_Enabled(index);
    // Disabled items keep their own text colours, both when focused and when not, as TEditLB draws
    // them.
    if (focused) return {Highlight(), enabled ? White() : Focused_Disabled_Text()};
    return {Yellow(), enabled ? Window_Text() : Disabled_Text()};
}

namespace {

bool Is_Preset(int index) {
    // An item is a preset when the event set for its row (index + 1) has any bit set. Groups have
    // an empty set.
    return Event::Get_Set_By_Number(index + 1).any();
}

QColor Colour(TColor colour) {
    return Unit_SetColor::To_QColor(colour);
}

} // namespace

void TEventCLB::Sync_Presets(TEditCLB& CheckList) {
    Event::TEventSet groups;
    for (int i = 0; i < CheckList.count(); ++i) {
        const int code = Event::Get_Code_By_Number(i + 1);
        // Only checked items whose code is below CodeAll count as groups.
        if (code < Event::CodeAll && CheckList.Checked(i))
            groups.set(static_cast<std::size_t>(code));
    }
    for (int i = 0; i < CheckList.count(); ++i) {
        const Event::TEventSet preset = Event::Get_Set_By_Number(i + 1);
        // Example: with groups 1 and 3 checked, a preset whose set is exactly {1, 3} gets checked
        // and every other preset is unchecked. Group items are never touched here.
        if (preset.any()) CheckList.Set_Checked(i, preset == groups);
    }
}

TEditCLB::TItemLook TEventCLB::Item_Look(int index, bool focused) const {
    const bool preset = Is_Preset(index);
    // Presets are bold whether focused or not. Groups use their event group's own colours only
    // when not focused.
    if (focused) return {Highlight(), White(), preset};
    if (preset) return {Yellow(), Window_Text(), true};
    const int group = Event::Get_Code_By_Number(index + 1);
    return {Colour(Event::Get_Group_Back_Color(group)), Colour(Event::Get_Group_Font_Color(group)),
            false};
}

void TEventCLB::Click_Check(int index) {
    const Event::TEventSet preset = Event::Get_Set_By_Number(index + 1);
    // A group item was clicked, so the presets are recomputed from the groups now checked.
    if (preset.none()) {
        Sync_Presets(*this);
        return;
    }
    const bool state = Checked(index);
    // Each other item is checked only when the preset is now checked and the item's code lies
    // below EventSetLimit and in the preset's set. Unchecking a preset therefore clears every
    // other item.
    for (int j = 0; j < count(); ++j) {
        if (j == index) continue;
        const int code = Event::Get_Code_By_Number(j + 1);
        Set_Checked(j, state && code < Event::EventSetLimit &&
                           preset.test(static_cast<std::size_t>(code)));
    }
}

// Unlike the base version, this toggles the current item without checking whether it is enabled,
// then applies the preset and group rules.
void TEventCLB::DblClick() {
    const int index = currentRow();
    if (index < 0) return;
    Toggle(index);
    Click_Check(index);
}

// The list is created hidden on the template's parent, so its creator still has to place and show
// it.
TClearPartsCLB::TClearPartsCLB(const QWidget& Template) : TCheckListBox(Template.parentWidget()) {
    hide();
    Unit_SetColor::Set_Control_Color(this, Unit_SetColor::TColorMode::Given, clYellow);
    QFont face = font();
    const QFont& model = Template.font();
    // The template's size unit (points or pixels) is copied along with its style flags. The family
    // stays the list's own.
    if (model.pointSizeF() > 0)
        face.setPointSizeF(model.pointSizeF());
    else
        face.setPixelSize(model.pixelSize());
    face.setBold(model.bold());
    face.setItalic(model.italic());
    face.setUnderline(model.underline());
    face.setStrikeOut(model.strikeOut());
    setFont(face);
}
