#pragma once

#include "printcanvas.h"

#include <QFont>
#include <QFontMetrics>

class QPagedPaintDevice;
class QPainter;

// The printout on a real page: a printer, a PDF writer or a preview's printer. The painter
// must be active on the device for the canvas's whole life.
class T_PainterCanvas final : public T_PrintCanvas {
public:
    T_PainterCanvas(QPainter& painter, QPagedPaintDevice& device);

    QSize Page_Size() const override;
    // The device's unprintable margins: where its drawing area lies on the sheet.
    QPoint Physical_Offset() const override;
    int Dpi_X() const override;
    int Dpi_Y() const override;
    void Set_Font(const QString& family, int pointSize, quint8 style) override;
    QSize Text_Extent(const QString& text) override;
    void Text_Out(int x, int y, const QString& text, bool leftAligned) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style) override;
    void Rect(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style,
              TColor fill) override;
    void New_Page() override;

    // The font "Courier New" stands for: a fixed-pitch face with the same metrics where the
    // system lacks it.
    static QFont Make_Font(const QString& family, int pointSize, quint8 style);

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    QFont m_font;
    QFontMetrics m_metrics;
    QString m_family;
    int m_pointSize = 0;
    int m_style = -1;
};
