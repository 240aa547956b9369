#pragma once

class QPrintDialog;
class QPrinter;
class QWidget;

// The print dialog over printer, for the form as a whole: of the print command and of the
// preview window.
QPrintDialog* Make_Print_Dialog(QPrinter& printer, QWidget* parent);
