#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "distinctdoc.h"
#include "docfixture.h"
#include "editclb.h"
#include "editlb.h"
#include "editsg.h"
#include "fileopen.h"
#include "mainmenu.h"
#include "maskededits.h"
#include "modal.h"
#include "modelfacts.h"
#include "pagedriver.h"
#include "pagetable.h"
#include "paramid.h"
#include "paramschema.h"
#include "programfixture.h"
#include "rele.h"
#include "rele_rows.h"
#include "reopen.h"
#include "statusline.h"
#include "textfile.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// The states a model's pages are walked in: as a new document has them; and with the
// channels switched on, fixed addresses, a server by name, SIM 2's servers apart from SIM 1's,
// the reserve SIM mode, the standby message off, a relay in lock mode, numbers to call and
// to ask the balance at, expanders in three slots and every table row in view, so that what the
// first state greys or hides is walked too; and in WiFi where the model has it.
enum class TSeed { Defaults, Switched_On, WiFi };

// Controls whose change need not reach the text, and why; Defaults_Only: walked in the
// other states.
struct TException {
    QString Reason;
    bool Defaults_Only = false;
};

const std::map<QString, TException>& Exceptions() {
    static const std::map<QString, TException> exceptions = {
        {u"cb_Shleifs_Empty"_s, {u"shows or hides the loop rows"_s}},
        {u"chk_Rules_Empty"_s, {u"shows or hides the output rows"_s}},
        {u"CB_HideKeyCodes"_s, {u"shows or masks the key codes"_s}},
        {u"CB_PK4_KeyHide"_s, {u"shows or masks the key"_s}},
        // The text keeps a period or a mode only with its number: read back it would be 0.
        {u"E_Common_BalanceDelay1"_s, {u"written with a request code only"_s, true}},
        {u"UD_Common_BalanceDelay1"_s, {u"written with a request code only"_s, true}},
        {u"E_Common_BalanceDelay2"_s, {u"written with a request code only"_s, true}},
        {u"UD_Common_BalanceDelay2"_s, {u"written with a request code only"_s, true}},
        {u"SG_SMS[Режим отправки сообщений]"_s, {u"written with a phone number only"_s, true}},
        {u"SG_GSM[Режим выполнения звонков]"_s, {u"written with a phone number only"_s, true}},
    };
    return exceptions;
}

bool Excused(const QString& name, TSeed seed) {
    const auto found = Exceptions().find(name);
    return found != Exceptions().end() && (!found->second.Defaults_Only || seed == TSeed::Defaults);
}

void Seed_Numbers(T_ComDevice_Config& doc) {
    for (const qint32 sim : {1, 2})
        doc.Set_BalancePhone(sim, u"*100#"_s);
    for (const qint32 n : {1, 9}) {
        doc.Set_SMS_Phone(n, u"+79001002003"_s);
        doc.Set_GSM_Phone(n, u"+79001002004"_s);
    }
}

// A loop expander, a relay expander and a keyboard.
void Seed_Expanders(T_ComDevice_Config& doc) {
    if (!Model_Has(ParamId::EXT_Type)) return;
    DocFixture::Slot(doc, 1, 1, 8, Get_Shleif_Count() + 1);
    DocFixture::Slot(doc, 2, 4, 4, Get_Rele_Count() + 1);
    DocFixture::Slot(doc, 3, 5, 0, 0);
}

void Seed_Document(T_ComDevice_Config& doc, TSeed seed) {
    if (seed == TSeed::Defaults) return;
    doc.Set_GPRS_On(true);
    doc.Set_LAN_Mode(seed == TSeed::WiFi ? 2 : 1);
    doc.Set_LAN_IP(u"192,168,001,010"_s);
    doc.Set_LAN_Mask(u"255,255,255,000"_s);
    doc.Set_LAN_GateWay(u"192,168,001,001"_s);
    doc.Set_LAN_DNS(u"008,008,008,008"_s);
    doc.Set_LAN_Server(2, u"example,com"_s);
    doc.Set_GPRS_Server(1, 2, u"example,com"_s);
    doc.Set_GPRS_Server(2, 1, u"010,000,000,002"_s);
    doc.Set_SIM_Mode(2);
    doc.Set_Indic_DutyDelay(0);
    // A lock takes one partition, from a list of its own.
    doc.Set_Rele_Type(1, Rele::Get_Value(Reles::RowLock));
    Seed_Numbers(doc);
    Seed_Expanders(doc);
}

