#pragma once

#include "checklistbox.h"
#include "popuplist.h"

#include <vector>

class TEditSG;

// The several-choice check list of a table pop-up. Items are two-part texts like those of
// TEditLB and can be disabled one by one: a disabled item's check cannot be changed.
class TEditCLB : public TCheckListBox, public PopupList::TOwnerDraw {
    Q_OBJECT

public:
    explicit TEditCLB(QWidget* parent = nullptr);

    void Set_Table(TEditSG* table) { m_table = table; }
    TEditSG* Table() const { return m_table; }

    bool Is_Item_Enabled(int Index) const { return m_enabled.Is_Item_Enabled(Index); }
    void Set_Item_Enabled(int Index, bool Value) { m_enabled.Set_Item_Enabled(Index, Value); }
    int ItemIndex() const { return currentRow(); }

    // Checks set by the program; no check handler runs.
    bool Checked(int index) const;
    void Set_Checked(int index, bool checked);

    // The checks as they stand when the list opens, to tell whether the user changed any.
    void Remember_Checks();
    bool Checks_Changed() const;

    void Set_Item_Height(int height);
    int Item_Height() const override { return m_itemHeight; }
    int Hint_Inset() const override { return m_itemHeight; }
    int Item_Width(int index) const override;
    void Draw_Item(QPainter& painter, const QRect& rect, int index) const override;

protected:
    struct TItemLook {
        QColor Back;
        QColor Text;
        bool Bold = false;
    };
    virtual TItemLook Item_Look(int index, bool focused) const;
    // The user changed the check of item index (its box clicked, or Space).
    virtual void Click_Check(int index);
    virtual void DblClick();
    void Toggle(int index);
    // The square at the item's left that holds its check box.
    QRect Check_Area(const QRect& itemRect) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Key_Space();
    int Box_At(const QPoint& pos) const;

    TEditSG* m_table = nullptr;
    PopupList::TItemEnabled m_enabled;
    int m_itemHeight = 16;
    int m_pressedBox = -1;
    std::vector<bool> m_openChecks;
};

// Partitions or relays of a key: disabled items drawn like those of TEditLB.
class TKeyCLB final : public TEditCLB {
    Q_OBJECT
public:
    using TEditCLB::TEditCLB;

protected:
    TItemLook Item_Look(int index, bool focused) const override;
};

// Event groups and presets of an SMS phone: item i is the (i + 1)-th row of the event table
// offered to the current model. Checking a preset checks exactly its groups; changing a
// group re-checks the presets that match.
class TEventCLB final : public TEditCLB {
    Q_OBJECT
public:
    using TEditCLB::TEditCLB;

    // Each preset is checked exactly when its groups are the checked groups.
    static void Sync_Presets(TEditCLB& CheckList);

protected:
    TItemLook Item_Look(int index, bool focused) const override;
    void Click_Check(int index) override;
    void DblClick() override;
};

// The plain check list that the key page lays out itself (partitions to clear).
class TClearPartsCLB final : public TCheckListBox {
    Q_OBJECT
public:
    // Placed on the template's parent, hidden, yellow, in the template's font size and style.
    explicit TClearPartsCLB(const QWidget& Template);
};
