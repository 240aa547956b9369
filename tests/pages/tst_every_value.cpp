#include "binding.h"
#include "channel_forms.h"
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "editsg.h"
#include "fileopen.h"
#include "formerror.h"
#include "maskededits.h"
#include "modal.h"
#include "modelfacts.h"
#include "pagedriver.h"
#include "pagetable.h"
#include "parampage.h"
#include "paramschema.h"
#include "programfixture.h"
#include "reopen.h"
#include "statusline.h"
#include "validation_ui.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// The document states the fields are walked in: every server and the own network addressed
// by numbers; every server named and the network on WiFi where the model has it.
enum class TState { Addresses, Names };

// Both states have GPRS on with SIM 2's servers apart, the reserve SIM mode, the standby
// message on, a password of its own: every field is open and the text typed is the only fault.
void Seed(T_ComDevice_Config& doc, TState state) {
    doc.Set_Password(u"73915"_s);
    doc.Set_SIM_Mode(2);
    doc.Set_Indic_DutyDelay(12);
    doc.Set_GPRS_On(true);
    const bool names = state == TState::Names;
    doc.Set_LAN_Mode(names && Model_Has(ParamId::WiFi_Name) ? 2 : 1);
    doc.Set_LAN_IP(u"192,168,001,010"_s);
    doc.Set_LAN_Mask(u"255,255,255,000"_s);
    doc.Set_LAN_GateWay(u"192,168,001,001"_s);
    doc.Set_LAN_DNS(u"008,008,008,008"_s);
    doc.Set_LAN_WiFi_Name(u"home"_s);
    for (qint32 n = 1; n <= 3; ++n) {
        doc.Set_GPRS_Server(1, n, names ? u"one,ru"_s : u"010,000,000,001"_s);
        doc.Set_GPRS_Server(2, n, names ? u"two,ru"_s : u"010,000,000,002"_s);
        doc.Set_LAN_Server(n, names ? u"lan,ru"_s : u"010,000,000,003"_s);
    }
}

// A place the user types a value into: an edit of a page, or a cell of a table whose pop-up
// editor takes typed text (Col and Row in the table's string-grid numbering).
struct TPlace {
    QWidget* Widget = nullptr;
    int Col = 0;
    int Row = 0;
    QString Name;
    std::optional<ParamId::TParamId> Param; // an edit's; none for a cell
    bool On_Common_Page = false;            // bound by the common page
};

QLineEdit* Edit_Of(const TPlace& field) {
    return qobject_cast<QLineEdit*>(field.Widget);
}

TEditSG* Grid_Of(const TPlace& field) {
    return qobject_cast<TEditSG*>(field.Widget);
}

QString Text_Of(const TPlace& field) {
    if (QLineEdit* edit = Edit_Of(field)) return edit->text();
    return Grid_Of(field)->Cells(field.Col, field.Row);
}

bool Is_Text_Cell(TEditSG& grid, int col, int row) {
    TPopupForm* form = grid.Cell_Editor(col, row);
    return form != nullptr && qobject_cast<TMaskEdit*>(form->Editor()) != nullptr;
}

// The cells of a table that take typed text, in its first and its last row.
void Add_Cells(TEditSG& grid, QList<TPlace>& fields) {
    const int first = grid.FixedRows();
    const int last = grid.RowCount() - 1;
    if (last < first) return;
    for (const int row : last > first ? QList<int>{first, last} : QList<int>{first})
        for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
            if (!grid.isColumnHidden(col - grid.FixedCols()) && Is_Text_Cell(grid, col, row))
                fields << TPlace{
                    &grid,
                    col,
                    row,
                    grid.objectName() + u'[' + grid.Cells(col, 0).trimmed() + u']' + QString::number(row),
                    std::nullopt,
                    false};
}

// The parameter each control is bound to, and whether the common page binds it.
using TBindings = std::map<QWidget*, std::pair<ParamId::TParamId, bool>>;

// What the user can type into on the page in view.
QList<TPlace> Fields_Of(QWidget& sheet, const TBindings& params) {
    QList<TPlace> fields;
    for (QWidget* w : sheet.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != sheet.window()) continue;
        if (auto* grid = qobject_cast<TEditSG*>(w)) {
            Add_Cells(*grid, fields);
            continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit == nullptr || edit->isReadOnly() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const auto bound = params.find(w);
        if (bound == params.end())
            fields << TPlace{w, 0, 0, w->objectName(), std::nullopt, false};
        else
            fields << TPlace{w, 0, 0, w->objectName(), bound->second.first, bound->second.second};
    }
    return fields;
}

