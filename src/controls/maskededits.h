#pragma once

#include "testlit.h"

#include <QLineEdit>

class TEditSG;

// The text editors of table cells, each with a fixed character class. Whatever way text
// gets in (typed, pasted, dropped, input method), characters outside the class are left
// out; the table sets the maximum length. In a table pop-up, Enter closes the editor
// keeping the value and Esc closes it discarding the value.
class TMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    void Set_Table(TEditSG* table) { m_table = table; }
    TEditSG* Table() const { return m_table; }

protected:
    TMaskEdit(TestLit::TInputClass inputClass, QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;

private:
    TEditSG* m_table = nullptr;
};

// Digits: delays, times, numbers.
class TEditDigit final : public TMaskEdit {
    Q_OBJECT
public:
    explicit TEditDigit(QWidget* parent = nullptr);
};

// Letters (Latin and Cyrillic), digits and "_": loop and key names.
class TEditText final : public TMaskEdit {
    Q_OBJECT
public:
    explicit TEditText(QWidget* parent = nullptr);
};

// Digits, "#", "*" and "+": phone numbers.
class TEditPhone final : public TMaskEdit {
    Q_OBJECT
public:
    explicit TEditPhone(QWidget* parent = nullptr);
};

// Hexadecimal digits as typed: key codes.
class TEditHEX final : public TMaskEdit {
    Q_OBJECT
public:
    explicit TEditHEX(QWidget* parent = nullptr);
};
