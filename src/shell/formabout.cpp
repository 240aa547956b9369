/*
 * A fixed-size modal window that shows a standard information icon beside the program's name in
 * bold, the version line and a line about what the program configures.
 */
#include "formabout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

TFormAbout::TFormAbout(QWidget* parent) : TModalForm(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    // The caption has always begun with a Latin "O"; kept as users know it.
    setWindowTitle(QStringLiteral("O программе"));
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    auto* title = new QLabel(QStringLiteral("Конфигуратор устройств \"Вельмо\""), this);
    QFont font = title->font();
    font.setBold(true);
    // Scales the label's current size rather than setting a fixed point size, so the title stays
    // larger than the other lines whatever the default font is.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    auto* lines = new QVBoxLayout;
    lines->addWidget(title);
    lines->addWidget(new QLabel(Version_Line(), this));
    lines->addWidget(new QLabel(
        QStringLiteral("Настройка охранно-пожарных приборов и объектовых передатчиков"), this));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(20);
    outer->addWidget(picture, 0, Qt::AlignTop);
    outer->addLayout(lines);
    // The size is frozen at what the layout asks for once all labels are in, so the window cannot
    // be resized.
    setFixedSize(sizeHint());
}
