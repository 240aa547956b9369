/*
 * Lets the user pick a folder from a tree of drives. Each non-spontaneous show rebuilds the top
 * level from Volumes::Drive_Roots. Subfolders are listed lazily: each time a node expands, its
 * children are rebuilt. The selected node's path, with a trailing separator, is kept in the label
 * as working state, and "OK" is enabled only while something is selected. Clicking OK copies the
 * label into m_path and closes with Modal::mrOk, so Path changes only then.
 */
#include "formpathtree.h"

#include "volumes.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Every node keeps its folder path under this role, already ending in a separator.
constexpr int Path_Role = Qt::UserRole;
// Hidden and system folders are listed too. "." and ".." never become nodes.
constexpr QDir::Filters Folder_Filter =
    QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// A folder path ending in the system's separator, as the settings keep it.
QString With_Separator(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    // For example, "C:/Data" becomes "C:\Data\" on Windows, and "/" stays "/".
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// "C:" for "C:/", "/" for the root of a single-rooted system.
QString Root_Text(const QString& root) {
    QString text = QDir::toNativeSeparators(root);
    // The size check keeps a lone "/" intact, while "C:\" is cut to "C:".
    while (text.size() > 1 && text.endsWith(QDir::separator()))
        text.chop(1);
    return text;
}

bool Has_Subfolder(const QString& path) {
    // Only the first entry is fetched, so this is true for at least one subfolder without listing
    // them all.
    return QDirIterator(path, Folder_Filter).hasNext();
}

QIcon Folder_Icon() {
    const QStyle* style = QApplication::style();
    QIcon icon = style->standardIcon(QStyle::SP_DirClosedIcon);
    // Adds the open-folder picture for the Selected mode, so a selected node shows an open folder.
    icon.addPixmap(style->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16, 16), QIcon::Selected);
    return icon;
}

QTreeWidgetItem* Make_Node(const QString& text, const QString& path, const QIcon& icon,
                           bool children) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, Path_Role, With_Separator(path));
    item->setIcon(0, icon);
    // Roots are always passed true. Child nodes get the indicator only when Has_Subfolder found
    // one.
    item->setChildIndicatorPolicy(children ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicator);
    return item;
}

} // namespace

TFormSelectPathTree::TFormSelectPathTree(QWidget* parent)
    : TModalForm(parent), TV_Folders(new QTreeWidget(this)), StaticText_TempPath(new QLabel(this)),
      B_OK(new QPushButton(QStringLiteral("OK"), this)),
      B_Cancel(Make_Button(QStringLiteral("Отказаться"), Modal::mrCancel)) {
    setObjectName(QStringLiteral("FormSelectPathTree"));
    setWindowTitle(QStringLiteral("Выбор папки для размещения файлов конфигурации"));
    TV_Folders->setObjectName(QStringLiteral("TV_Folders"));
    TV_Folders->setHeaderHidden(true);
    TV_Folders->setIconSize(QSize(16, 16));
    StaticText_TempPath->setObjectName(QStringLiteral("StaticText_TempPath"));
    StaticText_TempPath->setTextFormat(Qt::PlainText);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setAutoDefault(true);
    // Folders are read only when a node is opened, never ahead.
    connect(TV_Folders, &QTreeWidget::itemExpanded, this, &TFormSelectPathTree::Expand);
    connect(TV_Folders, &QTreeWidget::itemSelectionChanged, this,
            &TFormSelectPathTree::Selection_Changed);
    connect(B_OK, &QPushButton::clicked, this, &TFormSelectPathTree::B_OKClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_OK);
    buttons->addWidget(B_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TV_Folders);
    layout->addWidget(StaticText_TempPath);
    layout->addLayout(buttons);
    resize(420, 460);
}

void TFormSelectPathTree::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Restoring a minimised window is no new showing: the user's choice stays.
    if (!event->spontaneous()) Fill_Roots();
}

// Nothing is selected after a fill, so "OK" waits for a choice and the path stays.
void TFormSelectPathTree::Fill_Roots() {
    // Clearing deletes every node, so the selection goes too.
    TV_Folders->clear();
    const QFileIconProvider icons;
    for (const QString& root : Volumes::Drive_Roots()) {
        const QFileInfo info(root);
        // Drives get the system's own icon and always show an indicator without being listed.
        // Expand drops the indicator if nothing turns up.
        TV_Folders->addTopLevelItem(Make_Node(Root_Text(root), root, icons.icon(info), true));
    }
    // Called directly so the label empties and OK disables even if clearing sent no selection
    // signal.
    Selection_Changed();
}

// A folder that cannot be listed shows no children.
void TFormSelectPathTree::Expand(QTreeWidgetItem* item) {
    // Old children are deleted and the folder is read again, so folders made or removed since the
    // last opening show up correctly.
    qDeleteAll(item->takeChildren());
    const QDir dir(item->data(0, Path_Role).toString());
    // The list is sorted by name, ignoring case.
    const QStringList names = dir.entryList(Folder_Filter, QDir::Name | QDir::IgnoreCase);
    if (names.isEmpty()) {
        // An empty folder and an unreadable one look the same: no indicator and no children.
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
        return;
    }
    const QIcon icon = Folder_Icon();
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        item->addChild(Make_Node(name, path, icon, Has_Subfolder(path)));
    }
}

void TFormSelectPathTree::Selection_Changed() {
    const QList<QTreeWidgetItem*> selected = TV_Folders->selectedItems();
    const bool chosen = !selected.isEmpty();
    // Only the first selected node is used.
    StaticText_TempPath->setText(chosen ? selected.first()->data(0, Path_Role).toString()
                                        : QString());
    B_OK->setEnabled(chosen);
}

void TFormSelectPathTree::B_OKClick() {
    // OK is disabled while nothing is chosen, but an empty label is still refused here.
    if (StaticText_TempPath->text().isEmpty()) return;
    m_path = StaticText_TempPath->text();
    // Cancel leaves m_path as Set_Path left it.
    done(Modal::mrOk);
}
