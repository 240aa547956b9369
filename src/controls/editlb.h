#pragma once

#include "popuplist.h"

#include <QListWidget>

class TEditSG;

// The one-choice pick list of a table pop-up. Items are two-part texts (name, "|", hint):
// the name is drawn, the hint shows beside the focused item. Items can be disabled one by
// one: a disabled item can be current but cannot be accepted.
class TEditLB : public QListWidget, public PopupList::TOwnerDraw {
    Q_OBJECT

public:
    explicit TEditLB(QWidget* parent = nullptr);

    // The table whose pop-up hosts this list; without one the keys keep their usual meaning.
    void Set_Table(TEditSG* table) { m_table = table; }
    TEditSG* Table() const { return m_table; }

    bool Is_Item_Enabled(int Index) const { return m_enabled.Is_Item_Enabled(Index); }
    void Set_Item_Enabled(int Index, bool Value) { m_enabled.Set_Item_Enabled(Index, Value); }
    int ItemIndex() const { return currentRow(); }

    void Set_Item_Height(int height);
    int Item_Height() const override { return m_itemHeight; }
    int Hint_Inset() const override { return 0; }
    int Item_Width(int index) const override;
    void Draw_Item(QPainter& painter, const QRect& rect, int index) const override;

protected:
    // Background of an item that is not the focused one.
    virtual QColor Item_Back_Color(int index) const;
    // Enter (also a double click): an enabled current item is accepted and the list closes;
    // otherwise the key is dropped and the list stays open.
    void Key_Enter();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TEditSG* m_table = nullptr;
    PopupList::TItemEnabled m_enabled;
    int m_itemHeight = 16;
};

// Typed lists: item i stands for the (i + 1)-th row of a code table offered to the current
// model and is drawn on that row's background colour.

class TReleLB final : public TEditLB {
    Q_OBJECT
public:
    using TEditLB::TEditLB;

protected:
    QColor Item_Back_Color(int index) const override;
};

class TOkLB final : public TEditLB {
    Q_OBJECT
public:
    using TEditLB::TEditLB;

protected:
    QColor Item_Back_Color(int index) const override;
};

class TKeyLB final : public TEditLB {
    Q_OBJECT
public:
    using TEditLB::TEditLB;

protected:
    QColor Item_Back_Color(int index) const override;
};

class TShleifLB final : public TEditLB {
    Q_OBJECT
public:
    using TEditLB::TEditLB;

protected:
    QColor Item_Back_Color(int index) const override;
};

class TSmsLB final : public TEditLB {
    Q_OBJECT
public:
    using TEditLB::TEditLB;

protected:
    QColor Item_Back_Color(int index) const override;
};

// Call modes: the colours of the event-mode group of the edited document's data-call mode.
class TGsmLB final : public TEditLB {
    Q_OBJECT
public:
    using TEditLB::TEditLB;

protected:
    QColor Item_Back_Color(int index) const override;
};
