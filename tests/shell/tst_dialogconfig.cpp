/*
 * Tests the parameters dialog TDialogConfig against settings read from a file in a temporary
 * folder. Settings() writes the given ini text, and Reload() reads it back into a new T_RegDevice
 * whose default path is Program_Folder. This lets a test compare what the dialog left in the
 * object it was given with what reached the file. init makes device 14 current, whose row the
 * dialog opens on and whose values sit in the [VEL-6889] section, and turns hints on, since
 * several tests flip that switch. Controls are driven by clicks and keystrokes, so the dialog's
 * own filters and signals take part.
 */
#include "devicecatalogue.h"
#include "dialogconfig.h"
#include "formpathtree.h"
#include "help.h"
#include "hints.h"
#include "regdevice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Set as Path_Default by Reload; an emptied folder field stores this value.
const QString Program_Folder = u"/opt/velmora/"_s;

// The platform's separator, which the dialog appends to folders: "/x/y" becomes "/x/y/" on Unix
// and "/x/y\" on Windows.
QString Sep() {
    return QString(QDir::separator());
}

// The object name of the checked button in each mask group, in group order. Each group is expected
// to have one button checked.
QStringList Kinds_Checked(const TDialogConfig& dialog) {
    QStringList kinds;
    for (const TDialogConfig::TMaskGroup& group : dialog.GB_Mask)
        kinds << group.Kinds->checkedButton()->objectName();
    return kinds;
}

} // namespace

class TstDialogConfig final : public QObject {
    Q_OBJECT

private:
    // Settings over a fresh file holding ini; the program's folder as start-up sets it.
    std::unique_ptr<T_RegDevice> Settings(const QByteArray& ini = {}) {
        QFile file(m_file);
        // Truncates the file and writes ini, returning null if either step fails. An empty ini
        // gives every setting its default.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ini) != ini.size())
            return nullptr;
        file.close();
        return Reload();
    }

    // A new object over the file, so it holds only what the dialog wrote and nothing from the
    // object it edited.
    std::unique_ptr<T_RegDevice> Reload() const {
        auto settings = std::make_unique<T_RegDevice>(m_file);
        settings->Path_Default = Program_Folder;
        settings->Load();
        return settings;
    }

    static void Select_Row(TDialogConfig& dialog, int row) {
        // Switching tabs is how the dialog changes row; Tab_Of maps a row to its tab.
        dialog.tbc_SaveParam->setCurrentIndex(dialog.Tab_Of(row));
    }

    // Selects all and then types, so the new text passes through the field's key handling, filters
    // and edit signals, which setText would bypass.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir m_dir;
    // Built from m_dir, which must stay declared above it so that the folder exists first.
    QString m_file = m_dir.filePath(u"settings.ini"_s);

private Q_SLOTS:
    void init() {
        Set_Current_Device(14);
        Hints::Set_Show_Hint(true);
    }

    // One tab per selectable model, "ВЕЛЬМО" taken out of the menu names.
    void tabs() {
        const auto settings = Settings();
        TDialogConfig dialog(*settings);
        QCOMPARE(dialog.windowTitle(), u"Параметры работы"_s);
        // One tab per selectable model: 25 in all. Row 1 is a group header and has no tab.
        QCOMPARE(dialog.tbc_SaveParam->count(), 25);
        QCOMPARE(dialog.Tab_Of(1), -1); // a group header
        QCOMPARE(dialog.tbc_SaveParam->tabText(dialog.Tab_Of(5)),
                 u"Вельмо-589x  (ТАВИР  IP/GPRS 4)"_s);
        QCOMPARE(dialog.tbc_SaveParam->tabText(dialog.Tab_Of(2)),
                 u"Вельмо-5860  (ТАВИР Вельмо 4GSM)"_s);
        // Help contexts for the dialog, for a mask button and for a delimiter field.
        QCOMPARE(Help::Help_Context(&dialog), 2000);
        QCOMPARE(Help::Help_Context(dialog.GB_Mask[2].RB[3]), 2124);
        QCOMPARE(Help::Help_Context(dialog.E_MaskDelimiter[1]), 2113);
    }

