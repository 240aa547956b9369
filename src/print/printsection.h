#pragma once

#include "printengine.h"

#include <QStringList>

#include <vector>

// A piece of a text line under a section's table: its bottom edge lies Line lines below
// the table's bottom (line 0 is the table's last line, or the section's own top line when
// there is no table), its left end Column characters right of the section.
struct RText {
    int Line = 0;
    int Column = 0;
    QString Text;
    quint8 Style = 0;
};

// What one section prints, built from the document before anything is drawn: a table
// (possibly empty), text pieces under it, and how many lines its height adds to the table.
struct TSection {
    RTable Table;
    std::vector<RText> Texts;
    int Extra_Lines = 0;
};

// Draws (or only measures) a section at x, y: the table's width, and its height with the
// extra lines.
TPrintSize Draw_Section(T_PrintPage& page, int x, int y, const TSection& section, bool draw);

// Structure as text, no geometry: a row is its cells joined by " | ", each cell its text
// with "{width}" or "{width,b}" (b bold, i italic, u underline, s strike-out) after it.
QString Dump_Row(const RRow& row);
QStringList Dump_Table(const RTable& table);
// The table's rows, then one line per text piece: "@line:column text{style}".
QStringList Dump_Section(const TSection& section);
