#include "formasksave.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Window_Width = 480;

QLabel* Make_Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TFormAskSave::TFormAskSave(QWidget* parent)
    : TModalForm(parent),
      StaticTextMessage(Make_Text(QStringLiteral("Конфигурация изменена и не сохранена"), this)),
      StaticTextRecomendation(Make_Text(QStringLiteral("Сохранить изменения?"), this)),
      B_Save(Make_Button(QStringLiteral("Сохранить"), Modal::mrYes)),
      B_Discard(Make_Button(QStringLiteral("Не сохранять"), Modal::mrNo)),
      B_Cancel(Make_Button(QStringLiteral("Отмена"), Modal::mrCancel)) {
    setObjectName(QStringLiteral("FormAskSave"));
    setWindowTitle(QStringLiteral("Сообщение"));
    Fill_Face(QColor(190, 240, 190)); // the notice window's green: a question, not an error
    B_Save->setObjectName(QStringLiteral("B_Save"));
    B_Discard->setObjectName(QStringLiteral("B_Discard"));
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    B_Save->setDefault(true);
    Build_Layout();
}

void TFormAskSave::Build_Layout() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {B_Save, B_Discard, B_Cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 8);
    outer->addWidget(StaticTextMessage);
    outer->addWidget(StaticTextRecomendation);
    outer->addSpacing(8);
    outer->addLayout(buttons);
    setFixedWidth(Window_Width);
}

void TFormAskSave::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    raise();
    B_Save->setFocus(Qt::OtherFocusReason);
}