// Types Text over the field's value as the user does and leaves it: an edit by select all,
// Backspace and the keys, then the focus elsewhere; a cell through its pop-up, closed with
// Enter.
void Type_Into(const TPlace& field, const QString& text, QWidget& elsewhere) {
    if (QLineEdit* edit = Edit_Of(field)) {
        Retype(edit, text);
        elsewhere.setFocus();
        return;
    }
    TEditSG& grid = *Grid_Of(field);
    grid.setFocus();
    grid.Set_Current(field.Col, field.Row);
    QTest::keyClick(&grid, Qt::Key_Return);
    TPopupForm* form = grid.Open_Editor();
    if (form == nullptr) return;
    auto* editor = qobject_cast<TMaskEdit*>(form->Editor());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    Type_Text(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// --- What a value may become on its way through the file, and why -----------------------

bool Takes_Only_Digits(const TPlace& field) {
    if (const TEditSG* grid = Grid_Of(field))
        return qobject_cast<const TEditDigit*>(grid->Cell_Editor(field.Col, field.Row)->Editor());
    const QLineEdit* edit = Edit_Of(field);
    if (edit->validator() == nullptr) return false;
    for (const QChar c : u"za#*."_s) {
        QString one(c);
        int pos = 1;
        edit->validator()->validate(one, pos);
        if (!one.isEmpty()) return false;
    }
    return true;
}

bool Is_Address_Edit(const TPlace& field) {
    const QLineEdit* edit = Edit_Of(field);
    return edit != nullptr && edit->inputMask().startsWith(u"000.000.000.000"_s);
}

// The blanks a value keeps at its ends: a word none, a rest-of-line text those in front, the
// WiFi network's name and password all. A cell holds a word (a name, a phone, a key code).
enum class TBlanks { None, Leading, All };

TBlanks Blanks_Kept(const TPlace& field) {
    if (!field.Param) return TBlanks::None;
    if (Keeps_Trailing_Blanks(*field.Param)) return TBlanks::All;
    const TParamImage* row = Find_Param(*field.Param, DeviceCurrent);
    const bool line = row != nullptr && (row->Type1 == ptStrPlus || row->Type2 == ptStrPlus);
    return line ? TBlanks::Leading : TBlanks::None;
}

QString Without_Blanks(const QString& text, TBlanks kept) {
    if (kept == TBlanks::All) return text;
    qsizetype from = 0;
    qsizetype to = text.size();
    while (kept == TBlanks::None && from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

// The known normalisations, each listed once with its reason: the forms a field may show,
// once the file is read again, for what was typed. Anything else must come back as typed.
struct TNormalisation {
    QString Reason;
    bool (*Applies)(const TPlace&);
    QStringList (*Forms)(const TPlace&, const QString& typed);
};

// An emptied number: 0, or on the common page the parameter's default.
QStringList Emptied_Number(const TPlace& field) {
    const TParamImage* row = field.Param ? Find_Param(*field.Param, DeviceCurrent) : nullptr;
    if (!field.On_Common_Page || row == nullptr) return {u"0"_s};
    return {QString::number(row->Def1), QString::number(row->Def2)};
}

const std::vector<TNormalisation>& Normalisations() {
    static const std::vector<TNormalisation> list = {
        {u"an address is kept as four groups of three digits, an empty one as all zeros"_s,
         Is_Address_Edit,
         [](const TPlace&, const QString& typed) {
             return QStringList{Channels::IP_Display(Channels::IP_Unload(typed))};
         }},
        {u"a number is kept without its leading zeros; an emptied one is stored as 0, on the "
         "common page as its default, when that passes the check"_s,
         Takes_Only_Digits,
         [](const TPlace& field, const QString& typed) {
             const std::optional<qint32> value = Parse_Digits(typed);
             return value ? QStringList{QString::number(*value)} : Emptied_Number(field);
         }},
        {u"blanks at the ends of a word, and at the end of a rest-of-line text, are no part of "
         "the value: they are dropped as it is stored, and the field shows the stored text"_s,
         [](const TPlace&) { return true; },
         [](const TPlace& field, const QString& typed) {
             return QStringList{Without_Blanks(typed, Blanks_Kept(field))};
         }},
    };
    return list;
}

// Whether the field shows, read again, what was typed or its listed normal form.
bool Comes_Back(const TPlace& field, const QString& typed, const QString& read) {
    if (read == typed) return true;
    for (const TNormalisation& n : Normalisations())
        if (n.Applies(field)) return n.Forms(field, typed).contains(read);
    return false;
}

// --- The values typed ---------------------------------------------------------------------

// Each is typed into every field, whose filter keeps of it what it takes: a name ending in
// "я" (byte FF, which the device's flash holds where nothing was written), blanks at both
// ends, an emptied value, digits and separators only (a server name that reads as an
// address), "." and "," side by side, a zero, and as many characters as the field takes.
const QStringList& Typed_Values() {
    static const QStringList values = {
        u"site.ru/моя"_s, u"  Ab 1я  "_s, QString(),          u"010.0.0.1"_s,
        u"a.b,c+7*0#"_s,  u"0"_s,         QString(300, u'9'), QString(300, u'Я'),
    };
    return values;
}

} // namespace

// Every value a text field of any model takes comes back as it was typed once the program
// has saved it and read the file again, in the known normal forms only; a value the file
// cannot carry is refused before it is saved, with "Исправить" leading to the field.
class TstEveryValue final : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramFixture> m_fixture;
    QTemporaryDir m_folder;

    struct TRun {
        TFormMain& Main;
        T_ComDevice_Config Start;
        TBindings Params;
        QList<TPlace> Fields;
        std::map<QString, QString> First; // by field name, as the state shows it
        std::map<QString, QString> Typed; // by field name, as shown once left
        QStringList Refused;              // the fields the check sent the user back to
        QStringList Faults;
    };

    static TBindings Params_Of(TFormMain& main) {
        TBindings params;
        for (const TPageInfo& info : Page_Table)
            for (const TBoundRow& row : main.Page(info.Id)->Bound_Rows())
                for (QWidget* control : row.Controls)
                    params[control] = {row.Param, info.Id == TPageId::Common};
        return params;
    }

    static QList<TPlace> Every_Field(TRun& run) {
        QList<TPlace> fields;
        QTabWidget* tabs = run.Main.pgc_PagesParam_MS;
        for (const TPageInfo& info : Page_Table) {
            if (info.Id == TPageId::Logs || !Is_Page_Shown(info.Id)) continue;
            tabs->setCurrentIndex(static_cast<int>(info.Id));
            fields << Fields_Of(*tabs->currentWidget(), run.Params);
        }
        return fields;
    }

    static void Show_Tab_Of(TFormMain& main, const TPlace& field) {
        QTabWidget* tabs = main.pgc_PagesParam_MS;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(field.Widget)) tabs->setCurrentIndex(i);
    }

    // The field the fix of the last failure led to: the focused edit, or the current cell of
    // the focused table.
    static const TPlace* Fix_Target(const TRun& run) {
        QWidget* focus = QApplication::focusWidget();
        for (const TPlace& field : run.Fields) {
            if (field.Widget != focus) continue;
            const TEditSG* grid = Grid_Of(field);
            if (grid == nullptr || (grid->Col() == field.Col && grid->Row() == field.Row))
                return &field;
        }
        return nullptr;
    }

    // "Сохранить" until the check lets the text be written: each field the check sends the
    // user back to gets its first value again. False when a check leads nowhere typed.
    bool Save(TRun& run, const QString& file) {
        for (int tries = 0; tries <= run.Fields.size(); ++tries) {
            QStringList errors;
            const Modal::THookScope hook([&](QDialog& dialog) {
                if (auto* error = qobject_cast<TFormErrorMessage*>(&dialog)) {
                    errors << error->ST_Message->text();
                    return int(Modal::mrFix);
                }
                if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
                    save->selectFile(file);
                    return int(QDialog::Accepted);
                }
                return int(Modal::mrOk);
            });
            QFile::remove(file);
            run.Main.B_Save->click();
            if (errors.isEmpty() && QFile::exists(file)) return true;
            if (errors.isEmpty()) break;
            const TPlace* target = Fix_Target(run);
            if (target == nullptr) {
                const QWidget* focus = QApplication::focusWidget();
                run.Faults << u"\"%1\" leads to %2"_s.arg(
                    errors.join(u' '), focus ? focus->objectName() : u"nothing"_s);
                return false;
            }
            run.Refused << target->Name;
            Put_Back(run, *target);
        }
        run.Faults << u"nothing saved after refusing "_s + run.Refused.join(u", "_s);
        return false;
    }

    // The saved file opened with "Открыть" while another model is current: it must name the
    // model it was written for, with any model current. Only the current model changes: the
    // pages stay the written model's, since a switch would make the tables anew and the
    // walk's fields with them; the open makes current the model the file names.
    static bool Open_Saved(TRun& run, const QString& file, quint8 model) {
        const QStringList misread = Reopen::Misread(file, model);
        if (!misread.isEmpty()) {
            run.Faults << u"the file is "_s + misread.join(u", "_s);
            return false;
        }
        QStringList shown;
        const Modal::THookScope hook([&shown](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            return int(Modal::mrCancel);
        });
        Set_Current_Device(Reopen::Other_Model(model));
        auto* open = run.Main.findChild<T_FileOpen*>();
        if (open == nullptr || !open->Open_File(file, QString(), StatusLine::smSavedFile) ||
            Get_Current_Device() != model || !shown.isEmpty()) {
            Set_Current_Device(model);
            run.Faults << u"the file does not open as its model; shown: "_s + shown.join(u", "_s);
            return false;
        }
        return true;
    }

    // The field's value of the state the walk started from, typed again.
    static void Put_Back(TRun& run, const TPlace& field) {
        Show_Tab_Of(run.Main, field);
        Type_Into(field, run.First[field.Name], *run.Main.pgc_PagesParam_MS->tabBar());
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
        QVERIFY(m_folder.isValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void everyValueComesBack_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("state");
        for (int device = 0; device < int(Device_Images.size()); ++device) {
            if (!Is_Selectable_Device(device)) continue;
            const QString name = Device_Images[device].Menu_Name.toString();
            QTest::newRow(qPrintable(name + u" addresses"_s)) << device << int(TState::Addresses);
            QTest::newRow(qPrintable(name + u" names"_s)) << device << int(TState::Names);
        }
    }

    void everyValueComesBack() {
        QFETCH(int, model);
        QFETCH(int, state);
        const auto program = m_fixture->Start_Shown(model, Validation::Check_All);
        QVERIFY(program);
        TFormMain& main = program->Main();
        Seed(program->Document(), TState(state));
        main.Redraw_All();
        TRun run{main, program->Document(), Params_Of(main), {}, {}, {}, {}, {}};
        run.Fields = Every_Field(run);
        QVERIFY(!run.Fields.isEmpty());
        for (const TPlace& field : std::as_const(run.Fields))
            run.First[field.Name] = Text_Of(field);
        const QString file = m_folder.filePath(u"values.ini"_s);
        QVERIFY2(Save(run, file) && run.Refused.isEmpty(), qPrintable(run.Faults.join(u"; "_s)));

        QWidget& elsewhere = *main.pgc_PagesParam_MS->tabBar();
        for (const QString& value : Typed_Values()) {
            main.Document() = run.Start;
            main.Redraw_All();
            run.Typed.clear();
            run.Refused.clear();
            for (const TPlace& field : std::as_const(run.Fields)) {
                Show_Tab_Of(main, field);
                Type_Into(field, value, elsewhere);
            }
            for (const TPlace& field : std::as_const(run.Fields))
                run.Typed[field.Name] = Text_Of(field);
            if (!Save(run, file)) continue;
            // Opened as another model, the pages are no longer those walked.
            if (!Open_Saved(run, file, quint8(model))) break;
            for (const TPlace& field : std::as_const(run.Fields)) {
                if (run.Refused.contains(field.Name)) continue;
                const QString typed = run.Typed[field.Name];
                const QString read = Text_Of(field);
                if (!Comes_Back(field, typed, read))
                    run.Faults << u"%1: \"%2\" comes back \"%3\""_s.arg(field.Name, typed, read);
            }
        }
        QVERIFY2(run.Faults.isEmpty(), qPrintable(run.Faults.join(u"\n"_s)));
    }
};

QTEST_MAIN(TstEveryValue)
#include "tst_every_value.moc"
