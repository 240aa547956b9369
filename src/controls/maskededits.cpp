/*
 * Builds the table-cell editors: each constructor passes its character class to Set_Input_Class,
 * and the key handler lets a linked table close the editor on Enter or Esc.
 */
#include "maskededits.h"

#include "editsg.h"

#include <QKeyEvent>

using TestLit::TInputClass;

TMaskEdit::TMaskEdit(TInputClass inputClass, QWidget* parent) : QLineEdit(parent) {
    TestLit::Set_Input_Class(this, inputClass);
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool closes = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (m_table == nullptr || !closes) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Esc clears the table's Accepted flag before the close, which marks the value as discarded;
    // Enter leaves the flag as it stands.
    if (key == Qt::Key_Escape) m_table->Accepted = false;
    m_table->Close_Editor();
    event->accept();
}

TEditDigit::TEditDigit(QWidget* parent) : TMaskEdit(TInputClass::Digital, parent) {}
TEditText::TEditText(QWidget* parent) : TMaskEdit(TInputClass::Text, parent) {}
TEditPhone::TEditPhone(QWidget* parent) : TMaskEdit(TInputClass::PhoneNumber, parent) {}
TEditHEX::TEditHEX(QWidget* parent) : TMaskEdit(TInputClass::Hex, parent) {}
