#pragma once

#include "printcanvas.h"

#include <QStringList>

#include <vector>

// A canvas that draws nothing and keeps every call, with fixed font metrics: every
// character has the same width and every text the same height, whatever the style. Tests
// read the layout from it; the benchmark measures the layout alone with it.
class T_RecordCanvas final : public T_PrintCanvas {
public:
    struct TMetrics {
        int Dpi = 600;
        QSize Page{4961, 7016}; // A4 at 600 pixels per inch
        QPoint Offset;
        int Char_Width = 55; // Courier New 11 pt at 600 pixels per inch
        int Text_Height = 102;
    };

    enum class TKind : quint8 { Text, Line, Rect, Page };
    struct TCall {
        TKind Kind = TKind::Text;
        int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        QString Text;
        quint8 Style = 0;
        bool Left = true;
        int Pen = 0;
        TColor Fill = clNoFill;
    };

    explicit T_RecordCanvas(TMetrics metrics) : m_metrics(metrics) {}
    T_RecordCanvas() : T_RecordCanvas(TMetrics{}) {}

    // Without keeping, only pages are counted.
    void Set_Keep(bool keep) { m_keep = keep; }
    const std::vector<TCall>& Calls() const { return m_calls; }
    int Pages() const { return m_pages; }
    QString Font() const { return m_family + u' ' + QString::number(m_pointSize); }

    // One line per call: "T x,y text {style}", "L x1,y1-x2,y2 pen", "R x1,y1-x2,y2 pen
    // fill", "P".
    QStringList Dump() const;
    // The texts alone, page by page; texts at one height on a page form one line, joined by
    // " | " from left to right.
    std::vector<QStringList> Text_Pages() const;

    QSize Page_Size() const override { return m_metrics.Page; }
    QPoint Physical_Offset() const override { return m_metrics.Offset; }
    int Dpi_X() const override { return m_metrics.Dpi; }
    int Dpi_Y() const override { return m_metrics.Dpi; }
    void Set_Font(const QString& family, int pointSize, quint8 style) override;
    QSize Text_Extent(const QString& text) override;
    void Text_Out(int x, int y, const QString& text, bool leftAligned) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style) override;
    void Rect(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle style,
              TColor fill) override;
    void New_Page() override;

private:
    void Keep(TCall call);

    TMetrics m_metrics;
    bool m_keep = true;
    std::vector<TCall> m_calls;
    int m_pages = 1;
    QString m_family;
    int m_pointSize = 0;
    quint8 m_style = 0;
};