// Every row of every table in view: the switches that hide rows turned off.
void Show_All_Rows(QWidget& main) {
    for (const char* name : {"cb_Shleifs_Empty", "chk_Rules_Empty"})
        if (auto* box = main.findChild<QCheckBox*>(QString::fromLatin1(name)))
            if (box->isChecked()) box->click();
}

// One control to change: a widget, or a cell of a table.
struct TTarget {
    QWidget* Widget = nullptr;
    int Col = 0; // of a table: a cell in its string-grid numbering
    int Row = 0;
    QString Name; // a cell: the table's name and the column's heading
};

QString Where(const TTarget& target) {
    return target.Row == 0 ? target.Name : target.Name + u" row "_s + QString::number(target.Row);
}

bool Is_Editing(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly() && qobject_cast<const QComboBox*>(w->parentWidget()) == nullptr;
    if (const auto* radio = qobject_cast<const QRadioButton*>(w)) return !radio->isChecked();
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->count() > 1;
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const TUpDown*>(w) ||
           qobject_cast<const QSlider*>(w) || qobject_cast<const QTableWidget*>(w);
}

// The cells of a table that open an editor, in its first and its last row.
void Add_Cells(TEditSG& grid, QList<TTarget>& targets) {
    const int first = grid.FixedRows();
    const int last = grid.RowCount() - 1;
    if (last < first) return;
    for (const int row : last > first ? QList<int>{first, last} : QList<int>{first}) {
        for (int col = grid.FixedCols(); col < grid.ColCount(); ++col) {
            if (grid.isColumnHidden(col - grid.FixedCols()) || !grid.Cell_Editor(col, row))
                continue;
            targets << TTarget{&grid, col, row,
                               grid.objectName() + u'[' + grid.Cells(col, 0).trimmed() + u']'};
        }
    }
}

// What the user can change on the page in view.
QList<TTarget> Targets(QWidget& sheet) {
    QList<TTarget> targets;
    for (QWidget* w : sheet.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != sheet.window() || !Is_Editing(w))
            continue;
        if (auto* grid = qobject_cast<TEditSG*>(w))
            Add_Cells(*grid, targets);
        else
            targets << TTarget{w, 0, 0, w->objectName()};
    }
    return targets;
}

// --- changing a control as the user does; Other picks which of the values it offers -------

const QStringList& Typed_Texts() {
    static const QStringList texts = {u"1"_s, u"2"_s, u"A"_s, u"b"_s, u"Ж"_s, u"#"_s};
    return texts;
}

// The Other-th index of 0..count-1 after current (wrapping round), current left out; -1 past
// the last.
int Other_Index(int current, int count, int Other) {
    const int others = current >= 0 && current < count ? count - 1 : count;
    if (Other >= others) return -1;
    return current < 0 ? Other : (current + 1 + Other) % count;
}

bool Retype_Other(QLineEdit* edit, int Other) {
    if (Other >= Typed_Texts().size()) return false;
    Retype(edit, Typed_Texts()[Other]);
    return true;
}

// Arrow keys from the current item to the chosen one, each a choice of the user's.
bool Choose_Other(QComboBox* combo, int Other) {
    const int to = Other_Index(combo->currentIndex(), combo->count(), Other);
    if (to < 0) return false;
    combo->setFocus();
    if (combo->currentIndex() < 0) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() != to)
        QTest::keyClick(combo, to > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    return true;
}

bool Slide_Other(QSlider* slider, int Other) {
    const int count = slider->maximum() - slider->minimum() + 1;
    const int old = slider->value() - slider->minimum();
    const int to = Other_Index(old, count, Other);
    if (to < 0) return false;
    slider->setFocus();
    for (int i = old; i != to; i += to > i ? 1 : -1)
        QTest::keyClick(slider, to > i ? Qt::Key_Right : Qt::Key_Left);
    return true;
}

