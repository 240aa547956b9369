/*
 * Tests the print command end to end. Each test starts the program from a settings file in a fresh
 * temporary folder that names the device model, scripts the user's answers to modal dialogs
 * through a Modal hook, and clicks print directly or through the main menu. The TUser hook records
 * each dialog it meets. For the print dialog it also copies the page log at that moment, then
 * either prints into a PDF file or cancels. Checks cover the document's identifier, the printer's
 * job name, the files left in the folder and the text pdftotext extracts.
 */
#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "filesave.h"
#include "formerror.h"
#include "formprintpreview.h"
#include "mainmenu.h"
#include "modal.h"
#include "pagetable.h"
#include "parampage.h"
#include "printcommand.h"
#include "printjob.h"
#include "program.h"
#include "shellfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

// Runs pdftotext with "-" as output so the extracted text comes back on standard output. It waits
// up to 60 s and returns whatever was read, which is empty if the tool did not run; printToFile
// skips when the tool is absent.
QString Pdf_Text(const QString& path) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of the form printed as a PDF on printer's pages.
int Pdf_Pages(const T_ComDevice_Config& doc, const QPrinter& printer) {
    int pages = 0;
    const QByteArray pdf =
        PrintForm::Form_Pdf(doc, printer.pageLayout(), printer.resolution(), {}, &pages);
    // The page count is only trusted when Form_Pdf produced bytes; an empty result gives 0
    // whatever was written into pages.
    return pdf.isEmpty() ? 0 : pages;
}

// Stands in for the user at the print dialog (a PDF file, or cancel) and the error window.
struct TUser {
    QString File; // empty cancels the print dialog
    // Every dialog the hook met, in order. The print dialog's entry is followed by a copy of Log
    // taken as that dialog opened.
    QStringList Seen;
    // Points at the test's page log. When set, the log's contents at the moment the print dialog
    // opens are appended after "print dialog", so tests see what the pages did before the dialog.
    QStringList* Log = nullptr;

    // The lambda captures this, so the TUser must outlive the hook scope. The print dialog is
    // accepted after pointing its printer at File as a PDF. The error window is recorded as
    // "message / recommendation" and answered mrFix. Any other dialog gets mrCancel.
    Modal::THook Hook() {
        return [this](QDialog& dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                Seen << u"print dialog"_s;
                if (Log) Seen << *Log;
                // Rejection happens before the printer is touched, so cancelling leaves its output
                // settings as they were.
                if (File.isEmpty()) return int(QDialog::Rejected);
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(File);
                return int(QDialog::Accepted);
            }
            if (auto* e = qobject_cast<TFormErrorMessage*>(&dialog)) {
                Seen << u"error: "_s + e->ST_Message->text() + u" / "_s +
                            e->ST_Recomendation->text();
                return Modal::mrFix;
            }
            return Modal::mrCancel;
        };
    }
};

} // namespace

