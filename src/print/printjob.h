#pragma once

#include <QByteArray>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class T_ComDevice_Config;

namespace PrintForm {

// Prints the whole form on a page device; painter must be active on it. Answers the
// number of pages.
int Print_Form(QPainter& painter, QPagedPaintDevice& device, const T_ComDevice_Config& doc);

// The whole form as a PDF document with the page layout and resolution given; empty when
// it could not be made. pages, when given, receives the number of pages.
QByteArray Form_Pdf(const T_ComDevice_Config& doc, const QPageLayout& layout, int resolution,
                    const QString& title, int* pages = nullptr);

} // namespace PrintForm