bool Step_Other(TUpDown* upDown, int Other) {
    const bool up = upDown->Position() < upDown->Max();
    const bool down = upDown->Position() > upDown->Min();
    if (Other > 1 || (Other == 1 && !(up && down)) || !(up || down)) return false;
    upDown->Step(Other == 0 && up ? 1 : -1);
    return true;
}

// A pop-up list: the Other-th item that can be chosen besides the current one, then Enter.
bool Pick_Other(TEditLB& list, int Other) {
    int seen = 0;
    for (int i = 0; i < list.count(); ++i) {
        if (i == list.ItemIndex() || !list.Is_Item_Enabled(i) || seen++ != Other) continue;
        list.setCurrentRow(i);
        QTest::keyClick(&list, Qt::Key_Return);
        return true;
    }
    return false;
}

// A pop-up check list: the Other-th item that can be ticked or unticked, toggled, then Enter.
bool Toggle_Other(TEditCLB& list, int Other) {
    int seen = 0;
    for (int i = 0; i < list.count(); ++i) {
        if (!list.Is_Item_Enabled(i) || seen++ != Other) continue;
        list.setCurrentRow(i);
        QTest::keyClick(&list, Qt::Key_Space);
        QTest::keyClick(&list, Qt::Key_Return);
        return true;
    }
    return false;
}

bool Type_Other(TMaskEdit& edit, int Other) {
    if (Other >= Typed_Texts().size()) return false;
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    Type_Text(&edit, Typed_Texts()[Other]);
    QTest::keyClick(&edit, Qt::Key_Return);
    return true;
}

bool Edit_Cell(TEditSG& grid, int col, int row, int Other) {
    grid.setFocus();
    grid.Set_Current(col, row);
    QTest::keyClick(&grid, Qt::Key_Return);
    TPopupForm* form = grid.Open_Editor();
    if (form == nullptr) return false;
    bool changed = false;
    if (auto* list = qobject_cast<TEditLB*>(form->Editor()))
        changed = Pick_Other(*list, Other);
    else if (auto* checks = qobject_cast<TEditCLB*>(form->Editor()))
        changed = Toggle_Other(*checks, Other);
    else if (auto* edit = qobject_cast<TMaskEdit*>(form->Editor()))
        changed = Type_Other(*edit, Other);
    if (grid.Open_Editor() != nullptr) QTest::keyClick(form->Editor(), Qt::Key_Escape);
    return changed;
}

// A table of the page's own (the siren's partitions): Enter opens its check list; the
// Other-th item toggled; Enter closes it.
bool Edit_Own_Table(QTableWidget& grid, int Other) {
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Return);
    auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
    if (list == nullptr) return false;
    const bool offered = Other < list->count();
    if (offered) {
        list->setCurrentRow(Other);
        QTest::keyClick(list, Qt::Key_Space);
    }
    QTest::keyClick(list, Qt::Key_Return);
    return offered;
}

bool Click_Other(QAbstractButton* button, int Other) {
    if (Other > 0) return false;
    button->setFocus(Qt::MouseFocusReason);
    button->click();
    return true;
}

// Changes the target to the Other-th value it offers besides its own; false when it offers
// no more.
bool Change(const TTarget& target, int Other) {
    QWidget* w = target.Widget;
    if (auto* grid = qobject_cast<TEditSG*>(w))
        return Edit_Cell(*grid, target.Col, target.Row, Other);
    if (auto* table = qobject_cast<QTableWidget*>(w)) return Edit_Own_Table(*table, Other);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return Retype_Other(edit, Other);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return Choose_Other(combo, Other);
    if (auto* slider = qobject_cast<QSlider*>(w)) return Slide_Other(slider, Other);
    if (auto* upDown = qobject_cast<TUpDown*>(w)) return Step_Other(upDown, Other);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return Click_Other(button, Other);
    return false;
}

QStringList Config_Text(TFormMain& main) {
    main.UnLoad_All();
    QStringList lines;
    Analyz::Write_Config_Text(main.Document(), lines);
    return lines;
}

