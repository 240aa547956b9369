/*
 * Tests the folder selection dialog against a temporary folder tree that replaces the machine's
 * drives through the Volumes test source. The tree is read each time the dialog is shown, lists
 * folders only, marks a node as expandable only when it holds subfolders, and shows the selected
 * node's path with a trailing separator. The OK button is enabled only while a folder is selected;
 * the test drives the dialog modally and checks the result code and the path that is kept.
 */
#include "dialogdriver.h"
#include "formpathtree.h"
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Lists a node's direct children by the text in column 0, in the order the tree shows them.
QStringList Children(const QTreeWidgetItem* item) {
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

bool Shows_Indicator(const QTreeWidgetItem* item) {
    return item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

// Builds a native-separator path that ends in the separator, as the dialog is expected to show a
// folder's path.
QString Native_Folder(const QString& path) {
    return QDir::toNativeSeparators(path) + QDir::separator();
}

} // namespace

class TstFormPathTree final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QStringList m_roots;

private Q_SLOTS:
    void initTestCase() {
        QDir root(m_root.path());
        // beta holds a subfolder, so it should show an expand indicator. Alpha holds none.
        // file.ini should never appear, because only folders are listed.
        QVERIFY(root.mkpath(u"beta/inner"_s));
        QVERIFY(root.mkpath(u"Alpha"_s));
        QVERIFY(root.mkpath(u".hidden"_s));
        QFile file(root.filePath(u"file.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void init() {
        m_roots = {m_root.path()};
        // The source lambda reads m_roots on every call, so a test can add a root after the dialog
        // was first shown.
        Volumes::Set_Test_Sources({{}, [this] { return m_roots; }});
    }
    void cleanup() { Volumes::Set_Test_Sources({}); }

    // Folders only, each marked by whether it holds folders; the path of a node ends in
    // the separator.
    void folders() {
        TFormSelectPathTree form;
        form.show();
        QCOMPARE(form.TV_Folders->topLevelItemCount(), 1);
        QTreeWidgetItem* root = form.TV_Folders->topLevelItem(0);
        QCOMPARE(root->text(0), QDir::toNativeSeparators(m_root.path()));
        root->setExpanded(true);
        // The order shown is .hidden, Alpha, beta: the hidden folder is listed and sorts first.
        QCOMPARE(Children(root), QStringList({u".hidden"_s, u"Alpha"_s, u"beta"_s}));
        QVERIFY(!Shows_Indicator(root->child(1)));
        QVERIFY(Shows_Indicator(root->child(2)));
        root->child(2)->setExpanded(true);
        QCOMPARE(Children(root->child(2)), QStringList({u"inner"_s}));
        form.TV_Folders->setCurrentItem(root->child(2)->child(0));
        QCOMPARE(form.StaticText_TempPath->text(), Native_Folder(m_root.filePath(u"beta/inner"_s)));
        form.hide();
    }

    // "OK" only while a folder is selected; without a choice the incoming path stays.
    void okNeedsAFolder() {
        TFormSelectPathTree form;
        form.Set_Path(u"incoming"_s);
        // Cancel must end the dialog with code 2 and leave the path passed in through Set_Path
        // unchanged.
        QCOMPARE(DialogDriver::Drive(form,
                                     [&](QDialog&) {
                                         QVERIFY(!form.B_OK->isEnabled());
                                         form.B_Cancel->click();
                                     }),
                 2);
        QCOMPARE(form.Path(), u"incoming"_s);
        // Selecting the root node enables OK. Clicking it must end the dialog with code 1 and take
        // the root's path with its trailing separator.
        QCOMPARE(DialogDriver::Drive(form,
                                     [&](QDialog&) {
                                         form.TV_Folders->setCurrentItem(
                                             form.TV_Folders->topLevelItem(0));
                                         QVERIFY(form.B_OK->isEnabled());
                                         QTest::mouseClick(form.B_OK, Qt::LeftButton);
                                     }),
                 1);
        QCOMPARE(form.Path(), Native_Folder(m_root.path()));
        // Shown again: nothing selected, "OK" waits again.
        QCOMPARE(DialogDriver::Drive(form, [&](QDialog&) { QVERIFY(!form.B_OK->isEnabled()); }),
                 DialogDriver::StillOpen);
    }

    // The drives are read at every showing; a folder gone by the time it is opened shows
    // no children.
    void afresh() {
        TFormSelectPathTree form;
        form.show();
        QCOMPARE(form.TV_Folders->topLevelItemCount(), 1);
        form.hide();
        QTemporaryDir second;
        m_roots << second.path();
        form.show();
        QCOMPARE(form.TV_Folders->topLevelItemCount(), 2);
        QTreeWidgetItem* gone = form.TV_Folders->topLevelItem(1);
        QVERIFY(second.remove());
        // The second root was removed after the list was read. Expanding it must give no children
        // and drop its indicator.
        gone->setExpanded(true);
        QCOMPARE(gone->childCount(), 0);
        QVERIFY(!Shows_Indicator(gone));
        form.hide();
    }
};

QTEST_MAIN(TstFormPathTree)
#include "tst_formpathtree.moc"
