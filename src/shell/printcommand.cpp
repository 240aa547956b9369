/*
 * Runs the print command. B_PrintClick unloads the pages, stores the identifier in its grouped
 * form and shows the print dialog; once the dialog is accepted, it titles the job and hands the
 * printer to Print_Job. Print_Job writes a PDF file when the dialog named one, or else paints the
 * form on the printer, and each path reports its own failure. The printer, dialog and preview are
 * made on first use and kept; the dialog and preview are parented to the main window.
 */
#include "printcommand.h"

#include "comdeviceconfig.h"
#include "devicecatalogue.h"
#include "filesave.h"
#include "formmain.h"
#include "formprintpreview.h"
#include "forms.h"
#include "modal.h"
#include "printdialog.h"
#include "printjob.h"
#include "printsections.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace u_DevCommand_Base;

namespace {

void Report_Printer_Failure() {
    Forms::Show_Error(QStringLiteral("Ошибка печати - конфигурация не напечатана"),
                      QStringLiteral("Проверьте подключение и готовность принтера"), false, true);
}

// "Print to file" of the print dialog: a PDF under the name the user gave.
bool Prints_To_File(const QPrinter& printer) {
    // Both tests are needed: PDF format with an empty file name goes the printer path.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The PDF is made whole in memory first, so a failure leaves any old file as it was.
TWrite Write_Pdf(const T_ComDevice_Config& doc, const QPrinter& printer) {
    const QByteArray pdf =
        PrintForm::Form_Pdf(doc, printer.pageLayout(), printer.resolution(), printer.docName());
    // An empty PDF counts as a failure to create the file, and nothing is written.
    if (pdf.isEmpty()) return Write_Fault(TFileCode::Create);
    return FileStore::Store(printer.outputFileName(), pdf);
}

} // namespace

T_PrintCommand::T_PrintCommand(TFormMain& main) : QObject(&main), m_main(main) {
    setObjectName(QStringLiteral("PrintCommand"));
}

T_PrintCommand::~T_PrintCommand() = default;

QPrinter& T_PrintCommand::Printer() {
    // Made once and kept, so what the dialog sets on it stays for the next print.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QPrintDialog& T_PrintCommand::PrintDialog1() {
    if (m_dialog) return *m_dialog;
    m_dialog = Make_Print_Dialog(Printer(), &m_main);
    return *m_dialog;
}

TFormPrintPreview& T_PrintCommand::FormPrintPreview() {
    if (!m_preview) m_preview = new TFormPrintPreview(m_main.Document(), Printer(), &m_main);
    return *m_preview;
}

QString T_PrintCommand::Job_Title(const QString& ident) {
    const quint8 device = Get_Current_Device();
    // An id beyond the catalogue gives an empty caption: ident "12-34" then titles the job
    // "(12-34)".
    const QString caption =
        device < CatalogueSize ? Device_Images[device].Menu_Name.toString() : QString();
    return caption + u'(' + ident + u')';
}

void T_PrintCommand::B_PrintClick() {
    m_main.UnLoad_All();
    T_ComDevice_Config& doc = m_main.Document();
    const QString ident = PrintForm::Ident_Text(doc.Get_PK4_Ident());
    // The grouped form goes back into the document, which the form is printed from.
    doc.Set_PK4_Ident(ident);
    if (Modal::Exec(PrintDialog1()) != QDialog::Accepted) return;
    Printer().setDocName(Job_Title(ident));
    Print_Job(Printer());
}

bool T_PrintCommand::Print_Job(QPrinter& printer) {
    return Prints_To_File(printer) ? Print_To_File(printer) : Print_On_Printer(printer);
}

bool T_PrintCommand::Print_To_File(QPrinter& printer) {
    return Forms::Reported(Write_Pdf(m_main.Document(), printer));
}

bool T_PrintCommand::Print_On_Printer(QPrinter& printer) {
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        PrintForm::Print_Form(painter, printer, m_main.Document());
        // A painter that ended cleanly still fails when the printer is left in Error or Aborted.
        printed = painter.end() && printer.printerState() != QPrinter::Error &&
                  printer.printerState() != QPrinter::Aborted;
    }
    if (!printed) Report_Printer_Failure();
    return printed;
}

T_PrintCommand& Install_Print(TFormMain& main) {
    return *new T_PrintCommand(main);
}