// The program of a model with every page made, its document seeded and drawn.
std::unique_ptr<T_Program> Start(TProgramFixture& fixture, int model, TSeed seed) {
    auto program = fixture.Start_Shown(model);
    if (!program) return nullptr;
    TFormMain& main = program->Main();
    Seed_Document(program->Document(), seed);
    main.Redraw_All();
    if (seed != TSeed::Defaults) Show_All_Rows(main);
    return program;
}

// --- drawn and stored back ------------------------------------------------------------

// The state's switches over a document whose every value is its own: the network's mode as
// the state has it; GPRS off in the first state, by a mode of its own other than the one that
// turns it on, and on in the others.
void Seed_Distinct(T_ComDevice_Config& doc, TSeed seed) {
    DistinctDoc::Seed(doc);
    if (seed != TSeed::Defaults)
        doc.Set_GPRS_On(true);
    else if (doc.Get_GPRS_On())
        doc.Entries(ParamId::GPRS).front().Value1 = 2;
    doc.Set_LAN_Mode(seed == TSeed::WiFi ? 2 : seed == TSeed::Switched_On ? 1 : 0);
}

QStringList Lines_Of(const T_ComDevice_Config& doc) {
    QStringList lines;
    Analyz::Write_Config_Text(doc, lines);
    return lines;
}

// Whether the schema leaves the parameter no other value than its default: no value at all,
// or numbers whose range is one value.
bool One_Value(const QString& key) {
    const auto fixed = [](TParamType type, qint32 min, qint32 max) {
        return type == ptNone || (type == ptDig && min == max);
    };
    for (int id = 0; id < ParamIdCount; ++id)
        if (const TParamImage* row = Find_Param(id, DeviceCurrent); row && row->Key == key)
            return fixed(row->Type1, row->Min1, row->Max1) &&
                   fixed(row->Type2, row->Min2, row->Max2);
    return false;
}

// The parameter lines of a model's defaults that the seeding left as they were, but those
// that cannot change: a parameter of one value, and the network's switch of the first state.
QStringList Unseeded(const QStringList& seeded, int model, TSeed seed) {
    const auto defaults = DocFixture::Document(static_cast<quint8>(model));
    QStringList same;
    for (const QString& line : Lines_Of(*defaults)) {
        if (line.startsWith(u';')) continue;
        QString key = line.section(u'-', 0, 0).section(u' ', 0, 0);
        while (!key.isEmpty() && key.back() >= u'0' && key.back() <= u'9')
            key.chop(1);
        const bool fixed = One_Value(key) || (seed == TSeed::Defaults && key == u"ie"_s);
        if (!fixed && seeded.contains(line)) same << line.trimmed();
    }
    return same;
}

// The lines of one text missing from the other, each marked with its side.
QStringList Differences(const QStringList& read, const QStringList& written) {
    QStringList lines;
    for (const QString& line : read)
        if (!written.contains(line)) lines << u"read:    "_s + line.trimmed();
    for (const QString& line : written)
        if (!read.contains(line)) lines << u"written: "_s + line.trimmed();
    return lines;
}

} // namespace

