/*
 * A modal dialog that lists the removable volumes and lets the user pick one. Fill runs on each
 * non-spontaneous show. It replaces m_volumes and the list rows in the same order, so a list row
 * number is also an index into m_volumes. Selected is the single check behind both accessors:
 * SelectedDriveLetter gives a single space and Selected_Root an empty string when nothing is
 * chosen, including after Cancel.
 */
#include "formlogicaldisks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormLogicalDisks::TFormLogicalDisks(QWidget* parent)
    : TModalForm(parent), ListBoxDisks(new QListWidget(this)),
      L_NoDisks(new QLabel(
          QStringLiteral("Съёмные диски не найдены. Подключите прибор кабелем USB."), this)),
      B_Select(Make_Button(QStringLiteral("Выбрать"), Modal::mrOk)),
      B_Cancel(new QPushButton(QStringLiteral("Отказаться"), this)) {
    setObjectName(QStringLiteral("FormLogicalDisks"));
    setWindowTitle(QStringLiteral("Выбор диска устройства:"));
    ListBoxDisks->setObjectName(QStringLiteral("ListBoxDisks"));
    L_NoDisks->setObjectName(QStringLiteral("L_NoDisks"));
    L_NoDisks->setWordWrap(true);
    L_NoDisks->hide();
    B_Select->setObjectName(QStringLiteral("B_Select"));
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    B_Cancel->setAutoDefault(true);
    connect(B_Cancel, &QPushButton::clicked, this, &TFormLogicalDisks::B_CancelClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_Select);
    buttons->addWidget(B_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBoxDisks);
    layout->addWidget(L_NoDisks);
    layout->addLayout(buttons);
    resize(360, 220);
}

void TFormLogicalDisks::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Restoring a minimised window is no new showing: the user's choice stays.
    if (!event->spontaneous()) Fill();
}

void TFormLogicalDisks::Fill() {
    ListBoxDisks->clear();
    m_volumes = Volumes::Removable_Volumes();
    for (const Volumes::TVolume& volume : std::as_const(m_volumes))
        ListBoxDisks->addItem(Volumes::Disk_Line(volume));
    // The first disk is made current so that Select has something to act on. With no disks, Select
    // is disabled and the notice takes the list's place.
    if (!m_volumes.isEmpty()) ListBoxDisks->setCurrentRow(0);
    B_Select->setEnabled(!m_volumes.isEmpty());
    L_NoDisks->setVisible(m_volumes.isEmpty());
}

void TFormLogicalDisks::B_CancelClick() {
    // Clearing the current row makes Selected return null after a Cancel, so the accessors cannot
    // report a disk the user backed out of.
    ListBoxDisks->setCurrentRow(-1);
    done(Modal::mrCancel);
}

const Volumes::TVolume* TFormLogicalDisks::Selected() const {
    const int row = ListBoxDisks->currentRow();
    // A current row alone is not enough: the row must lie within m_volumes and its item must
    // actually be selected.
    const bool chosen = row >= 0 && row < m_volumes.size() && ListBoxDisks->item(row)->isSelected();
    return chosen ? &m_volumes[row] : nullptr;
}

QString TFormLogicalDisks::SelectedDriveLetter() const {
    const Volumes::TVolume* volume = Selected();
    // The blank is a single space, not an empty string.
    return volume ? volume->Name : QStringLiteral(" ");
}

QString TFormLogicalDisks::Selected_Root() const {
    const Volumes::TVolume* volume = Selected();
    return volume ? volume->Root : QString();
}
