#pragma once

#include "install.h"
#include "pagetable.h"
#include "program.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program with its pages as main() wires it, over settings in a temporary folder
// that is also the working folder (so no start file is found).
class TProgramFixture final {
public:
    TProgramFixture() : m_home(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~TProgramFixture() { QDir::setCurrent(m_home); }
    TProgramFixture(const TProgramFixture&) = delete;
    TProgramFixture& operator=(const TProgramFixture&) = delete;

    bool IsValid() const { return m_dir.isValid() && QDir::currentPath() == m_dir.path(); }

    // Without opener the key reader asks for the vendor's library.
    std::unique_ptr<T_Program> Start(int model, std::function<bool(TFormMain&)> checkAll = {},
                                     TOneWireOpener opener = {}) {
        QFile ini(m_dir.filePath(QStringLiteral("settings.ini")));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
        ini.write("Device=" + QByteArray::number(model) + "\nHideHint=0\n");
        ini.close();
        T_Program::TOptions options;
        options.Settings_File = ini.fileName();
        options.Install_Pages = Install_Pages;
        options.Check_All = std::move(checkAll);
        options.Open_Reader = std::move(opener);
        return std::make_unique<T_Program>(std::move(options));
    }

    // The same with the main window shown and active and every page made, as a walk over
    // the pages needs it; none when the window does not become active.
    std::unique_ptr<T_Program> Start_Shown(int model,
                                           std::function<bool(TFormMain&)> checkAll = {}) {
        std::unique_ptr<T_Program> program = Start(model, std::move(checkAll));
        if (!program) return nullptr;
        TFormMain& main = program->Main();
        main.show();
        QApplication::setActiveWindow(&main);
        if (!QTest::qWaitForWindowActive(&main)) return nullptr;
        for (const TPageInfo& info : Page_Table)
            main.Page(info.Id);
        return program;
    }

private:
    QTemporaryDir m_dir;
    QString m_home;
};
