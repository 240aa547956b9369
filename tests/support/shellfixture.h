#pragma once

#include "formerror.h"
#include "formmain.h"
#include "mainmenu.h"
#include "modal.h"
#include "pagetable.h"
#include "parampage.h"

#include <QAction>
#include <QActionGroup>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <initializer_list>
#include <utility>

// What the tests of the window's commands share: pages that only log the walks, the files
// they read and write, and a window shown on screen.

// A page that only tells what was asked of it: a line "C:", "R:" or "U:" with its name for
// each Create_, Redraw_ or UnLoad_ whose letter Calls holds.
class TLogPage final : public T_ParamPage {
public:
    TLogPage(QStringList& log, QString name, QString calls, QSize least = {})
        : m_log(log), m_name(std::move(name)), m_calls(std::move(calls)) {
        if (least.isValid()) setMinimumSize(least);
    }
    void Create_() override { Note(u'C'); }
    void Redraw_() override { Note(u'R'); }
    void UnLoad_() override { Note(u'U'); }

private:
    void Note(QChar call) {
        if (m_calls.contains(call)) m_log << call + QStringLiteral(":") + m_name;
    }

    QStringList& m_log;
    QString m_name;
    QString m_calls;
};

// A logging page in place of every page of the window, named by its sheet.
inline void Install_Log_Pages(TFormMain& main, QStringList& log, const QString& calls) {
    for (const TPageInfo& info : Page_Table)
        main.Install_Page(info.Id, new TLogPage(log, info.Sheet_Name.toString(), calls));
}

// A configuration file of the open tests' fixtures.
// The item of the model menu that picks device; null when the menu has none.
inline QAction* Model_Item(const T_MainMenu& menu, int device) {
    for (QAction* a : menu.Model_Items->actions())
        if (a->data().toInt() == device) return a;
    return nullptr;
}

inline QString Open_Fixture(const char* name) {
    return QStringLiteral(VELMORA_TEST_DATA "/open/") + QString::fromLatin1(name);
}

// The file's bytes; "<none>" when it cannot be read.
inline QByteArray File_Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Exactly bytes in the file, or false.
inline bool Write_File(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Shows the window and waits until the window system has it on screen.
inline bool Show_Exposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The captions of the window's tabs that are shown.
inline QStringList Visible_Tabs(const TFormMain& main) {
    QStringList tabs;
    const QTabWidget* pages = main.pgc_PagesParam_MS;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i)) tabs << pages->tabText(i);
    return tabs;
}

// UTF-8 texts as a list.
inline QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* n : names)
        list << QString::fromUtf8(n);
    return list;
}

// Answers the windows of a save: the error window with Answer, its line noted; any other
// window cancelled, its class noted.
struct TSaveAnswers {
    QStringList Shown;
    int Answer = Modal::mrFix;

    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            if (auto* error = qobject_cast<TFormErrorMessage*>(&dialog)) {
                Shown << error->ST_Message->text();
                return Answer;
            }
            Shown << QString::fromLatin1(dialog.metaObject()->className());
            return int(Modal::mrCancel);
        };
    }
};
