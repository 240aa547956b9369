/*
 * Checks how page fields tie widgets to a configuration document's getters and setters. TFixture
 * places a few controls on a plain widget and binds them through TFields, with every setter
 * wrapped in Count, so a test can tell whether a redraw, a typed change or an UnLoad reached the
 * document. Redraw fills the controls from the document and UnLoad writes them back. Write_At_Once
 * makes a field write on each user change instead, and Clear detaches the fields. TOneLinePage
 * checks the same kinds of binding made by parameter id through T_Page, and the number helpers
 * Parse_Digits and Digit_Count are checked on their own.
 */
#include "binding.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "page.h"
#include "testlit.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace u_DevCommand_Base;

namespace {

// The largest qint32; parsing saturates to it.
constexpr qint32 Largest = std::numeric_limits<qint32>::max();

// A few fields of the common and mode pages over a model-14 document; every write to the
// document is counted.
struct TFixture {
    T_ComDevice_Config Doc;
    // Parent of every control, so the controls are deleted along with it.
    QWidget Page;
    QLineEdit* Edit = new QLineEdit(&Page);
    TUpDown* UpDown = new TUpDown(&Page);
    QCheckBox* Check = new QCheckBox(&Page);
    QComboBox* Combo = new QComboBox(&Page);
    QRadioButton* Symmetr = new QRadioButton(&Page);
    QRadioButton* Rezerv = new QRadioButton(&Page);
    QLineEdit* Text = new QLineEdit(&Page);
    // Holds the bindings. Their lambdas capture this, so the fixture must stay at one address,
    // which is why Make builds it on the heap.
    TFields Fields;
    TIntField* Threshold = nullptr;
    TTextField* Password = nullptr;
    // Raised by every setter call through Count, whether or not the value changed.
    int Writes = 0;

    explicit TFixture(Bind::TNoNumber noNumber = Bind::TNoNumber::Default) {
        // Makes model 14 current before setting the document's device, so limits and defaults come
        // from that model.
        Set_Current_Device(14);
        Doc.Set_Device(14);
        TestLit::Set_Input_Class(Edit, TestLit::TInputClass::Digital);
        Set_Items(Combo, {QStringLiteral("1"), QStringLiteral("2")});
        Text->setMaxLength(5);
        Bind_All(noNumber);
    }

    void Bind_All(Bind::TNoNumber noNumber) {
        // Binds the first SIM's balance threshold; the limit getter supplies the range the up-down
        // takes and the edit's length.
        Threshold = &Fields.Int(
            Edit, UpDown, [this] { return Doc.Get_BalanceVal(1); },
            [this](qint32 v) { return Count(Doc.Set_BalanceVal(1, v)); },
            [this](int which) { return Doc.Get_BalanceVal_Limit(which); }, noNumber);
        All.push_back(Threshold);
        All.push_back(&Fields.Check(
            Check, [this] { return Doc.Get_Mode_LogEnable(); },
            [this](bool on) { return Count(Doc.Set_Mode_LogEnable(on)); }));
        All.push_back(&Fields.Combo(
            Combo, [this] { return Doc.Get_SIM_Master(); },
            [this](qint32 v) { return Count(Doc.Set_SIM_Master(v)); }, 1));
        All.push_back(&Fields.Radio(
            Symmetr, 1, Rezerv, 2, [this] { return Doc.Get_SIM_Mode(); },
            [this](qint32 v) { return Count(Doc.Set_SIM_Mode(v)); }));
        Password = &Fields.Text(
            Text, [this] { return Doc.Get_Password(); },
            [this](const QString& s) { return Count(Doc.Set_Password(s)); });
        All.push_back(Password);
    }

    // Counts the call, then passes the setter's result on unchanged, so a field still learns
    // whether the document changed.
    bool Count(bool changed) {
        ++Writes;
        return changed;
    }

    // Switches every bound field, Threshold and Password included, to writing as soon as the user
    // changes it.
    void Write_At_Once() const {
        for (TField* field : All)
            field->Write_At_Once();
    }

