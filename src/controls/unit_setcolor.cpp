#include "unit_setcolor.h"

#include "bitbtn.h"
#include "checklistbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSlider>
#include <QTreeView>

#include <array>
#include <cstdlib>

namespace Unit_SetColor {

namespace {

// System colour indexes (the low byte of a system colour) to palette roles.
constexpr std::array<QPalette::ColorRole, 31> SystemRoles = {
    QPalette::Button,          // 0 scroll bar
    QPalette::Window,          // 1 desktop
    QPalette::Highlight,       // 2 active caption
    QPalette::Mid,             // 3 inactive caption
    QPalette::Window,          // 4 menu
    QPalette::Base,            // 5 window
    QPalette::Shadow,          // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::Text,            // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Mid,             // 10 active border
    QPalette::Mid,             // 11 inactive border
    QPalette::Dark,            // 12 application work space
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlight text
    QPalette::Button,          // 15 button face
    QPalette::Dark,            // 16 button shadow
    QPalette::PlaceholderText, // 17 grey text
    QPalette::ButtonText,      // 18 button text
    QPalette::WindowText,      // 19 inactive caption text
    QPalette::Light,           // 20 button highlight
    QPalette::Shadow,          // 21 3D dark shadow
    QPalette::Midlight,        // 22 3D light
    QPalette::ToolTipText,     // 23 info text
    QPalette::ToolTipBase,     // 24 info background
    QPalette::Base,            // 25 unused
    QPalette::Link,            // 26 hot light
    QPalette::Highlight,       // 27 gradient active caption
    QPalette::Mid,             // 28 gradient inactive caption
    QPalette::Highlight,       // 29 menu highlight
    QPalette::Window,          // 30 menu bar
};

QPalette::ColorRole System_Role(TColor colour) {
    const std::size_t index = colour & 0xFFu;
    return index < SystemRoles.size() ? SystemRoles[index] : QPalette::Base;
}

// Labels, check boxes and sliders paint no background of their own unless asked to.
bool Fills_Background(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr ||
           qobject_cast<const QCheckBox*>(control) != nullptr ||
           qobject_cast<const QSlider*>(control) != nullptr;
}

bool Is_List(const QWidget* control) {
    return qobject_cast<const QListView*>(control) != nullptr ||
           qobject_cast<const QTreeView*>(control) != nullptr ||
           qobject_cast<const QComboBox*>(control) != nullptr;
}

void Apply_Color(QWidget* control, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(role, color);
    // A closed combo box shows its face, not its list.
    if (qobject_cast<const QComboBox*>(control) != nullptr)
        palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
    if (Fills_Background(control)) control->setAutoFillBackground(true);
}

} // namespace

QColor To_QColor(TColor colour, const QPalette& palette) {
    if (Is_System_Color(colour)) return palette.color(QPalette::Active, System_Role(colour));
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

QColor To_QColor(TColor colour) {
    return To_QColor(colour, QApplication::palette());
}

std::optional<QPalette::ColorRole> Color_Role(const QWidget* control) {
    if (control == nullptr) return std::nullopt;
    // Each class fills its background in its own role: labels the window colour, check
    // boxes and radio buttons the button colour.
    if (Fills_Background(control)) return control->backgroundRole();
    if (qobject_cast<const QLineEdit*>(control) != nullptr || Is_List(control))
        return QPalette::Base;
    return std::nullopt;
}

std::optional<TColor> Normal_Color(const QWidget* control) {
    if (control == nullptr) return std::nullopt;
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->isReadOnly() ? clBtnFace : clWindow;
    if (Fills_Background(control) || qobject_cast<const TCheckListBox*>(control) != nullptr)
        return clBtnFace;
    if (Is_List(control)) return clWindow;
    return std::nullopt;
}

void Set_Control_Color(QWidget* Control, TColorMode Mode, TColor Colour) {
    const std::optional<QPalette::ColorRole> role = Color_Role(Control);
    if (!role) return;
    TColor colour = Colour;
    if (Mode == TColorMode::Focus)
        colour = Focus_Color;
    else if (Mode == TColorMode::Normal)
        colour = *Normal_Color(Control);
    Apply_Color(Control, *role, To_QColor(colour, QApplication::palette()));
}

void Draw_Button_Glyph(TBitBtn* Button, const QList<QPixmap>& ImageList, TColor BackColour,
                       const QString& Caption) {
    if (Button == nullptr) return;
    const int tag = Button->Tag();
    const QPixmap image = tag >= 1 && tag <= ImageList.size() ? ImageList[tag - 1] : QPixmap();
    Button->setText(Caption);
    Button->Set_Glyph(image, To_QColor(BackColour));
}

void Draw_Button_Focused(TBitBtn* Button, const QList<QPixmap>& ImageList, const QString& Caption) {
    if (Button != nullptr && Button->Tag() != 0)
        Draw_Button_Glyph(Button, ImageList, Focus_Color, Caption);
}

void Draw_Button_Normal(TBitBtn* Button, const QList<QPixmap>& ImageList, const QString& Caption) {
    if (Button != nullptr && Button->Tag() != 0)
        Draw_Button_Glyph(Button, ImageList, clBtnFace, Caption);
}

void Draw_Form_Buttons(QWidget* Form, const QList<QPixmap>& ImageList,
                       const QStringList& Captions) {
    if (Form == nullptr) return;
    const QList<TBitBtn*> buttons = Form->findChildren<TBitBtn*>();
    for (auto it = buttons.crbegin(); it != buttons.crend(); ++it) {
        TBitBtn* button = *it;
        if (button->Tag() == 0) continue;
        const int index = std::abs(button->Tag()) - 1;
        // A tag without a caption keeps the button's own text rather than blanking it.
        const QString caption = index < Captions.size() ? Captions[index] : button->text();
        if (button->hasFocus())
            Draw_Button_Focused(button, ImageList, caption);
        else
            Draw_Button_Normal(button, ImageList, caption);
    }
}

const QStringList& Main_Button_Captions() {
    static const QStringList captions = {
        QStringLiteral("Открыть"),
        QStringLiteral("Печать"),
        QStringLiteral("В устройство..."),
        QStringLiteral("Сохранить"),
        QStringLiteral("Связь"),
        QStringLiteral("По-умолчанию"),
        QStringLiteral("Настройки"),
        QStringLiteral("Отменить"),
        QStringLiteral("Открыть файл"),
        QStringLiteral("Выбрать файл \"в ручную\""),
        QStringLiteral("Генерация ключа"),
        QStringLiteral("Очистка ключа"),
        QStringLiteral("Разделы для очистки"),
        QStringLiteral("Очистить разделы"),
        QStringLiteral("Загрузить логи"),
        QStringLiteral("Сохранить логи"),
    };
    return captions;
}

} // namespace Unit_SetColor
