#pragma once

#include "modalform.h"
#include "regdevice.h"

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class TFormSelectPathTree;

// "Параметры работы": the key reader's port, the hint switch and, per model, the save
// folder, the open/save mode and the file-name mask. Edits a copy of the per-model
// settings: only "Применить" stores them, every other way out drops them.
class TDialogConfig final : public TModalForm {
    Q_OBJECT

public:
    // One mask element: its group and its five choices, indexed by mask kind.
    struct TMaskGroup {
        QGroupBox* Box = nullptr;
        QButtonGroup* Kinds = nullptr;
        std::array<QRadioButton*, 5> RB{}; // Пусто, Префикс, Псевдоним, Идентификатор, Постфикс
    };

    explicit TDialogConfig(T_RegDevice& settings, QWidget* parent = nullptr);

    static QString Build_Mask_Name(quint8 kind1, const QString& prefix, const QString& delim1,
                                   quint8 kind2, const QString& alias, const QString& delim2,
                                   quint8 kind3, const QString& ident, const QString& delim3,
                                   quint8 kind4, const QString& suffix);

    // Called after the port changed by "Применить", to bind the key reader to it again.
    void Set_Reader_Binder(std::function<void()> binder) { m_bindReader = std::move(binder); }

    // The catalogue row shown, and the tab of a row (-1: the row has none).
    int Current_Row() const { return m_row; }
    int Tab_Of(int row) const;
    TFormSelectPathTree& Path_Picker() { return *m_pathTree; }

    QLabel* const L_PortTM;
    QLineEdit* const ME_PortTM;
    QCheckBox* const CB_HideHint;
    QTabBar* const tbc_SaveParam;
    QLabel* const L_OpenMode;
    QRadioButton* const RB_OpenNormal;
    QRadioButton* const RB_OpenList;
    QLabel* const L_SavePath;
    QLineEdit* const E_SavePath;
    QPushButton* const B_SavePath;
    QCheckBox* const CB_SaveMask;
    QGroupBox* const GB_SaveMask;
    std::array<TMaskGroup, 4> GB_Mask;
    QLabel* const L_MaskPref;
    QLineEdit* const E_MaskPref;
    QLabel* const L_MaskSuff;
    QLineEdit* const E_MaskSuff;
    std::array<QLabel*, 3> L_MaskDelimiter{};
    std::array<QLineEdit*, 3> E_MaskDelimiter{};
    QLabel* const L_Example;
    QLabel* const ST_Example;
    QPushButton* const B_OK;
    QPushButton* const B_Cancel;

public Q_SLOTS:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Make_Mask_Controls();
    void Build_Layout();
    QWidget* Build_Model_Panel();
    QGroupBox* Build_Mask_Box();
    void Attach_Hints();
    void Attach_Handlers();
    void Attach_Label_Clicks();
    void Make_Tabs();

    void FormShow();
    void Load_Row(int row);
    void Load_Kinds(const TSaveParam& p);
    void Show_Kinds(int row);
    void Store_Row(int row);
    quint8 Checked_Kind(int element) const;
    QString Folder_Setting(const QString& text) const;
    void Tab_Changed(int index);
    void Enable_Folder();
    void Enable_Mask();
    void Update_Example();
    void B_SavePathClick();
    void B_OKClick();

    T_RegDevice& m_settings;
    std::array<TSaveParam, u_DevCommand_Base::CatalogueSize> m_rows{};
    std::array<int, u_DevCommand_Base::DeviceCurrent + 1> m_tabOfRow{};
    QList<int> m_rowOfTab;
    int m_row = u_DevCommand_Base::DeviceCurrent;
    bool m_open = false; // shown and not yet closed
    TFormSelectPathTree* const m_pathTree;
    std::function<void()> m_bindReader;
};
