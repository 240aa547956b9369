#pragma once

#include "modalform.h"

class QPrintDialog;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QScrollBar;
class T_ComDevice_Config;

// "Предварительный просмотр печати": every page of the printed form on white sheets, at the
// printer's own scale. "Печатать" asks for the printer and closes with 1 when the user
// confirmed it (the caller prints then on Printer()), with 2 when not.
class TFormPrintPreview final : public TModalForm {
    Q_OBJECT

public:
    TFormPrintPreview(const T_ComDevice_Config& document, QPrinter& printer,
                      QWidget* parent = nullptr);

    QPrinter& Printer() { return m_printer; }
    bool Whole_Page() const { return m_wholePage; }
    QPrintPreviewWidget* Preview() const { return m_preview; }
    QPrintDialog& PrintDialog1();

    QScrollBar* const ScrollVer;
    QPushButton* const BtnPrint; // "Печатать"
    QPushButton* const BitBtn2;  // "Лист целиком"
    QPushButton* const BitBtn3;  // "По ширине"
    QPushButton* const BitBtn1;  // "Отказаться"

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Place_Buttons();
    void FormResize();
    void FormPaint(QPrinter* printer);
    void BitBtn2Click();
    void BitBtn3Click();
    void BtnPrintClick();
    void Apply_Zoom();

    const T_ComDevice_Config& m_document;
    QPrinter& m_printer;
    QPrintPreviewWidget* const m_preview;
    QPrintDialog* m_dialog = nullptr;
    bool m_wholePage = true;
    bool m_shown = false;
};
