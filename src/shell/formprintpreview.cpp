/*
 * Previews the printed form of one device configuration on the caller's printer, and lets the user
 * print it. The preview widget asks for pages through paintRequested, and FormPaint draws them
 * with PrintForm::Print_Form. Two buttons switch between whole-page and fit-to-width zoom, kept in
 * m_wholePage. "Печатать" opens a print dialog made on first use, then closes the form. The
 * document and the printer are held by reference, so both must outlive the form. The buttons sit
 * at fixed pixels, and the preview and scroll bar are placed on every resize.
 */
#include "formprintpreview.h"

#include "printdialog.h"
#include "printjob.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

namespace {

constexpr int Button_Top = 7;
constexpr int Button_Width = 161;
constexpr int Button_Height = 40;
constexpr int Margin = 10;
// The window's minimum and starting size.
constexpr QSize Design_Size(733, 590);

QPushButton* Make_Preview_Button(QWidget* parent, const char* name, const QString& caption,
                                 int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setToolTip(QStringLiteral("Печать формуляра конфигурации устройства"));
    // Buttons sit at lefts 10, 186, 362 and 538. Each step of 176 is a 161-pixel width plus a
    // 15-pixel gap.
    button->setGeometry(left, Button_Top, Button_Width, Button_Height);
    return button;
}

} // namespace

TFormPrintPreview::TFormPrintPreview(const T_ComDevice_Config& document, QPrinter& printer,
                                     QWidget* parent)
    : TModalForm(parent), ScrollVer(new QScrollBar(Qt::Vertical, this)),
      BtnPrint(Make_Preview_Button(this, "BtnPrint", QStringLiteral("Печатать"), 10)),
      BitBtn2(Make_Preview_Button(this, "BitBtn2", QStringLiteral("Лист целиком"), 186)),
      BitBtn3(Make_Preview_Button(this, "BitBtn3", QStringLiteral("По ширине"), 362)),
      BitBtn1(Make_Preview_Button(this, "BitBtn1", QStringLiteral("Отказаться"), 538)),
      m_document(document), m_printer(printer), m_preview(new QPrintPreviewWidget(&printer, this)) {
    setObjectName(QStringLiteral("FormPrintPreview"));
    setWindowTitle(QStringLiteral("Предварительный просмотр печати"));
    setMinimumSize(Design_Size);
    ScrollVer->setObjectName(QStringLiteral("ScrollVer"));
    m_preview->setObjectName(QStringLiteral("PrintPreview"));
    // Each time the preview needs its pages, FormPaint draws them into the printer the preview
    // hands over.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &TFormPrintPreview::FormPaint);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormPrintPreview::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormPrintPreview::BitBtn3Click);
    connect(BtnPrint, &QPushButton::clicked, this, &TFormPrintPreview::BtnPrintClick);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(Modal::mrCancel); });
    // m_wholePage starts true, so the preview opens in FitInView.
    Apply_Zoom();
    resize(Design_Size);
}

QPrintDialog& TFormPrintPreview::PrintDialog1() {
    // The dialog is made on the first call and the same one is returned after that.
    if (m_dialog) return *m_dialog;
    m_dialog = Make_Print_Dialog(m_printer, this);
    return *m_dialog;
}

// Centred on the owner, and drawn afresh from the document each time it is shown (the
// preview draws itself the first time).
void TFormPrintPreview::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Restoring a minimised window neither recentres nor redraws.
    if (event->spontaneous()) return;
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    // The first showing is skipped because the preview draws itself then. Later showings redraw,
    // since the document may have changed.
    if (m_shown) m_preview->updatePreview();
    m_shown = true;
}

void TFormPrintPreview::resizeEvent(QResizeEvent* event) {
    TModalForm::resizeEvent(event);
    FormResize();
}

// The pages fill the area below the buttons, left of the scroll bar.
void TFormPrintPreview::FormResize() {
    // The button geometry ends at 7+40-1=46, so top is 46+1+10=57.
    const int top = BtnPrint->geometry().bottom() + 1 + Margin;
    const int barWidth = ScrollVer->sizeHint().width();
    ScrollVer->setGeometry(width() - barWidth, 0, barWidth, height());
    // With a width of 733 and a bar width of 17, the pages get 733-17-20=696 pixels across.
    m_preview->setGeometry(Margin, top, width() - barWidth - 2 * Margin, height() - top - Margin);
}

void TFormPrintPreview::FormPaint(QPrinter* printer) {
    QPainter painter;
    // If the painter cannot start on the printer, nothing is drawn.
    if (!painter.begin(printer)) return;
    PrintForm::Print_Form(painter, *printer, m_document);
    painter.end();
}

void TFormPrintPreview::Apply_Zoom() {
    m_preview->setZoomMode(m_wholePage ? QPrintPreviewWidget::FitInView
                                       : QPrintPreviewWidget::FitToWidth);
}

void TFormPrintPreview::BitBtn2Click() {
    m_wholePage = true;
    Apply_Zoom();
}

void TFormPrintPreview::BitBtn3Click() {
    m_wholePage = false;
    Apply_Zoom();
}

void TFormPrintPreview::BtnPrintClick() {
    // The form closes either way: mrOk only when the print dialog was accepted, mrCancel
    // otherwise.
    done(Modal::Exec(PrintDialog1()) == QDialog::Accepted ? Modal::mrOk : Modal::mrCancel);
}
