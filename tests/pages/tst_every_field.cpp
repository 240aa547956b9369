#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "docfixture.h"
#include "modelfacts.h"
#include "pagetable.h"
#include "paramid.h"
#include "parampage.h"
#include "programfixture.h"
#include "updown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>

#include <map>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// The document states a model's pages are walked in: as new; with the channels switched on
// and an expander in a slot; in WiFi: so that what a page shows only in some state (a network
// mode's group, the expander table) is seen too.
enum class TState { Defaults, Switched_On, WiFi };

void Set_State(T_ComDevice_Config& doc, TState state) {
    if (state == TState::Defaults) return;
    doc.Set_GPRS_On(true);
    doc.Set_LAN_Mode(state == TState::WiFi ? 2 : 1);
    if (Model_Has(ParamId::EXT_Type)) DocFixture::Slot(doc, 1, 1, 8, Get_Shleif_Count() + 1);
}

// What a user edits: an edit, an up-down, a check box, a radio button, a list to choose
// from, a track bar, a table or a list of items; where the user sees it.
bool Is_Editing(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly() && qobject_cast<const QComboBox*>(w->parentWidget()) == nullptr;
    if (qobject_cast<const QHeaderView*>(w)) return false;
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QSlider*>(w) ||
           qobject_cast<const TUpDown*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QList<QWidget*> Widgets_Of(const TBoundRow& row) {
    QList<QWidget*> widgets = row.Labels + row.Controls;
    if (row.Frame != nullptr) widgets << row.Frame;
    return widgets;
}

// The band of a group box's caption, where no row may stand.
QRect Title_Band(const QGroupBox& box) {
    if (box.title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}

QRect Row_Rect(const TBoundRow& row) {
    QRect rect;
    for (const QWidget* w : Widgets_Of(row))
        rect |= w->geometry();
    return rect;
}

// The row's widgets stand in their parent, side by side, none over another nor over the
// group's caption.
void Check_Placed(const TBoundRow& row, QStringList& faults) {
    const QString name = Name(row.Controls.value(0));
    const QList<QWidget*> line = row.Labels + row.Controls;
    for (const QWidget* w : Widgets_Of(row)) {
        const QWidget* parent = w->parentWidget();
        if (!w->isVisible()) faults << name + u": "_s + Name(w) + u" not shown with its row"_s;
        if (parent != nullptr && !parent->rect().contains(w->geometry()))
            faults << name + u": "_s + Name(w) + u" outside "_s + Name(parent);
        const auto* box = qobject_cast<const QGroupBox*>(parent);
        if (box != nullptr && w->geometry().intersects(Title_Band(*box)))
            faults << name + u": "_s + Name(w) + u" over the caption of "_s + Name(box);
    }
    for (qsizetype i = 0; i < line.size(); ++i)
        for (qsizetype j = i + 1; j < line.size(); ++j)
            if (line[i]->parentWidget() == line[j]->parentWidget() &&
                line[i]->geometry().intersects(line[j]->geometry()))
                faults << name + u": "_s + Name(line[i]) + u" over "_s + Name(line[j]);
}

// No two rows shown in one group overlap.
void Check_Apart(const QList<TBoundRow>& rows, QStringList& faults) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (qsizetype j = i + 1; j < rows.size(); ++j) {
            const QWidget* one = rows[i].Controls.value(0);
            const QWidget* other = rows[j].Controls.value(0);
            if (one->parentWidget() == other->parentWidget() &&
                Row_Rect(rows[i]).intersects(Row_Rect(rows[j])))
                faults << Name(one) + u" over "_s + Name(other);
        }
}

// One walk over a model's window in one document state.
class TWalk final {
public:
    explicit TWalk(TFormMain& main) : m_main(main), m_tabs(*main.pgc_PagesParam_MS) {}

    void Collect() {
        m_rows.clear();
        m_bound.clear();
        m_own.clear();
        for (const TPageInfo& info : Page_Table) {
            const T_ParamPage* page = m_main.Page(info.Id);
            for (const TBoundRow& row : page->Bound_Rows()) {
                m_rows << row;
                for (QWidget* control : row.Controls)
                    m_bound.insert(control);
            }
            for (QWidget* control : page->Own_Controls())
                m_own.insert(control);
        }
    }

    // Every control the user sees on a page shown is bound, or the page's own.
    void Check_Bound(QStringList& faults) {
        for (const TPageInfo& info : Page_Table) {
            if (!Is_Page_Shown(info.Id)) continue;
            QWidget* sheet = Show_Tab(static_cast<int>(info.Id));
            for (QWidget* w : sheet->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->window() != m_main.window() || !Is_Editing(w)) continue;
                if (!m_bound.contains(w) && !m_own.contains(w))
                    faults << Name(w) + u" bound to nothing"_s;
            }
        }
    }

    // Every bound row is for a parameter the model has, on a page shown, and laid out with its
    // row where it is shown (a state may hide it); rows shown are remembered in Seen.
    void Check_Rows(QStringList& faults, QSet<QWidget*>& Seen) {
        QList<TBoundRow> shown;
        for (const TBoundRow& row : std::as_const(m_rows)) {
            QWidget* control = row.Controls.value(0);
            if (control == nullptr) {
                faults << u"a row without a control"_s;
                continue;
            }
            if (!Model_Has(row.Param))
                faults << Name(control) + u" bound to parameter "_s + QString::number(row.Param) +
                              u", which the model lacks"_s;
            const int tab = Tab_Of(control);
            if (tab < 0 || !Is_Page_Shown(static_cast<TPageId>(tab))) {
                faults << Name(control) + u" bound on no page shown"_s;
                continue;
            }
            Show_Tab(tab);
            if (!control->isVisible()) continue;
            Seen.insert(control);
            Check_Placed(row, faults);
            shown << row;
        }
        Check_Apart(shown, faults);
    }

    const QList<TBoundRow>& Rows() const { return m_rows; }

private:
    QWidget* Show_Tab(int index) {
        if (m_tabs.currentIndex() != index) {
            m_tabs.setCurrentIndex(index);
            QApplication::processEvents();
        }
        return m_tabs.widget(index);
    }

    int Tab_Of(const QWidget* control) const {
        for (int i = 0; i < m_tabs.count(); ++i)
            if (m_tabs.widget(i)->isAncestorOf(control)) return i;
        return -1;
    }

    TFormMain& m_main;
    QTabWidget& m_tabs;
    QList<TBoundRow> m_rows;
    QSet<QWidget*> m_bound;
    QSet<QWidget*> m_own;
};

} // namespace

