/*
 * Connects the form to Qt devices. Print_Form wraps the painter in a canvas, sets up a page on the
 * device's own page, prints and answers the page count. Form_Pdf runs it into an in-memory PDF.
 */
#include "printjob.h"

#include "paintercanvas.h"
#include "printconfig.h"
#include "printengine.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace PrintForm {

int Print_Form(QPainter& painter, QPagedPaintDevice& device, const T_ComDevice_Config& doc) {
    T_PainterCanvas canvas(painter, device);
    T_PrintPage page;
    // All zeros keep the device's own page, with no extra origin.
    page.Print_Setup(0, 0, 0, 0, false, canvas);
    Print_Configuration(page, doc);
    return page.Page_Count();
}

QByteArray Form_Pdf(const T_ComDevice_Config& doc, const QPageLayout& layout, int resolution,
                    const QString& title, int* pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Any failure to open the buffer or to begin or end painting answers an empty array and leaves
    // pages unset.
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter pdf(&buffer);
    pdf.setResolution(resolution);
    pdf.setPageLayout(layout);
    pdf.setTitle(title);
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    const int printed = Print_Form(painter, pdf, doc);
    if (!painter.end()) return {};
    if (pages) *pages = printed;
    buffer.close();
    return bytes;
}

} // namespace PrintForm