// Every control a user can change, on every page of every model, reaches the configuration
// text: none is offered for a parameter the model does not have, and none drops what it is
// given. And every value a file gives comes back through the pages as it was read.
class TstEveryControl final : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramFixture> m_fixture;

    // Changes the target from the start each time, until a value it offers changes the text;
    // false when none does.
    static bool Reaches_Text(TFormMain& main, const T_ComDevice_Config& start,
                             const TTarget& target, QString& fault) {
        for (int other = 0;; ++other) {
            main.Document() = start;
            main.Redraw_All();
            const QStringList before = Config_Text(main);
            if (!Change(target, other)) {
                fault = other == 0 ? Where(target) + u" (offers nothing)"_s : Where(target);
                return false;
            }
            if (Config_Text(main) != before) return true;
        }
    }

    // Every selectable model in each state; in WiFi where the model has WiFi_Where.
    static void Model_Rows(ParamId::TParamId WiFi_Where) {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("seed");
        for (int device = 0; device < int(Device_Images.size()); ++device) {
            if (!Is_Selectable_Device(device)) continue;
            const QString name = Device_Images[device].Menu_Name.toString();
            QTest::newRow(qPrintable(name + u" defaults"_s)) << device << int(TSeed::Defaults);
            QTest::newRow(qPrintable(name + u" switched on"_s))
                << device << int(TSeed::Switched_On);
            if (Find_Param_Row(WiFi_Where, device) >= 0)
                QTest::newRow(qPrintable(name + u" WiFi"_s)) << device << int(TSeed::WiFi);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    // WiFi on every model with a network, one without WiFi too, where no file brings it: its
    // page must grey what such a model does not keep.
    void everyChangeIsWritten_data() { Model_Rows(ParamId::LAN); }

    // Each control is changed from the same state: the document put back and drawn again.
    void everyChangeIsWritten() {
        QFETCH(int, model);
        QFETCH(int, seed);
        const auto program = Start(*m_fixture, model, TSeed(seed));
        QVERIFY(program);
        TFormMain& main = program->Main();
        const T_ComDevice_Config start = program->Document();
        QStringList faults;
        int walked = 0;
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        for (const TPageInfo& info : Page_Table) {
            // The log page edits no configuration: it reads the device's log files.
            if (info.Id == TPageId::Logs || !Is_Page_Shown(info.Id)) continue;
            tabs->setCurrentIndex(static_cast<int>(info.Id));
            for (const TTarget& target : Targets(*tabs->currentWidget())) {
                if (Excused(target.Name, TSeed(seed))) continue;
                QString fault;
                if (!Reaches_Text(main, start, target, fault)) faults << fault;
                ++walked;
            }
        }
        QVERIFY(walked > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));
    }

    // WiFi only where the model keeps it: a mode the model cannot keep is no value of its own.
    void everyValueComesBack_data() { Model_Rows(ParamId::WiFi); }

    // A file whose every value is its own, opened as the program opens it, its pages drawn and
    // stored back with nothing touched, as a save stores them, is written as it was read:
    // a field that shows another field's value, or corrects a value it was given whole,
    // changes the text.
    void everyValueComesBack() {
        QFETCH(int, model);
        QFETCH(int, seed);
        const auto program = Start(*m_fixture, model, TSeed::Defaults);
        QVERIFY(program);
        TFormMain& main = program->Main();
        auto* open = main.findChild<T_FileOpen*>();
        auto* menu = main.findChild<T_MainMenu*>();
        QVERIFY(open != nullptr && menu != nullptr);
        QStringList shown;
        const Modal::THookScope hook([&shown](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            return Modal::mrCancel;
        });

        T_ComDevice_Config& doc = program->Document();
        Seed_Distinct(doc, TSeed(seed));
        const QStringList seeded = Lines_Of(doc);
        const QStringList unseeded = Unseeded(seeded, model, TSeed(seed));
        QVERIFY2(unseeded.isEmpty(), qPrintable(u"not seeded: "_s + unseeded.join(u" | "_s)));
        QByteArray bytes;
        QVERIFY(Analyz::Render_Config_File(doc, bytes));
        QTemporaryDir folder;
        QFile file(folder.filePath(u"config.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        // The file names its model whichever is current; opened with "Открыть" after the
        // user switched to another model, it makes its own current again.
        const QStringList misread = Reopen::Misread(file.fileName(), quint8(model));
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(u", "_s)));
        menu->MNU_DeviceChange(Reopen::Other_Model(quint8(model)));
        QCOMPARE_NE(Get_Current_Device(), quint8(model));
        QVERIFY(open->Open_File(file.fileName(), QString(), StatusLine::smSavedFile));
        QCOMPARE(Get_Current_Device(), quint8(model));
        main.UnLoad_All();
        QByteArray again;
        QVERIFY(Analyz::Render_Config_File(doc, again));

        const QStringList read = Codec1251::Decode(bytes).split(u"\r\n"_s);
        const QStringList written = Codec1251::Decode(again).split(u"\r\n"_s);
        QVERIFY2(shown.isEmpty(), qPrintable(u"shown: "_s + shown.join(u", "_s)));
        QVERIFY2(read == written, qPrintable(Differences(read, written).join(u"\n"_s)));
    }
};

QTEST_MAIN(TstEveryControl)
#include "tst_every_control.moc"