class TstPrintCommand final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder; // afresh for every test
    // Filled by the log pages installed in Start with entries prefixed "U". It is cleared once the
    // main window is shown, so it holds only what happens after start-up.
    QStringList m_log;

    QString File(const QString& name) const { return m_folder->filePath(name); }
    QStringList Files() const {
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Writes a one-line settings file selecting the model and starts the program on it with log
    // pages installed. Returns null when the file cannot be written or the main window is not
    // exposed.
    std::unique_ptr<T_Program> Start(int model) {
        if (!Write_File(File(u"settings.ini"_s), "Device=" + QByteArray::number(model) + "\n"))
            return nullptr;
        T_Program::TOptions options;
        options.Settings_File = File(u"settings.ini"_s);
        options.Install_Pages = [this](TFormMain& main) {
            Install_Log_Pages(main, m_log, QStringLiteral("U"));
        };
        auto program = std::make_unique<T_Program>(std::move(options));
        if (!Show_Exposed(program->Main())) return nullptr;
        m_log.clear();
        return program;
    }

    static T_PrintCommand& Command(T_Program& program) {
        // Takes the first T_PrintCommand among the main window's children and dereferences it
        // without a check, so the command must exist.
        return *program.Main().findChild<T_PrintCommand*>();
    }

    QStringList Print(T_Program& program, TUser& user) {
        user.Log = &m_log;
        // The hook is installed only for the duration of the click; a modal opened after Print
        // returns is not answered by it.
        Modal::THookScope scope(user.Hook());
        Command(program).B_PrintClick();
        return user.Seen;
    }

private Q_SLOTS:
    void init() {
        m_log.clear();
        // Replacing the pointer destroys the previous folder with its files, so File and Files
        // always refer to this test's own folder.
        m_folder = std::make_unique<QTemporaryDir>();
    }

    // The pages are unloaded before the dialog; the identifier is stored grouped; the job
    // is titled by the model and the identifier; the PDF holds the form.
    void printToFile() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const auto program = Start(14);
        QVERIFY(program);
        program->Document().Set_PK4_Ident(u"1a2b3c4d5e6f"_s);
        program->Document().Set_Name(u"Склад"_s);
        TUser user;
        user.File = File(u"form.pdf"_s);
        const QStringList seen = Print(*program, user);
        QCOMPARE(seen.first(), u"print dialog"_s);
        QVERIFY(seen.contains(u"U:Tab_Common"_s));
        // Seen holds "print dialog" plus the log as it was when the dialog opened. Equal sizes
        // mean no error window was added after it and the log did not grow later.
        QCOMPARE(seen.size(), 1 + m_log.size()); // no error window
        // The twelve characters come back grouped in fours: "1a2b3c4d5e6f" becomes
        // "1a2b-3c4d-5e6f", and the job name and PDF text use that form.
        QCOMPARE(program->Document().Get_PK4_Ident(), u"1a2b-3c4d-5e6f"_s);
        QVERIFY(!Command(*program).PrintDialog1().testOption(QAbstractPrintDialog::PrintPageRange));
        QCOMPARE(Command(*program).Printer().docName(),
                 u"Вельмо-6889  (ЛКТ IP/GPRS 4 (GPRS,Eth,RS485))(1a2b-3c4d-5e6f)"_s);
        QVERIFY(File_Bytes(user.File).startsWith("%PDF"));
        const QString text = Pdf_Text(user.File);
        QVERIFY(
            text.contains(u"Конфигурация устройства:(\"1a2b-3c4d-5e6f)(\"Склад\"/1a2b-3c4d-5e6f)"));
        QVERIFY(text.contains(u"Дата печати:"));
        // Only the PDF and the settings file remain, so printing leaves no temporary files beside
        // the target.
        QCOMPARE(Files(), (QStringList{u"form.pdf"_s, u"settings.ini"_s}));
    }

    // "Печать" of the main menu runs the command.
    void menuItemPrints() {
        const auto program = Start(14);
        QAction* item = program->Main().findChild<T_MainMenu*>()->mnu2_Print;
        QVERIFY(item->isEnabled());
        TUser user;
        Modal::THookScope scope(user.Hook());
        item->trigger();
        QCOMPARE(user.Seen.first(), u"print dialog"_s);
    }

    // Cancelled: nothing printed, but the identifier was normalised already.
    void cancelled() {
        const auto program = Start(14);
        TUser user;
        QCOMPARE(Print(*program, user).first(), u"print dialog"_s);
        // Even though printing was cancelled, the empty identifier reads as grouped zeros, so
        // normalisation happens before the dialog opens.
        QCOMPARE(program->Document().Get_PK4_Ident(), u"0000-0000-0000"_s);
        QCOMPARE(Files(), QStringList{u"settings.ini"_s});
    }

    // A model without the identifier titles the job with zeros and leaves the document alone.
    void modelWithoutIdentifier() {
        const auto program = Start(29);
        TUser user;
        Print(*program, user);
        // For model 29 the document's identifier stays empty after printing, and the title is
        // checked by calling Job_Title with zeros directly.
        QCOMPARE(program->Document().Get_PK4_Ident(), QString());
        QCOMPARE(T_PrintCommand::Job_Title(u"0000-0000-0000"_s),
                 u"Вельмо-587x  (ТАВИР ВЕЛЬМО 18кГц 4)(0000-0000-0000)"_s);
    }

    // A PDF that cannot be written is reported; an old file stays as it was.
    void unwritableFile_data() {
        // name is relative to the test folder; error is the last entry the hook must record.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such folder")
            << u"missing/form.pdf"_s
            << u"error: Ошибка записи в файл - файл не может быть создан / Проверьте отсутствие "
               "запрета записи и наличие свободного места"_s;
        QTest::newRow("write-protected")
            << u"old.pdf"_s
            << u"error: Ошибка записи в файл - файл не может быть записан / Проверьте отсутствие "
               "запрета записи"_s;
    }
    void unwritableFile() {
        QFETCH(QString, name);
        const QString old = File(u"old.pdf"_s);
        QVERIFY(Write_File(old, "old document"));
        // old.pdf is created read-only in every row. In the "write-protected" row it is the target
        // itself, and in the other row it must stay untouched.
        QVERIFY(QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        const auto program = Start(14);
        TUser user;
        user.File = File(name);
        QTEST(Print(*program, user).last(), "error");
        QCOMPARE(File_Bytes(old), QByteArray("old document"));
        // The missing folder must not be created on the way to reporting the failure.
        QVERIFY(!QFileInfo::exists(File(u"missing"_s)));
        // Write permission is restored first so the file can be removed.
        QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(old);
    }

    // A disk that does not take the PDF: reported, and the old file stays byte for byte.
    void fileNotSynced() {
        const QString file = File(u"form.pdf"_s);
        QVERIFY(Write_File(file, "old document"));
        // Fault injection fails the Sync step for any path. The scope guard clears it even when a
        // QCOMPARE returns early, so later tests are not affected.
        FileStore::Set_Test_Fault(
            [](FileStore::TStep step, const QString&) { return step == FileStore::TStep::Sync; });
        const auto clear = qScopeGuard([] { FileStore::Set_Test_Fault({}); });
        const auto program = Start(14);
        TUser user;
        user.File = file;
        QCOMPARE(Print(*program, user).last(),
                 u"error: Ошибка записи в файл - файл не может быть создан / Проверьте "
                 "отсутствие запрета записи и наличие свободного места"_s);
        QCOMPARE(File_Bytes(file), QByteArray("old document"));
        // After the failed sync, the old bytes are intact and no partial or temporary file is left
        // in the folder.
        QCOMPARE(Files(), (QStringList{u"form.pdf"_s, u"settings.ini"_s}));
    }

    // A printer that cannot start the job is reported, not taken for done.
    void printerFails() {
        const auto program = Start(14);
        QPrinter printer;
        // With PDF output and no file name, QPainter::begin fails. Qt's warning is declared as
        // expected so the test log stays clean.
        printer.setOutputFormat(QPrinter::PdfFormat); // and no file to print into
        TUser user;
        Modal::THookScope scope(user.Hook());
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        // Print_Job returns false and shows the print error window instead of treating the job as
        // done.
        QVERIFY(!Command(*program).Print_Job(printer));
        QCOMPARE(user.Seen, QStringList{u"error: Ошибка печати - конфигурация не напечатана / "
                                        "Проверьте подключение и готовность принтера"_s});
    }

    // The preview: its design, both fit buttons, "Печатать" and "Отказаться", and as many
    // pages as the printed form has.
    void preview() {
        Set_Current_Device(18);
        T_ComDevice_Config doc(18);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10)));
        TFormPrintPreview form(doc, printer);
        QCOMPARE(form.windowTitle(), u"Предварительный просмотр печати"_s);
        QCOMPARE(form.minimumSize(), QSize(733, 590));
        QCOMPARE(form.BtnPrint->geometry(), QRect(10, 7, 161, 40));
        QCOMPARE(form.BitBtn1->geometry(), QRect(538, 7, 161, 40));
        QCOMPARE(form.BitBtn3->text(), u"По ширине"_s);
        QCOMPARE(form.BitBtn2->toolTip(), u"Печать формуляра конфигурации устройства"_s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Preview()->geometry().top(), 57);
        // The preview's right edge leaves room for the vertical scroll bar plus 11 pixels inside
        // the 733-pixel minimum width.
        QCOMPARE(form.Preview()->geometry().right(), 733 - form.ScrollVer->width() - 11);
        QCOMPARE(form.Preview()->zoomMode(), QPrintPreviewWidget::FitInView);
        form.BitBtn3->click();
        QCOMPARE(form.Preview()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QVERIFY(!form.Whole_Page());
        // BitBtn3 switches to fit-to-width and BitBtn2 goes back to the whole page; neither closes
        // the form.
        form.BitBtn2->click();
        QCOMPARE(form.Preview()->zoomMode(), QPrintPreviewWidget::FitInView);
        QVERIFY(form.isVisible());

        // The same document rendered to PDF with the same printer must have more than one page and
        // exactly as many pages as the preview.
        const int pages = Pdf_Pages(doc, printer);
        QVERIFY(pages > 1);
        QCOMPARE(form.Preview()->pageCount(), pages);

        int dialogs = 0;
        {
            // The hook counts dialogs and accepts them, so a print from the preview opens exactly
            // one dialog and the form ends with mrOk.
            Modal::THookScope scope([&dialogs](QDialog&) {
                ++dialogs;
                return int(QDialog::Accepted);
            });
            form.BtnPrint->click();
        }
        QCOMPARE(dialogs, 1);
        QCOMPARE(form.result(), Modal::mrOk);
        form.show();
        {
            // A rejected dialog closes the preview with mrCancel rather than mrOk.
            Modal::THookScope scope([](QDialog&) { return int(QDialog::Rejected); });
            form.BtnPrint->click();
        }
        QCOMPARE(form.result(), Modal::mrCancel);
        form.show();
        // BitBtn1 closes the form with mrCancel and hides it.
        form.BitBtn1->click();
        QCOMPARE(form.result(), Modal::mrCancel);
        QVERIFY(!form.isVisible());

        // Shown again, it shows the document as it is now: 250 different keys take pages.
        for (int k = 1; k <= 250; ++k)
            doc.Set_Key_Name(k, u"Кл" + QString::number(k));
        // Showing the form again after 250 key names were set must recompute the preview, so its
        // page count follows the grown PDF.
        form.show();
        QVERIFY(Pdf_Pages(doc, printer) > pages);
        QCOMPARE(form.Preview()->pageCount(), Pdf_Pages(doc, printer));
    }
};

QTEST_MAIN(TstPrintCommand)
#include "tst_printcommand.moc"
