/*
 * Tests how Unit_SetColor turns stored colours into QColor, which widget classes it recolours and
 * with what normal colour, and how it paints captioned buttons by their tag. Colours are checked
 * both through the palette role the unit picks and through grabbed pixels, so a test fails when
 * the user would see the wrong face. Every slot builds its own widgets and frees them at its end.
 * initTestCase sets the Fusion style before any slot runs, so each grab is painted by the same
 * style.
 */
#include "bitbtn.h"
#include "checklistbox.h"
#include "unit_setcolor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using Unit_SetColor::TColorMode;

namespace {

using TMaker = std::function<QWidget*()>;

// Starts read-only, so its normal colour is the button face rather than the window colour of an
// editable edit.
QLineEdit* Read_Only_Edit() {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    return edit;
}

// Dereferences the role unchecked, so only for classes that Color_Role gives a role.
QColor Shown(QWidget* widget) {
    return widget->palette().color(*Unit_SetColor::Color_Role(widget));
}

// The part of a control's painted pixels that show the focus yellow (a combo box's face is
// a gradient of it).
bool Is_Yellowish(const QColor& c) {
    // The thresholds take a gradient's near-yellow shades as well as pure yellow.
    return c.red() > 200 && c.green() > 200 && c.blue() < 100;
}

// Counts yellowish pixels over the whole grab: for a 160 by 120 control, 19200 pixels, a share
// above 0.5 means more than 9600 of them.
double Yellow_Share(QWidget& control) {
    const QImage image = control.grab().toImage();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            yellow += Is_Yellowish(image.pixelColor(x, y)) ? 1 : 0;
    return double(yellow) / (image.width() * image.height());
}

// A pixel of the face, inside the button's bevel and clear of the caption.
QColor Face_Pixel(TBitBtn& button) {
    // Point (7, 7) is taken as lying inside the bevel and away from the caption.
    return button.grab().toImage().pixelColor(7, 7);
}

// An 8 by 8 pixmap whose 2-pixel border is the corner colour and whose inner 4 by 4 block, from
// (2, 2) to (5, 5), is the centre colour.
QPixmap Image_With_Corner(const QColor& corner, const QColor& centre) {
    QPixmap image(8, 8);
    image.fill(corner);
    QPainter painter(&image);
    painter.fillRect(2, 2, 4, 4, centre);
    return image;
}

} // namespace

