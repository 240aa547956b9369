#include "devicecatalogue.h"
#include "install.h"
#include "program.h"
#include "unit_setcolor.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;

// The program's window with the pages installed, as the user first sees it.
class TstInstall final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<T_Program> Start(int model) {
        QFile ini(m_dir.filePath(QStringLiteral("settings.ini")));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
        ini.write("Device=" + QByteArray::number(model) + "\nHideHint=0\n");
        ini.close();
        T_Program::TOptions options;
        options.Settings_File = ini.fileName();
        options.Install_Pages = Install_Pages;
        return std::make_unique<T_Program>(std::move(options));
    }

    QTemporaryDir m_dir;
    QString m_home;

private Q_SLOTS:
    void initTestCase() {
        m_home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path())); // no start file here
    }
    void cleanupTestCase() { QDir::setCurrent(m_home); }

    void window_with_pages() {
        const auto program = Start(14);
        QVERIFY(program);
        TFormMain& main = program->Main();
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Painted with their captions at the first showing.
        for (const TBitBtn* b : {main.B_Open, main.B_Save, main.B_SaveToDevice, main.B_Default})
            QVERIFY(b->Has_Glyph());
        main.B_Save->setFocus();
        QTRY_COMPARE(main.B_Save->palette().color(QPalette::Button), QColor(255, 255, 0));
        QCOMPARE(main.B_Save->text(), QStringLiteral("Сохранить"));
        main.B_Open->setFocus();
        QTRY_COMPARE(main.B_Save->palette().color(QPalette::Button),
                     Unit_SetColor::To_QColor(clBtnFace));
        const QDir out(QCoreApplication::applicationDirPath());
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("main_with_pages.png"))));
        main.pgc_PagesParam_MS->setCurrentIndex(static_cast<int>(TPageId::Shleifs));
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("main_loops_page.png"))));
    }
};

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
