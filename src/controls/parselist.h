#pragma once

#include <QChar>
#include <QStringView>

#include <vector>

class QListWidget;

// A partition set as the program writes it ("1,3-5") turned into the checks of a list of
// Count items, numbered from 1. A token that is not a whole number >= 1 (or a range of two)
// is skipped, a range is cut to the list, an empty token ends the text. A list of one item
// is checked exactly when the text is not empty.
std::vector<bool> Parse_List(QStringView Text, QChar ItemSep, QChar RangeSep, int Count);

// The same applied to the check states of every item of a check list.
void Parse_List(QStringView Text, QChar ItemSep, QChar RangeSep, QListWidget& CheckList);