    // The five fields from Bind_All, in bind order.
    std::vector<TField*> All;
};

// Built on the heap so the address captured by the bindings never moves.
std::unique_ptr<TFixture> Make(Bind::TNoNumber noNumber = Bind::TNoNumber::Default) {
    return std::make_unique<TFixture>(noNumber);
}

// A page binding its fields in one line each, from the document's getters, setters and limits.
class TOneLinePage final : public T_Page {
public:
    explicit TOneLinePage(T_ComDevice_Config& doc)
        : T_Page(doc, TFocusTracker::TSlot::None),
          Threshold(Edit_Row(this, "Common_BalanceVal2", {.Max_Length = 5, .UpDown = true})),
          Period(Edit_Row(this, "Common_ChanalControl_Period", {.UpDown = true})),
          Key(Edit_Row(this, "Common_KEY", {.Input = TestLit::TInputClass::TextSpace})),
          Phone(Edit_Row(this, "Common_PhoneNumber2",
                         {.Input = TestLit::TInputClass::PhoneNumber, .Max_Length = 16})),
          Log(new QCheckBox(this)), WiFi(new QCheckBox(this)), Master(new QComboBox(this)),
          Accel(new QSlider(Qt::Horizontal, this)) {
        // Master gets two items for values 1 and 2; Accel takes values 0 to 5.
        Set_Items(Master, {QStringLiteral("1"), QStringLiteral("2")});
        Accel->setRange(0, 5);
    }
    void Create_() override {
        // Drops earlier bindings first, so creating the page again does not bind each control
        // twice.
        Fields().Clear();
        Set_No_Number(Bind::TNoNumber::Default);
        // Index 2 binds the second SIM's threshold.
        Bind_Int(ParamId::BalanceVal, Threshold, 2, &Doc::Get_BalanceVal, &Doc::Set_BalanceVal,
                 &Doc::Get_BalanceVal_Limit);
        Bind_Int(ParamId::ChanalControl, Period, &Doc::Get_ChanalControl_Period,
                 &Doc::Set_ChanalControl_Period, &Doc::Get_ChanalControl_Period_Limit);
        Bind_Text(ParamId::File_Key, Key, &Doc::Get_File_Key, &Doc::Set_File_Key);
        Bind_Text(ParamId::PhoneNumber, Phone, 2, &Doc::Get_PhoneNumber, &Doc::Set_PhoneNumber);
        Bind_Check(ParamId::LogEnable, {.Edit = Log}, &Doc::Get_Mode_LogEnable,
                   &Doc::Set_Mode_LogEnable);
        // Ties the WiFi box to bit 1 of the channel control list.
        Bind_Bit(ParamId::ChanalControl, {.Edit = WiFi}, 1, &Doc::Get_ChanalControl_List,
                 &Doc::Set_ChanalControl_List);
        Bind_Combo(ParamId::SIM_Master, {.Edit = Master}, &Doc::Get_SIM_Master,
                   &Doc::Set_SIM_Master, 1);
        Bind_Track(ParamId::Accel, {.Edit = Accel}, &Doc::Get_Mode_Accel, &Doc::Set_Mode_Accel);
    }

    const TEditRow Threshold, Period, Key, Phone;
    QCheckBox* const Log;
    QCheckBox* const WiFi;
    QComboBox* const Master;
    QSlider* const Accel;
};

} // namespace

