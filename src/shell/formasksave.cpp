/*
 * A fixed-width modal question with two notice lines and three buttons, each closing the form with
 * its own Modal result: mrYes to save, mrNo to discard, mrCancel to keep everything. The face and
 * text come from the notice helpers of TModalForm, and the layout is built last, once every button
 * has its name and default.
 */
#include "formasksave.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAskSave::TFormAskSave(QWidget* parent)
    : TModalForm(parent),
      StaticTextMessage(Make_Notice_Text(QStringLiteral("Конфигурация изменена и не сохранена"))),
      StaticTextRecomendation(Make_Notice_Text(QStringLiteral("Сохранить изменения?"))),
      B_Save(Make_Button(QStringLiteral("Сохранить"), Modal::mrYes)),
      B_Discard(Make_Button(QStringLiteral("Не сохранять"), Modal::mrNo)),
      B_Cancel(Make_Button(QStringLiteral("Отмена"), Modal::mrCancel)) {
    setObjectName(QStringLiteral("FormAskSave"));
    setWindowTitle(QStringLiteral("Сообщение"));
    Fill_Notice_Face();
    B_Save->setObjectName(QStringLiteral("B_Save"));
    B_Discard->setObjectName(QStringLiteral("B_Discard"));
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    // Enter answers "save" unless focus sits on another button.
    B_Save->setDefault(true);
    Build_Layout();
}

void TFormAskSave::Build_Layout() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Left to right: save, discard, cancel; the stretches on both sides keep the row centred.
    for (QPushButton* b : {B_Save, B_Discard, B_Cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 8);
    outer->addWidget(StaticTextMessage);
    outer->addWidget(StaticTextRecomendation);
    outer->addSpacing(8);
    outer->addLayout(buttons);
    setFixedWidth(Notice_Width);
}

void TFormAskSave::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Brought to the front on every showing, then focus is put on the save button so the keyboard
    // answers it first.
    raise();
    B_Save->setFocus(Qt::OtherFocusReason);
}