    // The current model's row is shown, and its folder and mask controls follow the switches.
    void showsCurrentModel() {
        // Row 14 reads the [VEL-6889] section. MaskMode=0 leaves the mask switch off. MaskIdent1=4
        // and MaskIdent4=1 put the suffix first and the prefix last, while groups two and three
        // keep the name and the identifier.
        const auto settings = Settings("PortTM=7\nHideHint=1\n[VEL-6889]\nListModeOpenSave=1\n"
                                       "ListPathSave=/data/cfg/\nMaskMode=0\nMaskPref=PRE\n"
                                       "MaskDelim1=+\nMaskSuff=SUF\nMaskIdent1=4\nMaskIdent4=1\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        QCOMPARE(dialog.Current_Row(), 14);
        QCOMPARE(dialog.tbc_SaveParam->currentIndex(), dialog.Tab_Of(14));
        QCOMPARE(dialog.ME_PortTM->text(), u"7"_s);
        QVERIFY(dialog.CB_HideHint->isChecked());
        QCOMPARE(dialog.E_SavePath->text(), u"/data/cfg/"_s);
        QVERIFY(dialog.RB_OpenList->isChecked() && dialog.E_SavePath->isEnabled() &&
                dialog.B_SavePath->isEnabled());
        QVERIFY(!dialog.CB_SaveMask->isChecked() && !dialog.GB_SaveMask->isEnabled());
        QCOMPARE(dialog.E_MaskPref->text(), u"PRE"_s);
        QCOMPARE(dialog.E_MaskDelimiter[0]->text(), u"+"_s);
        QCOMPARE(Kinds_Checked(dialog), QStringList({u"RB_MaskSuff1"_s, u"RB_MaskName2"_s,
                                                     u"RB_MaskIdent3"_s, u"RB_MaskPref4"_s}));
        // The example traced: SUF, then the "+" of MaskDelim1, the name, the default "_", the
        // identifier, "_" and PRE.
        QCOMPARE(dialog.ST_Example->text(), u"SUF+ПСЕВДОНИМ_AAAABBBBCCCC_PRE.ini"_s);
        // Normal mode disables the folder field and its button; the mask switch enables its group.
        dialog.RB_OpenNormal->click();
        QVERIFY(!dialog.E_SavePath->isEnabled() && !dialog.B_SavePath->isEnabled());
        dialog.CB_SaveMask->click();
        QVERIFY(dialog.GB_SaveMask->isEnabled());
        dialog.close();
    }

    // Every click and every change of a mask field rebuilds the example.
    void exampleLine() {
        const auto settings = Settings();
        TDialogConfig dialog(*settings);
        dialog.show();
        // Defaults: prefix V6889, then the name, the identifier and an empty suffix, joined by
        // "_".
        QCOMPARE(dialog.ST_Example->text(), u"V6889_ПСЕВДОНИМ_AAAABBBBCCCC.ini"_s);
        // RB[0] is the empty kind, so the name drops out together with a delimiter.
        dialog.GB_Mask[1].RB[0]->click();
        QCOMPARE(dialog.ST_Example->text(), u"V6889_AAAABBBBCCCC.ini"_s);
        // The first delimiter now joins the prefix and the identifier.
        Type(dialog.E_MaskDelimiter[0], u"-"_s);
        QCOMPARE(dialog.ST_Example->text(), u"V6889-AAAABBBBCCCC.ini"_s);
        Type(dialog.E_MaskSuff, u"end"_s);
        QCOMPARE(dialog.ST_Example->text(), u"V6889-AAAABBBBCCCC_end.ini"_s);
        // Emptying the prefix takes its delimiter with it, leaving the identifier first.
        dialog.GB_Mask[0].RB[0]->click();
        QCOMPARE(dialog.ST_Example->text(), u"AAAABBBBCCCC_end.ini"_s);
        dialog.close();
    }

    // A model without the IP identifier offers no such choice; a stored one shows as empty.
    void identifierHidden() {
        // Device 29 reads the [TAVIR418] section, whose second group stores 3.
        const auto settings = Settings("[TAVIR418]\nMaskIdent2=3\n");
        Set_Current_Device(29);
        TDialogConfig dialog(*settings);
        dialog.show();
        for (const TDialogConfig::TMaskGroup& group : dialog.GB_Mask) {
            // The identifier button RB[3] is hidden in every group of this model's tab, while
            // RB[2] stays visible.
            QVERIFY(group.RB[3]->isHidden());
            QVERIFY(!group.RB[2]->isHidden());
        }
        // The stored 3 finds no visible button and shows as empty, as does the third group; the
        // example joins only the first and last groups.
        QCOMPARE(Kinds_Checked(dialog), QStringList({u"RB_MaskPref1"_s, u"RB_MaskEmpty2"_s,
                                                     u"RB_MaskEmpty3"_s, u"RB_MaskSuff4"_s}));
        QCOMPARE(dialog.ST_Example->text(), u"TAVIR18_4.ini"_s);
        // Visibility follows the tab: row 14 offers the identifier again.
        Select_Row(dialog, 14);
        QVERIFY(!dialog.GB_Mask[0].RB[3]->isHidden());
        dialog.close();
    }

    // "Применить" stores every tab visited, the port and the hint switch.
    void applyStores() {
        const auto settings = Settings("PortTM=5\n");
        TDialogConfig dialog(*settings);
        int binds = 0;
        // The binder given to the dialog must run exactly once on applying.
        dialog.Set_Reader_Binder([&] { ++binds; });
        dialog.show();
        Type(dialog.E_MaskPref, u"A14"_s);
        // The last group is set to the empty kind, which is stored as 0.
        dialog.GB_Mask[3].RB[0]->click();
        Select_Row(dialog, 12);
        Type(dialog.E_MaskPref, u"A12"_s);
        dialog.RB_OpenList->click();
        const QString longFolder = u"/a/folder/deeper/than/sixteen/characters"_s;
        Type(dialog.E_SavePath, longFolder);
        // A cleared port is stored as 0.
        dialog.ME_PortTM->clear();
        dialog.CB_HideHint->click();
        dialog.B_OK->click();
        // 1 is the result of applying; cancelDiscards expects 2 for every other way out.
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(binds, 1);
        QVERIFY(!Hints::Show_Hint());

        const auto stored = Reload();
        QCOMPARE(stored->PortTM, 0);
        QCOMPARE(stored->HideHint, quint8(1));
        QCOMPARE(stored->Save_Params[14].MaskPref, u"A14"_s);
        QCOMPARE(stored->Save_Params[14].MaskIdent4, quint8(0));
        QCOMPARE(stored->Save_Params[12].MaskPref, u"A12"_s);
        QCOMPARE(stored->Save_Params[12].ListModeOpenSave, quint8(1));
        // The long folder is stored whole, with a separator appended.
        QCOMPARE(stored->Save_Params[12].ListPathSave, longFolder + Sep());
        // The dialog also writes into the settings object it was given, not only into the file.
        QCOMPARE(settings->Save_Params[12].ListPathSave, longFolder + Sep());
    }

    // An emptied folder is the program's folder, never a drive root.
    void folderSetting_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // An empty field stores Program_Folder, the Path_Default that Reload sets.
        QTest::newRow("emptied") << QString() << Program_Folder;
        QTest::newRow("separator added") << u"/x/y"_s << u"/x/y"_s + Sep();
        QTest::newRow("separator kept") << u"/x/y/"_s << u"/x/y/"_s;
    }

