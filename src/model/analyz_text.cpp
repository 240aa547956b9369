/*
 * Small text helpers shared by the configuration writer and its pages: padding a number,
 * normalising a string to runs of chosen value characters and regrouping them, trimming blanks,
 * checking for digits and commas, and cutting a site's unwritten tail. Format_By_CharSet chains
 * three helpers in order: FillRuns pads each run between separators, KeepOnly drops the
 * separators, and Grouped rejoins fixed-length groups with a delimiter.
 */
#include "analyz_write.h"

#include <algorithm>

namespace Analyz {

namespace {

qint32 ClampWidth(qint32 width) {
    return std::clamp(width, -MaxFormatWidth, MaxFormatWidth);
}

QString Fill(qsizetype count, QChar fill) {
    // A zero or negative count gives no fill, so callers may pass a width that is smaller than the
    // text.
    return count > 0 ? QString(count, fill) : QString();
}

// Each run of value characters filled to groupLen on the side the width's sign chooses
// (width 0 keeps only the fill); separators stay where they were.
QString FillRuns(QStringView s, QStringView chars, qint32 width, qint32 groupLen, QChar fill) {
    QString out;
    QString run;
    const auto flush = [&] {
        const QString pad = Fill(groupLen - run.size(), fill);
        // With width 0, a run is replaced by its padding alone.
        out += width > 0 ? run + pad : width < 0 ? pad + run : pad;
        run.clear();
    };
    for (QChar c : s) {
        if (chars.contains(c)) {
            run += c;
            continue;
        }
        flush();
        out += c;
    }
    flush();
    return out;
}

QString KeepOnly(QStringView s, QStringView chars) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (chars.contains(c)) out += c;
    }
    return out;
}

QString Grouped(QStringView s, QChar delim, qint32 groupLen) {
    QString out;
    for (qsizetype i = 0; i < s.size(); i += groupLen) {
        if (i > 0) out += delim;
        out += s.mid(i, groupLen);
    }
    return out;
}

} // namespace

QString Int_To_Str_Pad(qint32 value, qint32 width, QChar fill) {
    const QString digits = QString::number(value);
    // Digits longer than the width are kept whole, and a negative width adds nothing; value 7 at
    // width 3 with fill '0' gives "007".
    return Fill(ClampWidth(width) - digits.size(), fill) + digits;
}

bool Format_By_CharSet(QString& s, QStringView chars, QChar delim, bool group, qint32 width,
                       qint32 groupLen, QChar fill) {
    width = ClampWidth(width);
    // Only the upper bound is clamped here; a groupLen below 1 is caught before Grouped, whose
    // loop needs a positive step.
    groupLen = std::min(groupLen, MaxFormatWidth);
    const qint32 size = width < 0 ? -width : width;
    // For example, "12:3" with digits, width 4, groupLen 2 and fill '0' gives runs "12:30", value
    // "1230", grouped "12:30", and the result is false.
    const QString runs = FillRuns(s, chars, width, groupLen, fill);
    QString value = KeepOnly(runs, chars);
    const QString pad = Fill(size - value.size(), fill);
    // A value already longer than |width| gets no pad; only the grouped path cuts it to |width|
    // characters.
    value = width > 0 ? value + pad : pad + value;
    if (!group || groupLen < 1) {
        s = value; // nothing to group by: the value stays whole
        return false;
    }
    s = Grouped(QStringView(value).left(size), delim, groupLen);
    return s != runs;
}

QString Replace_Char(const QString& s, QChar from, QChar to) {
    QString r = s;
    r.replace(from, to);
    return r;
}

QString Trim_Blanks(QStringView s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == u' ')
        ++first;
    while (last > first && s[last - 1] == u' ')
        --last;
    return s.sliced(first, last - first).toString();
}

bool Is_Digits_And_Commas(QStringView s) {
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; });
}

QString Without_Unwritten_Tail(QStringView s) {
    qsizetype to = s.size();
    // Stops at the first character that is neither a blank nor U+044F.
    while (to > 0 && (s[to - 1] == u'\u044F' || s[to - 1] == u' '))
        --to;
    return s.left(to).toString();
}

} // namespace Analyz
