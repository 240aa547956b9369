/*
 * Asks for the key of an enciphered configuration file. The key line echoes as a password, takes
 * only File_Key_Chars, and stops at CryCipher::Cry_Key_Length. Clicking "Применить" copies the
 * typed text into a static string, which Last_Key reads for the rest of the run, even after the
 * window is freed. The window has a fixed size, with every widget placed by hand in Lay_Out.
 */
#include "formsetkeyconfig.h"

#include "crycipher.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Window_Width = 360;
constexpr int Window_Height = 179;
constexpr int Edit_Left = 16;
constexpr int Button_Width = 120;
constexpr int Button_Height = 30;
constexpr int Button_Top = 96;

} // namespace

// The same letters the common page lets a user put in a key, so every key that can be
// set can also be typed here; "[" to "`" were always accepted and stay so.
TestLit::TCharSet File_Key_Chars() {
    // The TextSpace input class is widened with the range from '[' to '`'.
    return TestLit::Input_Class_Chars(TestLit::TInputClass::TextSpace).With_Range('[', '`');
}

TFormDialogSetKeyConfig::TFormDialogSetKeyConfig(QWidget* parent)
    : TModalForm(parent), EditKEYConfig(new QLineEdit(this)),
      StaticTextErrorKey(new QLabel(QStringLiteral("(текущий ключ не верный)"), this)),
      BtnOK(Make_Button(QStringLiteral("Применить"), Modal::mrOk)),
      BtnCancel(Make_Button(QStringLiteral("Отказаться"), Modal::mrCancel)) {
    setObjectName(QStringLiteral("FormDialogSetKeyConfig"));
    setWindowTitle(QStringLiteral("Задайте ключ шифрования файла конфигурации"));
    EditKEYConfig->setEchoMode(QLineEdit::Password);
    TestLit::Set_Char_Filter(EditKEYConfig, File_Key_Chars(), true);
    // The key can be no longer than the cipher's key length.
    TestLit::Set_Max_Length(EditKEYConfig, CryCipher::Cry_Key_Length);
    QPalette palette = StaticTextErrorKey->palette();
    // Pure red text for the wrong-key line.
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    StaticTextErrorKey->setPalette(palette);
    StaticTextErrorKey->setAlignment(Qt::AlignCenter);
    BtnOK->setDefault(true);
    // The key is saved only on this click. Cancel leaves the previously confirmed key as it was.
    connect(BtnOK, &QPushButton::clicked, this, [this] { Confirmed_Key() = Key_Text(); });
    Lay_Out();
}

// Fixed layout: the key line, the wrong-key line, two buttons splitting the width.
void TFormDialogSetKeyConfig::Lay_Out() {
    setFixedSize(Window_Width, Window_Height);
    // The line spans 360-2×16 = 328 pixels.
    EditKEYConfig->setGeometry(Edit_Left, 30, Window_Width - 2 * Edit_Left, 26);
    StaticTextErrorKey->setGeometry(Edit_Left, 62, Window_Width - 2 * Edit_Left, 24);
    // The wrong-key line starts visible. Show_Error_Key hides or shows it.
    StaticTextErrorKey->show();
    // (360-240)/4 = 30, so OK sits at 30 and Cancel at 30×3+120 = 210. That leaves 30-pixel
    // margins and a 60-pixel gap between the buttons.
    const int okLeft = (Window_Width - 2 * Button_Width) / 4;
    BtnOK->setGeometry(okLeft, Button_Top, Button_Width, Button_Height);
    BtnCancel->setGeometry(okLeft * 3 + Button_Width, Button_Top, Button_Width, Button_Height);
}

QString TFormDialogSetKeyConfig::Key_Text() const {
    return EditKEYConfig->text();
}

void TFormDialogSetKeyConfig::Clear_Key() {
    EditKEYConfig->clear();
}

void TFormDialogSetKeyConfig::Show_Error_Key(bool show) {
    StaticTextErrorKey->setVisible(show);
}

void TFormDialogSetKeyConfig::Set_Cancel_Caption(const QString& caption) {
    BtnCancel->setText(caption);
}

QString& TFormDialogSetKeyConfig::Confirmed_Key() {
    // A function-local static, so it outlives every instance of the window.
    static QString key;
    return key;
}

const QString& TFormDialogSetKeyConfig::Last_Key() {
    return Confirmed_Key();
}

void TFormDialogSetKeyConfig::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    raise();
    // Focus goes to the key line so typing can start at once.
    EditKEYConfig->setFocus(Qt::OtherFocusReason);
}