// Every field of every page of every model that can be picked is bound to the document, for a
// parameter the model has, and laid out with its row where the user sees it: a field whose
// binding or whose place in its group is left out shows and takes input that is never saved,
// or never shows at all.
class TstEveryField final : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramFixture> m_fixture;

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TProgramFixture>();
        QVERIFY(m_fixture->IsValid());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void everyFieldBoundAndPlaced_data() {
        QTest::addColumn<int>("model");
        for (int device = 0; device < int(Device_Images.size()); ++device)
            if (Is_Selectable_Device(device))
                QTest::newRow(qPrintable(Device_Images[device].Menu_Name.toString())) << device;
    }

    // Each state is drawn into the pages as a file read does; a row the states hide (a
    // network mode's group) must show in one of them.
    void everyFieldBoundAndPlaced() {
        QFETCH(int, model);
        const auto program = m_fixture->Start_Shown(model);
        QVERIFY(program);
        TFormMain& main = program->Main();
        QStringList faults;
        QSet<QWidget*> seen;
        TWalk walk(main);
        for (const TState state : {TState::Defaults, TState::Switched_On, TState::WiFi}) {
            if (state == TState::WiFi && !Model_Has(ParamId::WiFi)) continue;
            Set_State(program->Document(), state);
            main.Redraw_All();
            walk.Collect();
            walk.Check_Bound(faults);
            walk.Check_Rows(faults, seen);
        }
        QVERIFY(!walk.Rows().isEmpty());
        for (const TBoundRow& row : walk.Rows())
            if (!row.Controls.isEmpty() && !seen.contains(row.Controls.first()))
                faults << Name(row.Controls.first()) + u" never shown"_s;
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }
};

QTEST_MAIN(TstEveryField)
#include "tst_every_field.moc"
