#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <vector>

class QListWidget;
class QMouseEvent;
class TEditSG;

// What the pick lists and check lists share: enabled flags per item, owner drawing with a
// fixed item height, hot tracking and the hint beside the focused item.
namespace PopupList {

// One flag per item index; an index at or beyond the array counts as enabled. No item
// (index -1) counts as disabled, so Enter with nothing current is refused like a disabled
// item.
class TItemEnabled final {
public:
    bool Is_Item_Enabled(int Index) const;
    // Grows the array with disabled entries up to Index: callers set every item in order.
    void Set_Item_Enabled(int Index, bool Value);

private:
    std::vector<quint8> Item_Enabled;
};

// A list that paints its own items.
class TOwnerDraw {
public:
    virtual void Draw_Item(QPainter& painter, const QRect& rect, int index) const = 0;
    virtual int Item_Height() const = 0;
    // How far the item hint overlaps the list's right part (a check list's box width).
    virtual int Hint_Inset() const = 0;
    // The width item index needs to show its whole name (check box included).
    virtual int Item_Width(int index) const = 0;

protected:
    ~TOwnerDraw() = default;
};

// Routes painting and item size to the list; edits nothing, so checks change only through
// the list's own handlers.
class TOwnerDrawDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    TOwnerDrawDelegate(const TOwnerDraw& owner, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }

private:
    const TOwnerDraw& m_owner;
};

// Common set-up of a pop-up list: owner drawn by Owner, fixed item height, hot tracking, the
// hint following the focused item.
void Set_Up(QListWidget& list, const TOwnerDraw& owner);

// The pointer moved over the list: when it really moved (not the same screen position the
// table saw last), the item under it becomes current; below the last item, none.
void Hot_Track(QListWidget& list, TEditSG& table, const QMouseEvent& event);

// The hint of the focused item beside the list, right of it; a check list passes its check
// box width, which the hint overlaps.
void Show_Item_Hint(const QListWidget& list, int inset);

// The width that shows every item's name whole: the widest item, the frame and, when the
// list scrolls, its scroll bar.
int Needed_Width(const QListWidget& list, const TOwnerDraw& owner, bool scrolls);
// The width a name needs in a font, from the item's left edge (see Paint_Item).
int Name_Width(const QFont& font, const QString& name);

// A plain check list (painted by the style): the width its widest item needs whole, check
// box and margins included, with the list's frame and, when the list scrolls, its scroll bar.
int Check_List_Width(const QListWidget& list, bool scrolls);

// Fills the rectangle and draws the name 2 pixels right of its left edge, in the middle of
// its height like the table's cells.
void Paint_Item(QPainter& painter, const QRect& rect, const QColor& back, const QColor& text,
                const QString& name);

// Colours of the lists.
QColor Yellow();
QColor Disabled_Text();         // sky blue
QColor Focused_Disabled_Text(); // inactive caption text
QColor Window_Text();
QColor Highlight();
QColor White();

} // namespace PopupList
