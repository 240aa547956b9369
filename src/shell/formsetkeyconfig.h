#pragma once

#include "modalform.h"
#include "testlit.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Characters a file key may hold: blank, digits, "A" to "z", Cyrillic letters with Ё and ё.
TestLit::TCharSet File_Key_Chars();

// Asks for the key of an enciphered configuration file.
class TFormDialogSetKeyConfig final : public TModalForm {
    Q_OBJECT

public:
    explicit TFormDialogSetKeyConfig(QWidget* parent = nullptr);

    QString Key_Text() const;
    void Clear_Key();
    // The wrong-key line "(текущий ключ не верный)".
    void Show_Error_Key(bool show);
    // "Выход" at start-up, "Закрыть" later.
    void Set_Cancel_Caption(const QString& caption);
    // The last key confirmed with "Применить", for the whole run.
    static const QString& Last_Key();

    QLineEdit* const EditKEYConfig;
    QLabel* const StaticTextErrorKey;
    QPushButton* const BtnOK;
    QPushButton* const BtnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Lay_Out();
    static QString& Confirmed_Key();
};
