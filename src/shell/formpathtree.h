#pragma once

#include "modalform.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Выбор папки для размещения файлов конфигурации": a tree of the drives and their folders,
// read afresh each time the window is shown and folder by folder as the user opens them.
class TFormSelectPathTree final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormSelectPathTree(QWidget* parent = nullptr);

    // The folder in and, after "OK", out.
    const QString& Path() const { return m_path; }
    void Set_Path(const QString& path) { m_path = path; }

    QTreeWidget* const TV_Folders;
    QLabel* const StaticText_TempPath;
    QPushButton* const B_OK;
    QPushButton* const B_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill_Roots();
    void Expand(QTreeWidgetItem* item);
    void Selection_Changed();
    void B_OKClick();

    QString m_path;
};
