/*
 * Base of the small modal windows. Escape goes through reject to the result a subclass picks in
 * Escape_Result, and the close box ends with Cancel. Each made button ends the dialog with its own
 * result, and helpers colour the face and lay out plain notice text.
 */
#include "modalform.h"

#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QPushButton>

TModalForm::TModalForm(QWidget* parent) : QDialog(parent) {}

// QDialog sends Escape here.
void TModalForm::reject() {
    // An Escape_Result of 0 leaves the window open, since done is not called.
    if (const int result = Escape_Result()) done(result);
}

void TModalForm::closeEvent(QCloseEvent* event) {
    if (isVisible()) done(Modal::mrCancel);
    event->accept();
}

QPushButton* TModalForm::Make_Button(const QString& caption, int result) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void TModalForm::Fill_Face(const QColor& colour) {
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, colour);
    setPalette(face);
}

void TModalForm::Fill_Notice_Face() {
    Fill_Face(QColor(190, 240, 190));
}

QLabel* TModalForm::Make_Notice_Text(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString Display_Lines(const QString& text) {
    QString lines = text;
    // CR LF is replaced first; otherwise "a\r\nb" would become "a\n\nb".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}
