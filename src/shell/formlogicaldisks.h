#pragma once

#include "modalform.h"
#include "volumes.h"

class QLabel;
class QListWidget;
class QPushButton;

// "Выбор диска устройства:": the removable disks, read afresh each time the window is shown;
// with none, a line says so.
class TFormLogicalDisks final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormLogicalDisks(QWidget* parent = nullptr);

    // The letter (elsewhere the mount point) of the selected disk, or a blank when none.
    QString SelectedDriveLetter() const;
    // The folder of the selected disk; empty when none.
    QString Selected_Root() const;

    QListWidget* const ListBoxDisks;
    QLabel* const L_NoDisks;     // under an empty list: why there is nothing to choose
    QPushButton* const B_Select; // "Выбрать"
    QPushButton* const B_Cancel; // "Отказаться"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void B_CancelClick();
    const Volumes::TVolume* Selected() const;

    QList<Volumes::TVolume> m_volumes;
};
