#include "printdialog.h"

#include <QPrintDialog>

// The form is printed whole: a choice of pages would not be honoured.
QPrintDialog* Make_Print_Dialog(QPrinter& printer, QWidget* parent) {
    auto* dialog = new QPrintDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("PrintDialog1"));
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog;
}