    void folderSetting() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A folder already stored in row 14's section, which whatever is typed replaces.
        const auto settings = Settings("[VEL-6889]\nListPathSave=/old/\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        dialog.E_SavePath->setText(typed);
        dialog.B_OK->click();
        QCOMPARE(Reload()->Save_Params[14].ListPathSave, stored);
    }

    // Whatever way the dialog is left but "Применить", nothing of it stays: not the tabs
    // visited, not the hint switch clicked.
    void cancelDiscards_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Отказаться") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelDiscards() {
        QFETCH(int, way);
        // Stored prefixes for rows 14 and 12, which no way of leaving may overwrite.
        const auto settings = Settings("[VEL-6889]\nMaskPref=P14\n[VEL-6879]\nMaskPref=P12\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Type(dialog.E_MaskPref, u"changed14"_s);
        Select_Row(dialog, 12);
        Type(dialog.E_MaskPref, u"changed12"_s);
        Select_Row(dialog, 14);
        // Returning to tab 14 shows the edit made there, so edits are held per tab until they are
        // applied or discarded.
        QCOMPARE(dialog.E_MaskPref->text(), u"changed14"_s);
        dialog.CB_HideHint->click();
        QVERIFY(!Hints::Show_Hint()); // at once
        if (way == 0) dialog.B_Cancel->click();
        if (way == 1) QTest::keyClick(&dialog, Qt::Key_Escape);
        if (way == 2) dialog.close();
        QVERIFY(dialog.isHidden());
        // Every way out gives 2, against 1 for "Применить".
        QCOMPARE(dialog.result(), 2);
        // The hint switch that was clicked is undone.
        QVERIFY(Hints::Show_Hint());
        QCOMPARE(settings->Save_Params[14].MaskPref, u"P14"_s);
        QCOMPARE(settings->Save_Params[12].MaskPref, u"P12"_s);
        QCOMPARE(settings->HideHint, quint8(0));
        QCOMPARE(Reload()->Save_Params[12].MaskPref, u"P12"_s);
        // When shown again, the dialog reloads every tab from the settings, not from the discarded
        // edits.
        dialog.show();
        QCOMPARE(dialog.E_MaskPref->text(), u"P14"_s);
        Select_Row(dialog, 12);
        QCOMPARE(dialog.E_MaskPref->text(), u"P12"_s);
        dialog.close();
    }

