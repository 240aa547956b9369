/*
 * Asks which device model a file should be opened as, and shows what that model would lose. The
 * constructor fills the combo box with the selectable device numbers as item data. Ask holds the
 * caller's fits only while the window is up, preselects the model closest to the current device,
 * and returns the chosen number. Show_Fit runs on every selection change and refreshes the
 * not-kept text and list from those fits. Outside Ask, the held pointer is null and Show_Fit does
 * nothing.
 */
#include "formopenas.h"

#include "devicecatalogue.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace u_DevCommand_Base;

TFormOpenAs::TFormOpenAs(QWidget* parent)
    : TModalForm(parent), StaticTextMessage(Make_Notice_Text()), CB_Model(new QComboBox(this)),
      StaticTextNotKept(Make_Notice_Text()), Memo_NotKept(new QPlainTextEdit(this)),
      B_Open(Make_Button(QStringLiteral("Открыть"), Modal::mrOk)),
      B_Cancel(Make_Button(QStringLiteral("Отмена"), Modal::mrCancel)) {
    setObjectName(QStringLiteral("FormOpenAs"));
    setWindowTitle(QStringLiteral("Модель прибора"));
    Fill_Notice_Face();
    CB_Model->setObjectName(QStringLiteral("CB_Model"));
    Memo_NotKept->setObjectName(QStringLiteral("Memo_NotKept"));
    B_Open->setObjectName(QStringLiteral("B_Open"));
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    B_Open->setDefault(true);
    // The loop starts at device 1 and includes DeviceLastRow. Each item's data is the device
    // number that Show_Fit looks up and Ask returns.
    for (int device = 1; device <= DeviceLastRow; ++device) {
        if (Is_Selectable_Device(device))
            CB_Model->addItem(Device_Images[device].Menu_Name.toString(), device);
    }
    Memo_NotKept->setReadOnly(true);
    Memo_NotKept->setLineWrapMode(QPlainTextEdit::NoWrap);
    // When this fires outside Ask, Show_Fit returns at once because m_fits is null.
    connect(CB_Model, &QComboBox::currentIndexChanged, this, &TFormOpenAs::Show_Fit);
    Build_Layout();
}

void TFormOpenAs::Build_Layout() {
    auto* model = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Открыть как:"), this);
    caption->setBuddy(CB_Model);
    model->addWidget(caption);
    model->addWidget(CB_Model, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_Open);
    buttons->addWidget(B_Cancel);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 8);
    outer->addWidget(StaticTextMessage);
    outer->addLayout(model);
    outer->addWidget(StaticTextNotKept);
    outer->addWidget(Memo_NotKept);
    outer->addSpacing(8);
    outer->addLayout(buttons);
    // Only the width is fixed. The height follows the content through adjustSize in Show_Fit.
    setFixedWidth(Notice_Width + 120);
}

std::optional<quint8> TFormOpenAs::Ask(const QString& fileName, const TModelFits& fits) {
    // The pointer is valid only while Ask runs, since ShowModal blocks until the window closes. It
    // is cleared afterwards so later index changes cannot read a gone object.
    m_fits = &fits;
    StaticTextMessage->setText(
        QStringLiteral("По содержимому файла \"%1\" нельзя определить модель прибора, для "
                       "которой он составлен.")
            .arg(fileName));
    {
        // Signals are blocked so the preselection does not trigger Show_Fit. Show_Fit is then
        // called once, explicitly, below.
        const QSignalBlocker quiet(CB_Model);
        // findData answers -1 when the closest model is not in the list. max turns that into the
        // first item, so -1 becomes 0.
        CB_Model->setCurrentIndex(
            std::max(0, CB_Model->findData(m_fits->Closest(Get_Current_Device()))));
    }
    Show_Fit();
    const int result = ShowModal();
    m_fits = nullptr;
    // Cancel, Escape and the close box all give nullopt.
    if (result != Modal::mrOk) return std::nullopt;
    return static_cast<quint8>(CB_Model->currentData().toInt());
}

void TFormOpenAs::Show_Fit() {
    if (!m_fits) return;
    const TModelFit fit = m_fits->Of(static_cast<quint8>(CB_Model->currentData().toInt()));
    QString lines = fit.Not_Kept_Lines.join(u'\n');
    // Not_Kept counts every line, while the list may hold fewer of them. For example, 12 not kept
    // with 10 listed gets a trailing "…".
    if (fit.Not_Kept > fit.Not_Kept_Lines.size()) lines += QStringLiteral("\n…");
    Memo_NotKept->setPlainText(lines);
    // The memo is hidden when the model keeps every line.
    Memo_NotKept->setVisible(fit.Not_Kept != 0);
    StaticTextNotKept->setText(
        fit.Not_Kept == 0
            ? QStringLiteral("Эта модель прочитает все строки параметров файла.")
            : QStringLiteral("Эта модель не прочитает строк параметров файла: %1. При "
                             "сохранении они будут потеряны:")
                  .arg(fit.Not_Kept));
    // This refits the height to the new label text and to the memo being shown or hidden.
    adjustSize();
}

void TFormOpenAs::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    raise();
    // Focus goes to the combo box so the model can be chosen from the keyboard at once.
    CB_Model->setFocus(Qt::OtherFocusReason);
}