class TstUnitSetColor final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One style for every slot, so the pixel checks do not depend on the platform's default look.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    // Stored colours keep red in the low byte and blue in the high byte: 0x123456 gives red 0x56,
    // green 0x34 and blue 0x12.
    void blueHighColoursConvert_data() {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("focus yellow") << uint(Unit_SetColor::Focus_Color) << QColor(255, 255, 0);
        QTest::newRow("pale yellow")
            << uint(Unit_SetColor::Focus_Cell_Color) << QColor(255, 255, 150);
        QTest::newRow("red") << 0x0000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0xFF0000u << QColor(0, 0, 255);
        QTest::newRow("maroon") << 0x000080u << QColor(128, 0, 0);
        QTest::newRow("grey") << 0x808080u << QColor(128, 128, 128);
        QTest::newRow("mixed") << 0x123456u << QColor(0x56, 0x34, 0x12);
    }
    void blueHighColoursConvert() {
        QFETCH(uint, colour);
        QFETCH(QColor, expected);
        // An empty palette is passed: a direct colour must not depend on it.
        QCOMPARE(Unit_SetColor::To_QColor(colour, QPalette()), expected);
    }

    void systemColoursComeFromThePalette_data() {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<int>("role");
        // Each system index maps to one palette role, and an index the unit does not know falls
        // back to Base.
        QTest::newRow("window") << uint(clWindow) << int(QPalette::Base);
        QTest::newRow("window text") << uint(clWindowText) << int(QPalette::Text);
        QTest::newRow("button face") << uint(clBtnFace) << int(QPalette::Button);
        QTest::newRow("highlight") << uint(clHighlight) << int(QPalette::Highlight);
        QTest::newRow("unknown index") << uint(SystemColorFlag | 0xEE) << int(QPalette::Base);
    }
    void systemColoursComeFromThePalette() {
        QFETCH(uint, colour);
        QFETCH(int, role);
        QPalette palette;
        // Each role gets a distinct colour, so a lookup in the wrong role fails the comparison.
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        palette.setColor(QPalette::Text, QColor(4, 5, 6));
        palette.setColor(QPalette::Button, QColor(7, 8, 9));
        palette.setColor(QPalette::Highlight, QColor(10, 11, 12));
        QCOMPARE(Unit_SetColor::To_QColor(colour, palette),
                 palette.color(static_cast<QPalette::ColorRole>(role)));
    }

    void controlColourByClass_data() {
        QTest::addColumn<TMaker>("make");
        QTest::addColumn<uint>("normal");
        // The normal colour depends on the class: input and list controls take the window colour,
        // the other controls the button face.
        const uint face = clBtnFace;
        const uint window = clWindow;
        QTest::newRow("label") << TMaker([] { return new QLabel; }) << face;
        QTest::newRow("edit") << TMaker([] { return new QLineEdit; }) << window;
        QTest::newRow("read-only edit") << TMaker([] { return Read_Only_Edit(); }) << face;
        QTest::newRow("radio button") << TMaker([] { return new QRadioButton; }) << face;
        QTest::newRow("check box") << TMaker([] { return new QCheckBox; }) << face;
        QTest::newRow("track bar") << TMaker([] { return new QSlider; }) << face;
        QTest::newRow("check list") << TMaker([] { return new TCheckListBox; }) << face;
        QTest::newRow("list box") << TMaker([] { return new QListWidget; }) << window;
        QTest::newRow("tree view") << TMaker([] { return new QTreeWidget; }) << window;
        QTest::newRow("combo box") << TMaker([] { return new QComboBox; }) << window;
    }
    void controlColourByClass() {
        QFETCH(TMaker, make);
        QFETCH(uint, normal);
        // The widget has no parent, so the unique_ptr alone deletes it.
        const std::unique_ptr<QWidget> control(make());
        QCOMPARE(Unit_SetColor::Normal_Color(control.get()), std::optional<TColor>(normal));

        // Focus ignores the colour passed, 0x123456 here, and shows the focus yellow.
        Unit_SetColor::Set_Control_Color(control.get(), TColorMode::Focus, 0x123456);
        QCOMPARE(Shown(control.get()), QColor(255, 255, 0));
        // What the user sees: the control's face, not a thin frame, turns yellow.
        control->resize(160, 120);
        QVERIFY2(Yellow_Share(*control) > 0.5, qPrintable(QString::number(Yellow_Share(*control))));
        Unit_SetColor::Set_Control_Color(control.get(), TColorMode::Normal);
        // Normal goes back to the colour chosen by class, as Normal_Color gave it above.
        QCOMPARE(Shown(control.get()), Unit_SetColor::To_QColor(normal));
        // Given uses the colour passed: 0x000080 is red 128, so (128, 0, 0).
        Unit_SetColor::Set_Control_Color(control.get(), TColorMode::Given, 0x000080);
        QCOMPARE(Shown(control.get()), QColor(128, 0, 0));
    }

    void otherClassesAreNeverRecoloured_data() {
        QTest::addColumn<TMaker>("make");
        QTest::newRow("button") << TMaker([] { return new QPushButton; });
        QTest::newRow("captioned button") << TMaker([] { return new TBitBtn; });
        QTest::newRow("table") << TMaker([] { return new QTableWidget; });
        QTest::newRow("group box") << TMaker([] { return new QGroupBox; });
        QTest::newRow("scroll bar") << TMaker([] { return new QScrollBar; });
    }
    // A class without a colour role gets neither a palette change nor background filling, whatever
    // the mode and colour.
    void otherClassesAreNeverRecoloured() {
        QFETCH(TMaker, make);
        const std::unique_ptr<QWidget> control(make());
        const QPalette before = control->palette();
        QVERIFY(!Unit_SetColor::Color_Role(control.get()).has_value());
        QVERIFY(!Unit_SetColor::Normal_Color(control.get()).has_value());
        for (TColorMode mode : {TColorMode::Focus, TColorMode::Normal, TColorMode::Given}) {
            Unit_SetColor::Set_Control_Color(control.get(), mode, 0x0000FF);
            QCOMPARE(control->palette(), before);
            QVERIFY(!control->autoFillBackground());
        }
    }

    // Nothing is compared: the slot passes if null is taken without a crash.
    void nullControlIsIgnored() {
        Unit_SetColor::Set_Control_Color(nullptr, TColorMode::Focus);
        Unit_SetColor::Draw_Button_Focused(nullptr, {}, QStringLiteral("x"));
        Unit_SetColor::Draw_Form_Buttons(nullptr, {}, {});
    }

    // Tag 3 picks the third main caption, which replaces the button's own text and sets a glyph.
    void focusedButtonFaceIsYellow() {
        TBitBtn button(QStringLiteral("design"));
        button.resize(120, 40);
        button.Set_Tag(3);
        Unit_SetColor::Draw_Button_Focused(&button, {}, QStringLiteral("В устройство..."));
        QCOMPARE(button.text(), QStringLiteral("В устройство..."));
        QVERIFY(button.Has_Glyph());
        QCOMPARE(Face_Pixel(button), QColor(255, 255, 0));

        // Drawing it normal brings back the button face under the same caption.
        Unit_SetColor::Draw_Button_Normal(&button, {}, QStringLiteral("В устройство..."));
        QCOMPARE(Face_Pixel(button), Unit_SetColor::To_QColor(clBtnFace));
    }

    // The tag is left at its default here: both calls must leave caption, glyph and every pixel as
    // they were.
    void tagZeroKeepsItsDesign() {
        TBitBtn button(QStringLiteral("design"));
        button.resize(120, 40);
        const QImage before = button.grab().toImage();
        Unit_SetColor::Draw_Button_Focused(&button, {}, QStringLiteral("other"));
        Unit_SetColor::Draw_Button_Normal(&button, {}, QStringLiteral("other"));
        QCOMPARE(button.text(), QStringLiteral("design"));
        QVERIFY(!button.Has_Glyph());
        QCOMPARE(button.grab().toImage(), before);
    }

    // The image's corner colour is its transparent colour: the face shows through it.
    void imageOfTheTagWithTransparentCorner() {
        // The tag picks the image at index tag minus 1, so tag 2 takes the red-cornered,
        // black-centred one.
        const QList<QPixmap> images = {Image_With_Corner(Qt::green, Qt::blue),
                                       Image_With_Corner(Qt::red, Qt::black)};
        TBitBtn button;
        button.resize(60, 40);
        button.Set_Tag(2);
        Unit_SetColor::Draw_Button_Focused(&button, images, QString());
        QCOMPARE(button.Glyph_Image().size(), QSize(8, 8));
        const QImage face = button.grab().toImage();
        const QPoint centre = button.rect().center();
        // The glyph's centre is painted, while a point 3 pixels up and left falls in its corner
        // colour and must show the yellow face through it.
        QCOMPARE(face.pixelColor(centre), QColor(Qt::black));
        QCOMPARE(face.pixelColor(centre - QPoint(3, 3)), QColor(255, 255, 0));

        // Tag 3 has no image among two, so the glyph is cleared.
        button.Set_Tag(3);
        Unit_SetColor::Draw_Button_Focused(&button, images, QString());
        QVERIFY(button.Glyph_Image().isNull());
    }

    // Tags 1 and -2 take main captions, the untagged button keeps its text and no glyph, and tag
    // 40, beyond the 16 captions, keeps its own.
    void formButtonsTakeCaptionsByTag() {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* open = new TBitBtn(&form);
        auto* print = new TBitBtn(&form);
        auto* plain = new TBitBtn(QStringLiteral("plain"), &form);
        auto* beyond = new TBitBtn(QStringLiteral("own"), &form);
        open->Set_Tag(1);
        print->Set_Tag(-2);
        beyond->Set_Tag(40);
        for (TBitBtn* button : {open, print, plain, beyond})
            layout->addWidget(button);
        // Focus is only given within an active window, so the form is shown and waited for before
        // the focus is set.
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        print->setFocus();
        QVERIFY(print->hasFocus());

        Unit_SetColor::Draw_Form_Buttons(&form, {}, Unit_SetColor::Main_Button_Captions());
        QCOMPARE(open->text(), QStringLiteral("Открыть"));
        QCOMPARE(print->text(), QStringLiteral("Печать"));
        QCOMPARE(plain->text(), QStringLiteral("plain"));
        QVERIFY(!plain->Has_Glyph());
        QCOMPARE(beyond->text(), QStringLiteral("own"));
        // Only the button holding focus is painted yellow; the others keep the button face.
        QCOMPARE(Face_Pixel(*print), QColor(255, 255, 0));
        QCOMPARE(Face_Pixel(*open), Unit_SetColor::To_QColor(clBtnFace));
    }

    void captionFitsOnOneLineAtItsSizeHint_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("image");
        // Two rows per tag, 1 to 16: caption alone and caption beside an image.
        for (int tag = 1; tag <= 16; ++tag) {
            const QByteArray name = Unit_SetColor::Main_Button_Captions()[tag - 1].toUtf8();
            QTest::newRow(name.constData()) << tag << false;
            QTest::newRow(QByteArray(name + " with image").constData()) << tag << true;
        }
    }

    // A button sized to its own hint shows its whole caption, not the first word of it.
    void captionFitsOnOneLineAtItsSizeHint() {
        QFETCH(int, tag);
        QFETCH(bool, image);
        TBitBtn button;
        button.Set_Tag(tag);
        // Sixteen null images, with at most the current tag's one replaced.
        QList<QPixmap> images(16, QPixmap());
        if (image) images[tag - 1] = Image_With_Corner(Qt::green, Qt::blue);
        Unit_SetColor::Draw_Button_Normal(&button, images,
                                          Unit_SetColor::Main_Button_Captions()[tag - 1]);
        // The button is sized to its own hint before the caption's fit is measured.
        button.resize(button.sizeHint());
        const QFontMetrics metrics(button.font());
        // Measured with word wrap on: a caption too wide for its rect would wrap and come out
        // taller than one line.
        const QRect needed = metrics.boundingRect(
            button.Caption_Rect(), Qt::AlignCenter | Qt::TextWordWrap, button.text());
        QCOMPARE(needed.height(), metrics.height());
        QVERIFY(needed.width() <= button.Caption_Rect().width());
    }

    void mainCaptions() {
        const QStringList& captions = Unit_SetColor::Main_Button_Captions();
        // Tags 1 to 16 index this list at tag minus 1.
        QCOMPARE(captions.size(), 16);
        QCOMPARE(captions[2], QStringLiteral("В устройство..."));
        QCOMPARE(captions[9], QStringLiteral("Выбрать файл \"в ручную\""));
        QCOMPARE(captions[15], QStringLiteral("Сохранить логи"));
    }
};

// QTEST_MAIN makes the QApplication that widgets need and runs every slot.
QTEST_MAIN(TstUnitSetColor)
#include "tst_unit_setcolor.moc"