    // The mask fields refuse the characters no file name holds, typed or pasted, and
    // typing stops at their length; a longer stored value is shown whole.
    void maskFields() {
        // A prefix longer than the field allows is still loaded and shown whole, and it is stored
        // unchanged when left unedited.
        const auto settings = Settings("[VEL-6889]\nMaskPref=longer than ten\nMaskDelim2=__\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        QCOMPARE(dialog.E_MaskPref->text(), u"longer than ten"_s);
        QCOMPARE(dialog.E_MaskDelimiter[1]->text(), u"__"_s);
        // Characters that file names cannot hold are refused, leaving ten letters.
        Type(dialog.E_MaskSuff, u"a/b:c*d?e\"f<g>h|i\\j"_s);
        QCOMPARE(dialog.E_MaskSuff->text(), u"abcdefghij"_s);
        QTest::keyClicks(dialog.E_MaskSuff, u"k"_s);
        QCOMPARE(dialog.E_MaskSuff->text(), u"abcdefghij"_s); // ten at most
        dialog.E_MaskSuff->clear();
        // Pasted text is filtered the same way, and the tab is dropped too.
        QGuiApplication::clipboard()->setText(u"x/y\\z|\t"_s);
        dialog.E_MaskSuff->paste();
        QCOMPARE(dialog.E_MaskSuff->text(), u"xyz"_s);
        Type(dialog.E_MaskDelimiter[0], u"/-"_s);
        QCOMPARE(dialog.E_MaskDelimiter[0]->text(), u"-"_s);
        // The port takes digits only and stops at three: "1a2b34" keeps 1, 2 and 3.
        Type(dialog.ME_PortTM, u"1a2b34"_s);
        QCOMPARE(dialog.ME_PortTM->text(), u"123"_s);
        dialog.B_OK->click();
        const auto stored = Reload();
        QCOMPARE(stored->Save_Params[14].MaskPref, u"longer than ten"_s);
        QCOMPARE(stored->Save_Params[14].MaskSuff, u"xyz"_s);
        QCOMPARE(stored->PortTM, 123);
    }

    // The mask fields keep no control character either, also those outside the code page's
    // own controls: what they show is the piece that the names are made of.
    void maskFieldsDropControls() {
        const auto settings = Settings("[VEL-6889]\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        QGuiApplication::clipboard()->setText(u"a\u0085b\u0098c\td\u009F"_s);
        dialog.E_MaskPref->clear();
        dialog.E_MaskPref->paste();
        QCOMPARE(dialog.E_MaskPref->text(), u"abcd"_s);
        dialog.B_OK->click();
        QCOMPARE(Reload()->Save_Params[14].MaskPref, u"abcd"_s);
    }

    // The folder picker's choice replaces the field; its cancel keeps it.
    void folderPicker() {
        const auto settings = Settings("[VEL-6889]\nListModeOpenSave=1\nListPathSave=/old/\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        int answer = Modal::mrCancel;
        QString passed;
        // The hook treats any dialog raised as the folder picker. answer is read at each click, so
        // the same hook cancels the first time and accepts the second.
        Modal::THookScope scope([&](QDialog& d) {
            auto& picker = dynamic_cast<TFormSelectPathTree&>(d);
            // The picker is opened on the field's current folder.
            passed = picker.Path();
            if (answer == Modal::mrOk) picker.Set_Path(u"/picked/"_s);
            return answer;
        });
        dialog.B_SavePath->click();
        QCOMPARE(passed, u"/old/"_s);
        QCOMPARE(dialog.E_SavePath->text(), u"/old/"_s);
        answer = Modal::mrOk;
        dialog.B_SavePath->click();
        QCOMPARE(dialog.E_SavePath->text(), u"/picked/"_s);
        dialog.close();
    }

    void labelClicks() {
        const auto settings = Settings("[VEL-6889]\nListModeOpenSave=1\n");
        TDialogConfig dialog(*settings);
        dialog.show();
        // Focus moves only within an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // A click on a label moves focus to its control: the edit for the prefix label and the
        // list button for the open-mode label.
        QTest::mouseClick(dialog.L_MaskPref, Qt::LeftButton);
        QVERIFY(dialog.E_MaskPref->hasFocus());
        QTest::mouseClick(dialog.L_OpenMode, Qt::LeftButton);
        QVERIFY(dialog.RB_OpenList->hasFocus());
        dialog.close();
    }
};

QTEST_MAIN(TstDialogConfig)
#include "tst_dialogconfig.moc"