class TstBinding final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each one-line form draws its value with the model's limits and writes it back.
    void oneLineForms() {
        Set_Current_Device(14);
        T_ComDevice_Config doc(14);
        doc.Set_BalanceVal(2, 77);
        doc.Set_ChanalControl_Period(12);
        doc.Set_File_Key(QStringLiteral("ключ 1"));
        doc.Set_PhoneNumber(2, QStringLiteral("+7912"));
        doc.Set_ChanalControl_List(1, true);
        doc.Set_SIM_Master(2);
        doc.Set_Mode_Accel(4);
        TOneLinePage page(doc);
        page.Create_();
        page.Redraw_();
        QCOMPARE(page.Threshold.Edit->text(), QStringLiteral("77"));
        // Both up-downs take 255 as their maximum from model 14's limits.
        QCOMPARE(page.Threshold.UpDown->Max(), 255);
        QCOMPARE(page.Period.UpDown->Max(), 255);
        QCOMPARE(page.Key.Edit->text(), QStringLiteral("ключ 1"));
        QCOMPARE(page.Phone.Edit->text(), QStringLiteral("+7912"));
        QVERIFY(page.WiFi->isChecked());
        QCOMPARE(page.Master->currentIndex(), 1);
        QCOMPARE(page.Accel->value(), 4);

        // With TNoNumber::Default an empty edit stores the schema default, which is 10 for model
        // 14.
        page.Threshold.Edit->setText(QString()); // no number: the schema default
        page.Period.Edit->setText(QStringLiteral("30"));
        page.Key.Edit->setText(QStringLiteral("ключ 2"));
        page.Phone.Edit->setText(QStringLiteral("#31#"));
        // Flipped from its stored state, so a write shows up whichever way the box started.
        page.Log->setChecked(!doc.Get_Mode_LogEnable());
        page.WiFi->setChecked(false);
        page.Master->setCurrentIndex(0);
        page.Accel->setValue(0);
        const bool log = page.Log->isChecked();
        page.UnLoad_();
        QCOMPARE(doc.Get_BalanceVal(2), 10);
        QCOMPARE(doc.Get_BalanceVal(1), 10); // the other SIM untouched at its default
        QCOMPARE(doc.Get_ChanalControl_Period(), 30);
        QCOMPARE(doc.Get_File_Key(), QStringLiteral("ключ 2"));
        QCOMPARE(doc.Get_PhoneNumber(2), QStringLiteral("#31#"));
        QCOMPARE(doc.Get_Mode_LogEnable(), log);
        QVERIFY(!doc.Get_ChanalControl_List(1));
        QCOMPARE(doc.Get_SIM_Master(), 1);
        QCOMPARE(doc.Get_Mode_Accel(), 0);
    }

    void parseDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: no number
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("leading zeros") << QStringLiteral("0042") << 42;
        QTest::newRow("largest") << QStringLiteral("2147483647") << Largest;
        // Digits past the qint32 maximum saturate instead of failing or wrapping.
        QTest::newRow("one above") << QStringLiteral("2147483648") << Largest;
        QTest::newRow("far above") << QStringLiteral("99999999999999999999999") << Largest;
        // Only ASCII 0 to 9 are accepted; a sign, a blank, a letter or any other digit yields no
        // number.
        QTest::newRow("sign") << QStringLiteral("-1") << -1;
        QTest::newRow("plus") << QStringLiteral("+1") << -1;
        QTest::newRow("blank") << QStringLiteral(" 1") << -1;
        QTest::newRow("letter") << QStringLiteral("12a") << -1;
        QTest::newRow("arabic-indic digit") << QStringLiteral("\u0661") << -1;
        QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11") << -1;
    }

    void parseDigits() {
        QFETCH(QString, text);
        QFETCH(int, value);
        const std::optional<qint32> parsed = Parse_Digits(text);
        QCOMPARE(parsed.value_or(-1), value);
    }

    void digitCount() {
        QCOMPARE(Digit_Count(0), 1);
        QCOMPARE(Digit_Count(9), 1);
        QCOMPARE(Digit_Count(10), 2);
        QCOMPARE(Digit_Count(255), 3);
        QCOMPARE(Digit_Count(32767), 5);
        QCOMPARE(Digit_Count(Largest), 10);
        // The minus sign counts, so -5 takes two characters.
        QCOMPARE(Digit_Count(-5), 2);
    }

    // Filling every control, and refilling a combo box's items, never writes the document.
    void redrawNeverWrites() {
        auto f = Make();
        f->Doc.Set_BalanceVal(1, 77);
        f->Doc.Set_Mode_LogEnable(true);
        f->Doc.Set_SIM_Master(2);
        f->Doc.Set_SIM_Mode(2);
        f->Doc.Set_Password(QStringLiteral("12345"));
        // Writing at once is switched on before the redraw, so if filling any control passed
        // through a setter, Writes would rise.
        f->Write_At_Once();
        f->Fields.Redraw();
        // Refilling the combo's items changes its index, and that must not write either.
        Set_Items(f->Combo, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        f->Fields.Redraw();
        QCOMPARE(f->Writes, 0);
        QCOMPARE(f->Edit->text(), QStringLiteral("77"));
        QCOMPARE(f->UpDown->Position(), 77);
        QVERIFY(f->Check->isChecked());
        // SIM_Master 2 with offset 1 selects item 1.
        QCOMPARE(f->Combo->currentIndex(), 1);
        QVERIFY(f->Rezerv->isChecked());
        QVERIFY(!f->Symmetr->isChecked());
        QCOMPARE(f->Text->text(), QStringLiteral("12345"));
    }

    // Bound to write at once, each control writes on the user's change.
    void userChangesWriteAtOnce() {
        auto f = Make();
        f->Write_At_Once();
        f->Doc.Set_SIM_Mode(1);
        f->Doc.Set_SIM_Master(1);
        f->Fields.Redraw();

        f->Edit->clear();
        // Each key press writes at once, so after "42" the document holds 42.
        QTest::keyClicks(f->Edit, QStringLiteral("42"));
        QCOMPARE(f->Doc.Get_BalanceVal(1), 42);
        // Stepping rewrites the edit, and that change writes 43 at once.
        f->UpDown->Step(1);
        QCOMPARE(f->Edit->text(), QStringLiteral("43"));
        QCOMPARE(f->Doc.Get_BalanceVal(1), 43);

        const bool log = f->Doc.Get_Mode_LogEnable();
        f->Check->click();
        QCOMPARE(f->Doc.Get_Mode_LogEnable(), !log);

        // The down arrow moves from item 0 to item 1, which is value 2.
        QTest::keyClick(f->Combo, Qt::Key_Down);
        QCOMPARE(f->Combo->currentIndex(), 1);
        QCOMPARE(f->Doc.Get_SIM_Master(), 2);

        f->Rezerv->click();
        QCOMPARE(f->Doc.Get_SIM_Mode(), 2);

        f->Text->clear();
        // The password edit has no input class, so a letter is accepted.
        QTest::keyClicks(f->Text, QStringLiteral("7a"));
        QCOMPARE(f->Doc.Get_Password(), QStringLiteral("7a"));
    }

    // Fields that end (a page rebuilt) leave no write behind on their controls.
    void clearedFieldsWriteNothing() {
        auto f = Make();
        f->Write_At_Once();
        f->Fields.Redraw();
        f->Fields.Clear();
        // After Clear, this keystroke and the click below reach no setter.
        QTest::keyClicks(f->Edit, QStringLiteral("5"));
        f->Check->click();
        QCOMPARE(f->Writes, 0);
    }

    // Without Write_At_Once only UnLoad writes.
    void plainFieldsWriteOnUnload() {
        auto f = Make();
        f->Fields.Redraw();
        QTest::keyClicks(f->Edit, QStringLiteral("9"));
        f->Check->click();
        f->Rezerv->click();
        QCOMPARE(f->Writes, 0);
        QVERIFY(f->Fields.UnLoad());
        // UnLoad calls each of the five setters once, whatever changed, and returns true because
        // at least one value changed.
        QCOMPARE(f->Writes, 5);
        QCOMPARE(f->Doc.Get_SIM_Mode(), 2);
    }

    // Once stored, a text field shows what the document kept of it (no blanks at the ends
    // of a word), redrawn without a signal; a field that shows it already is left alone,
    // caret and all.
    void textFieldShowsWhatWasKept() {
        auto f = Make();
        f->Fields.Redraw();
        f->Text->setText(QStringLiteral(" 7a "));
        // The spy starts after setText, so only a textChanged raised by UnLoad would be counted.
        const QSignalSpy changes(f->Text, &QLineEdit::textChanged);
        QVERIFY(f->Password->UnLoad());
        // The document stores the trimmed text, and the field is given that text without a
        // textChanged signal.
        QCOMPARE(f->Doc.Get_Password(), QStringLiteral("7a"));
        QCOMPARE(f->Text->text(), QStringLiteral("7a"));
        QCOMPARE(changes.count(), 0);
        f->Text->setCursorPosition(1);
        // The second UnLoad stores the same text, reports false, and leaves the field and its
        // caret untouched.
        QVERIFY(!f->Password->UnLoad());
        QCOMPARE(f->Text->cursorPosition(), 1);
        QCOMPARE(changes.count(), 0);
    }

    // Written at once as the user types, a blank typed between two words stays in the field,
    // and in the document once the next word follows it.
    void textWrittenAtOnceKeepsTheBlankJustTyped() {
        auto f = Make();
        f->Write_At_Once();
        f->Fields.Redraw();
        f->Text->clear();
        QTest::keyClicks(f->Text, QStringLiteral("a "));
        QCOMPARE(f->Text->text(), QStringLiteral("a "));
        // The document holds the trimmed "a" while the field keeps its blank; the next letter
        // makes "a b" in both.
        QCOMPARE(f->Doc.Get_Password(), QStringLiteral("a"));
        QTest::keyClicks(f->Text, QStringLiteral("b"));
        QCOMPARE(f->Text->text(), QStringLiteral("a b"));
        QCOMPARE(f->Doc.Get_Password(), QStringLiteral("a b"));
    }

    void intEditWithoutANumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toDefault");
        QTest::addColumn<int>("stored");
        // Model 14's threshold: 1..255, default 10.
        QTest::newRow("empty, common page") << QString() << true << 10;
        // With TNoNumber::Zero an empty edit stores 0 instead of the default.
        QTest::newRow("empty, other pages") << QString() << false << 0;
        QTest::newRow("not a number, common page") << QStringLiteral("1x") << true << 10;
        // Out-of-range digits are stored as typed, not clamped to 255.
        QTest::newRow("out of range kept") << QStringLiteral("300") << true << 300;
        QTest::newRow("huge saturates") << QStringLiteral("123456789012") << false << Largest;
    }

    void intEditWithoutANumber() {
        QFETCH(QString, text);
        QFETCH(bool, toDefault);
        QFETCH(int, stored);
        auto f = Make(toDefault ? Bind::TNoNumber::Default : Bind::TNoNumber::Zero);
        f->Fields.Redraw();
        // Removing the char filter and raising the length lets text that the digital input class
        // would refuse reach the edit.
        TestLit::Clear_Char_Filter(f->Edit);
        f->Edit->setMaxLength(32);
        f->Edit->setText(text);
        f->Fields.UnLoad();
        QCOMPARE(f->Doc.Get_BalanceVal(1), stored);
    }

    // The up-down takes its range from the model drawn; the edit its length.
    void updownLimitsFollowTheModel() {
        auto f = Make();
        f->Fields.Redraw();
        QCOMPARE(f->UpDown->Min(), 1);
        QCOMPARE(f->UpDown->Max(), 255);
        // The edit's length is the digit count of the maximum: 3 for 255, and 5 once model 21's
        // 32767 applies, so typing nine digits keeps five.
        QCOMPARE(TestLit::Max_Length(f->Edit), 3);
        // The model is made current before the document's device is changed, as in the fixture.
        Set_Current_Device(21);
        f->Doc.Set_Device(21);
        f->Fields.Redraw();
        QCOMPARE(f->UpDown->Max(), 32767);
        QCOMPARE(TestLit::Max_Length(f->Edit), 5);
        QTest::keyClicks(f->Edit, QStringLiteral("123456789"));
        QCOMPARE(f->Edit->text().size(), 5);
    }

    // Stepping starts from what the edit holds, kept inside the range.
    void updownStepsFromTheEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << QStringLiteral("10") << 1 << QStringLiteral("11");
        QTest::newRow("down") << QStringLiteral("10") << -1 << QStringLiteral("9");
        // Stepping 300 up clamps it to 255; the next row shows that stepping down from the minimum
        // 1 stays at 1.
        QTest::newRow("above the range") << QStringLiteral("300") << 1 << QStringLiteral("255");
        QTest::newRow("at the minimum") << QStringLiteral("1") << -1 << QStringLiteral("1");
        // An empty edit steps from the up-down position of 77 set by the redraw, giving 78.
        QTest::newRow("empty: from the position") << QString() << 1 << QStringLiteral("78");
    }

    void updownStepsFromTheEdit() {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, result);
        auto f = Make();
        f->Doc.Set_BalanceVal(1, 77);
        f->Fields.Redraw();
        f->Edit->setText(text);
        f->UpDown->Step(delta);
        QCOMPARE(f->Edit->text(), result);
        QCOMPARE(f->Doc.Get_BalanceVal(1), 77); // not bound to write at once
    }

    // A stored value longer than the field allows is shown whole and written back as it was.
    void longValuesAreShownWhole() {
        auto f = Make();
        f->Doc.Set_BalanceVal(1, 100000);
        f->Doc.Set_Password(QStringLiteral("1234567"));
        f->Fields.Redraw();
        // 100000 exceeds the three-digit length but is shown whole, and UnLoad writes it back
        // unchanged.
        QCOMPARE(f->Edit->text(), QStringLiteral("100000"));
        QCOMPARE(f->Text->text(), QStringLiteral("1234567"));
        f->Fields.UnLoad();
        QCOMPARE(f->Doc.Get_BalanceVal(1), 100000);
        QCOMPARE(f->Doc.Get_Password(), QStringLiteral("1234567"));
        f->Doc.Set_BalanceVal(1, 5);
        f->Doc.Set_Password(QStringLiteral("12"));
        f->Fields.Redraw();
        // With short values the lengths return to the threshold's digit count of 3 and the
        // password's 5.
        QCOMPARE(TestLit::Max_Length(f->Edit), 3);
        QCOMPARE(TestLit::Max_Length(f->Text), 5);
        // Set_Max_Length overrides the password field's length from the next redraw on.
        f->Password->Set_Max_Length(4);
        f->Fields.Redraw();
        QCOMPARE(TestLit::Max_Length(f->Text), 4);
    }

    // A value without an item selects nothing, and nothing selected writes nothing.
    void comboWithoutAnItem() {
        auto f = Make();
        QVERIFY(f->Doc.Set_SIM_Master(2));
        // With one item left, value 2 would need item 1, which is absent.
        Set_Items(f->Combo, {QStringLiteral("1")});
        f->Fields.Redraw();
        QCOMPARE(f->Combo->currentIndex(), -1);
        // Nothing is selected, so UnLoad leaves SIM_Master at 2.
        f->Fields.UnLoad();
        QCOMPARE(f->Doc.Get_SIM_Master(), 2);
    }

    void radioPairTicksExactlyOne_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("stored");
        QTest::newRow("first") << 1 << false << 1;
        QTest::newRow("second") << 2 << true << 2;
        // A 0 ticks Symmetr and is written back as 1.
        QTest::newRow("any other value") << 0 << false << 1;
    }

    void radioPairTicksExactlyOne() {
        QFETCH(int, value);
        QFETCH(bool, second);
        QFETCH(int, stored);
        auto f = Make();
        // Rezerv starts in the opposite state, so the redraw must set both buttons itself.
        f->Rezerv->setChecked(!second);
        // Stores the value on the entry directly rather than through Set_SIM_Mode, so a value of 0
        // can be placed.
        f->Doc.Entries(ParamId::SIM_Mode)[0].Set_Value(1, value);
        f->Fields.Redraw();
        QCOMPARE(f->Rezerv->isChecked(), second);
        QCOMPARE(f->Symmetr->isChecked(), !second);
        f->Fields.UnLoad();
        QCOMPARE(f->Doc.Get_SIM_Mode(), stored);
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TstBinding)
#include "tst_binding.moc"
