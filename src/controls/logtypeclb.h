#pragma once

#include "checklistbox.h"
#include "log_image.h"

// The category filter of the log page: one check box per filter category, filled column by
// column in four columns, each item in its category's text and background colours, so the
// list is the table's colour legend as well.
class TLogTypeCLB final : public TCheckListBox {
    Q_OBJECT

public:
    explicit TLogTypeCLB(QWidget* parent = nullptr);

    int Columns() const { return m_columns; }
    void Set_Columns(int Columns);
    // The filter categories' names, unchecked.
    void Fill();

    // The categories of the checked items.
    u_Logs_Image::TLog_Set Get_Mask() const;
    // Checks exactly the items whose category Mask holds; no check signal follows.
    void Set_Checks(u_Logs_Image::TLog_Set Mask);

    // Rows of the columns, the font height and the item height fitted to the list's height;
    // for a hidden list when it is next shown.
    void Fit_Rows();
    int Item_Height() const { return m_itemHeight; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int m_columns = 4;
    int m_itemHeight = 16;
    bool m_fitDue = false;
};
