/*
 * Implements the recording canvas. Each drawing call becomes a TCall while keeping is on, and Dump
 * and Text_Pages turn the list back into text. Text_Extent uses only the fixed metrics, so a
 * measured layout depends only on character counts. New_Page counts every page and records a
 * marker that Text_Pages splits on.
 */
#include "recordcanvas.h"

#include <algorithm>
#include <map>

namespace {

QString Point(int x, int y) {
    return QString::number(x) + u',' + QString::number(y);
}

QString Style_Text(quint8 style) {
    const QString s = Style_Letters(style);
    return s.isEmpty() ? QString() : u" {" + s + u'}';
}

QString Call_Text(const T_RecordCanvas::TCall& c) {
    using K = T_RecordCanvas::TKind;
    switch (c.Kind) {
    case K::Text:
        // A right-aligned text shows > before its text; a left-aligned one a plain space.
        return u"T " + Point(c.X1, c.Y1) + (c.Left ? u" " : u" >") + c.Text + Style_Text(c.Style);
    case K::Line:
        return u"L " + Point(c.X1, c.Y1) + u'-' + Point(c.X2, c.Y2) + u' ' + QString::number(c.Pen);
    case K::Rect:
        return u"R " + Point(c.X1, c.Y1) + u'-' + Point(c.X2, c.Y2) + u' ' +
               QString::number(c.Pen) +
               (c.Fill == clNoFill ? QString() : u" #" + QString::number(c.Fill, 16));
    case K::Page:
        return QStringLiteral("P");
    }
    return {};
}

} // namespace

void T_RecordCanvas::Keep(TCall call) {
    // Dropped calls still leave the page count right, since New_Page counts before keeping.
    if (m_keep) m_calls.push_back(std::move(call));
}

QStringList T_RecordCanvas::Dump() const {
    QStringList lines;
    for (const TCall& c : m_calls)
        lines << Call_Text(c);
    return lines;
}

std::vector<QStringList> T_RecordCanvas::Text_Pages() const {
    // Starts with one page, as m_pages starts at 1; each page marker opens another.
    std::vector<QStringList> pages(1);
    std::map<int, std::vector<std::pair<int, QString>>> lines; // y -> (x, text)
    const auto flush = [&] {
        for (auto& [y, texts] : lines) {
            // stable_sort keeps texts at the same x in the order they were drawn.
            std::stable_sort(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            QStringList parts;
            for (const auto& t : texts)
                parts << t.second;
            pages.back() << parts.join(QStringLiteral(" | "));
        }
        lines.clear();
    };
    for (const TCall& c : m_calls) {
        if (c.Kind == TKind::Page) {
            flush();
            pages.emplace_back();
        } else if (c.Kind == TKind::Text) {
            // Lines and rectangles are left out; only texts at exactly the same y share a line.
            lines[c.Y1].emplace_back(c.X1, c.Text);
        }
    }
    flush();
    return pages;
}

void T_RecordCanvas::Set_Font(const QString& family, int pointSize, quint8 style) {
    m_family = family;
    m_pointSize = pointSize;
    m_style = style;
}

QSize T_RecordCanvas::Text_Extent(const QString& text) {
    // Example: Abc measures 3 * 55 = 165 by 102, whatever the font or style.
    return {static_cast<int>(text.size()) * m_metrics.Char_Width, m_metrics.Text_Height};
}

void T_RecordCanvas::Text_Out(int x, int y, const QString& text, bool leftAligned) {
    TCall call{TKind::Text, x, y, x, y, text, m_style, leftAligned};
    Keep(std::move(call));
}

void T_RecordCanvas::Line(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle) {
    Keep({TKind::Line, x1, y1, x2, y2, {}, 0, true, penWidth});
}

void T_RecordCanvas::Rect(int x1, int y1, int x2, int y2, int penWidth, Qt::PenStyle, TColor fill) {
    Keep({TKind::Rect, x1, y1, x2, y2, {}, 0, true, penWidth, fill});
}

void T_RecordCanvas::New_Page() {
    ++m_pages;
    TCall page;
    page.Kind = TKind::Page;
    Keep(std::move(page));
}
