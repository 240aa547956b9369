/*
 * Qt Test suite for the logical-disk picker form, which feeds the form a fake volume list through
 * Volumes::Set_Test_Sources. init installs a source that reads m_disks before each test, and
 * cleanup removes it afterwards. Tests change m_disks between hide and show to check that the list
 * refreshes, that the empty-state label appears, and what the form returns for select, cancel and
 * Escape.
 */
#include "dialogdriver.h"
#include "formlogicaldisks.h"
#include "volumes.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Collects the text of each list row in order, so the whole list can be checked with one QCOMPARE.
QStringList Lines(const TFormLogicalDisks& form) {
    QStringList lines;
    for (int i = 0; i < form.ListBoxDisks->count(); ++i)
        lines << form.ListBoxDisks->item(i)->text();
    return lines;
}

} // namespace

class TstFormLogicalDisks final : public QObject {
    Q_OBJECT

private:
    QList<Volumes::TVolume> m_disks;

private Q_SLOTS:
    void init() {
        m_disks.clear();
        // The lambda captures this and returns a copy of m_disks each time it is called, so disks
        // assigned later in a test are seen at the next query; the second source is left empty.
        Volumes::Set_Test_Sources({[this] { return m_disks; }, {}});
    }
    // Clearing the sources keeps the fake, whose lambda points at this fixture, from outliving the
    // test.
    void cleanup() { Volumes::Set_Test_Sources({}); }

    // The first disk is preselected; the list is read again at every showing, so a disk
    // plugged in meanwhile appears.
    void listsDisksAfresh() {
        TFormLogicalDisks form;
        QCOMPARE(form.windowTitle(), u"Выбор диска устройства:"_s);
        form.show();
        QCOMPARE(Lines(form), QStringList());
        QVERIFY(!form.B_Select->isEnabled());
        // With nothing listed, the selected letter is a single space rather than an empty string.
        QCOMPARE(form.SelectedDriveLetter(), u" "_s);
        form.hide();

        // The second entry has no label, and the expected rows show that the quoted label part is
        // then left out.
        m_disks = {{u"E"_s, u"E:\\"_s, u"SD"_s}, {u"G"_s, u"G:\\"_s, {}}};
        form.show();
        QCOMPARE(Lines(form),
                 QStringList({u"Disk E:\"SD\"[сменный диск]"_s, u"Disk G:[сменный диск]"_s}));
        QVERIFY(form.B_Select->isEnabled());
        QCOMPARE(form.SelectedDriveLetter(), u"E"_s);
        form.ListBoxDisks->setCurrentRow(1);
        QCOMPARE(form.SelectedDriveLetter(), u"G"_s);
        QCOMPARE(form.Selected_Root(), u"G:\\"_s);
        form.hide();
    }

    // With no removable disk a line says why there is nothing to choose; it goes once a disk
    // is there.
    void saysWhenNoDiskWasFound() {
        TFormLogicalDisks form;
        form.show();
        QVERIFY(form.L_NoDisks->isVisible());
        QCOMPARE(form.L_NoDisks->text(),
                 u"Съёмные диски не найдены. Подключите прибор кабелем USB."_s);
        QVERIFY(!form.B_Select->isEnabled());
        form.hide();
        m_disks = {{u"E"_s, u"E:\\"_s, u"SD"_s}};
        form.show();
        QVERIFY(!form.L_NoDisks->isVisible());
        QVERIFY(form.B_Select->isEnabled());
        form.hide();
    }

    void chooseOrCancel() {
        m_disks = {{u"E"_s, u"E:\\"_s, u"SD"_s}};
        TFormLogicalDisks form;
        // Select is expected to yield 1, while Cancel and Escape both yield 2.
        QCOMPARE(DialogDriver::Drive(form, DialogDriver::Click([&] { return form.B_Select; })), 1);
        QCOMPARE(form.SelectedDriveLetter(), u"E"_s);
        QCOMPARE(DialogDriver::Drive(form, DialogDriver::Click([&] { return form.B_Cancel; })), 2);
        // After cancelling, the letter reverts to a space and the root to an empty string, even
        // though a disk was listed.
        QCOMPARE(form.SelectedDriveLetter(), u" "_s);
        QCOMPARE(form.Selected_Root(), QString());
        QCOMPARE(DialogDriver::Drive(form, DialogDriver::Key(Qt::Key_Escape)), 2);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TstFormLogicalDisks)
#include "tst_formlogicaldisks.moc"
