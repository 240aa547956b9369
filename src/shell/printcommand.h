#pragma once

#include <QObject>

#include <memory>

class QPrintDialog;
class QPrinter;
class TFormMain;
class TFormPrintPreview;

// The print command: the whole form of the edited configuration on a printer, or in a PDF
// file where the print dialog's "print to file" is chosen. Lives as a child of the main
// window; a menu item connects to B_PrintClick.
class T_PrintCommand final : public QObject {
    Q_OBJECT

public:
    explicit T_PrintCommand(TFormMain& main);
    ~T_PrintCommand() override;

    // Unloads the pages, stores the identifier in its grouped form, asks for the printer and
    // prints. Every failure is reported in the error window.
    void B_PrintClick();

    // Prints the form on printer (a PDF file is written whole or not at all); false after a
    // reported failure.
    bool Print_Job(QPrinter& printer);
    // The job's title: the model's menu caption and the identifier in brackets.
    static QString Job_Title(const QString& ident);

    // Made on first use: asking the system for its printers can take a while.
    QPrinter& Printer();
    QPrintDialog& PrintDialog1();
    TFormPrintPreview& FormPrintPreview();

private:
    bool Print_To_File(QPrinter& printer);
    bool Print_On_Printer(QPrinter& printer);

    TFormMain& m_main;
    std::unique_ptr<QPrinter> m_printer;
    QPrintDialog* m_dialog = nullptr;
    TFormPrintPreview* m_preview = nullptr;
};

// Makes the print command of the main window.
T_PrintCommand& Install_Print(TFormMain& main);
