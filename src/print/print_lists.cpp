/*
 * Builds the loop and key lists that can run across pages, plus the footer of the printout.
 * Print_Shleifs and Print_Keys take the first item and the count still to print, and derive from
 * the space left below y how many rows may fit. The matching Chunk_ function then fills a table
 * through Fill_Chunk and returns the count of items it took. The title goes only into the chunk
 * that starts at item 1, while the column header repeats on every chunk. The draw flag goes
 * straight to Print_DrawTable, so the same call measures or draws.
 */
#include "printbuild.h"
#include "printsections.h"

#include "analyz_write.h"
#include "comdeviceconfig.h"
#include "keys.h"
#include "paramschema.h"
#include "shleif.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <optional>

// The lists printed in chunks over pages (loops, keys) and the footer.

using namespace u_DevCommand_Base;
using namespace PrintForm::Build;

namespace PrintForm {

namespace {

// Loop types 1 and 16 print their delay after the mode name, and type 14 hides the partition
// number.
constexpr qint32 Type_Delayed = 1;
constexpr qint32 Type_Fixed_Delay = 16;
constexpr qint32 Type_Patrol = 14;

// Adds the rows of the items from start on until they are done or the table reaches
// rowLimit rows; the item that reaches it is taken back, unless it is the first item at the
// top of a page. add(k) appends the rows of item k. Answers the items used.
template <typename AddItem>
int Fill_Chunk(RTable& table, int start, int rest, int rowLimit, bool atTop, AddItem add) {
    int used = 0;
    for (int k = start; k < start + rest; ++k) {
        const std::size_t before = table.size();
        add(k);
        // The title and header rows count toward the limit. With a limit of 10, a table of 9 rows
        // and an item of 2 rows reaches 11, so the item is rolled back. This does not happen when
        // it is the first item at the top of a page, which would otherwise never fit.
        if (static_cast<int>(table.size()) >= rowLimit && !(atTop && used == 0)) {
            table.resize(before);
            break;
        }
        ++used;
    }
    return used;
}

QString Shleif_Label(const T_ComDevice_Config& doc, int row, qint32 loop) {
    // Rows up to Get_Shleif_Count, or any row on a model without EXT_Type, print the bare loop
    // number. Otherwise the label shows the extender slot and input, as in "12(2-4)", or "(---)"
    // for slot 0.
    if (row <= Get_Shleif_Count() || !Model_Has(ParamId::EXT_Type)) return Num(loop);
    const qint32 slot = doc.Get_Shleif_Extender(loop);
    if (slot == 0) return Num(loop) + u"(---)";
    return Num(loop) + u'(' + Num(slot) + u'-' + Num(doc.Get_Shleif_Extender_Input(loop)) + u')';
}

QString Shleif_Mode(const T_ComDevice_Config& doc, qint32 loop) {
    const qint32 type = doc.Get_Shleif_Type(loop);
    QString mode = Name_Part(Shleif::Get_Text(Shleif::Get_Row_By_Value(type)));
    // Only the two delay types get a suffix, such as "(30сек.)".
    if (type == Type_Delayed || type == Type_Fixed_Delay)
        mode += u'(' + Num(doc.Get_Shleif_Delay(loop)) + u"сек.)";
    return mode;
}

void Shleif_Row(RTable& t, const T_ComDevice_Config& doc, int row, bool parts) {
    // A row past Get_Shleif_Last adds nothing, yet Fill_Chunk still counts it as used.
    if (row > Get_Shleif_Last()) return;
    const qint32 loop = doc.Get_Shleif_By_Row(row);
    Row(t,
        {Plain(11, Shleif_Label(doc, row, loop)), Bold(parts ? 47 : 55, Shleif_Mode(doc, loop))});
    if (parts) {
        const qint32 part = doc.Get_Shleif_Part(loop);
        // The partition cell is blank for partition 0 and for patrol loops.
        const bool shown = part != 0 && doc.Get_Shleif_Type(loop) != Type_Patrol;
        t.back().push_back(Bold(8, shown ? Num(part) : QString()));
    }
    t.back().push_back(Bold(12, doc.Get_Shleif_Name(loop)));
}

// The defaulted == compares all four fields. Parts is empty when the model has no key partitions,
// so it only counts when partitions are printed.
struct TKey {
    QString Alias;
    qint32 Type = 0;
    QString Code;
    QString Parts;
    bool operator==(const TKey&) const = default;
};

TKey Key_Of(const T_ComDevice_Config& doc, int k, bool parts) {
    return {doc.Get_Key_Name(k), doc.Get_Key_Type(k), doc.Get_Key_Code(k),
            parts ? T_ComDevice_Config::Parts_To_Str(doc.Get_Key_Parts(k)) : QString()};
}

void Key_Row(RTable& t, int k, const TKey& key, bool parts) {
    Row(t, {Plain(4, Analyz::Int_To_Str_Pad(k, 3, u'0')), Bold(11, key.Alias),
            Bold(22, Keys::Get_Short_Name(Keys::Get_Row_By_Value(key.Type))),
            Bold(parts ? 13 : 41, key.Code)});
    if (parts) t.back().push_back(Bold(28, key.Parts));
}

// A single row of dots stands for the inner keys of a run of identical keys.
void Run_Row(RTable& t, bool parts) {
    const QString dots = QStringLiteral("...");
    Row(t, {Plain(4, dots), Bold(11, dots), Bold(22, dots), Bold(parts ? 13 : 41, dots)});
    if (parts) t.back().push_back(Bold(28, dots));
}

// Walks the keys of a chunk in order, each with its neighbours; the keys just outside the
// chunk are different from everything.
class TKeyWalk final {
public:
    // m_cur is preloaded with the first key of the chunk, and m_last is the chunk's last index.
    // Because Fill_Chunk's loop stops there, Add never runs past it, so the moved-from m_cur left
    // after the last key is never read.
    TKeyWalk(const T_ComDevice_Config& doc, int start, int rest, bool parts)
        : m_doc(doc), m_last(start + rest - 1), m_parts(parts), m_cur(Key_Of(doc, start, parts)) {}

    // k follows the key added before.
    void Add(RTable& t, int k) {
        std::optional<TKey> next;
        if (k < m_last) next = Key_Of(m_doc, k + 1, m_parts);
        // A key is inside a run when both neighbours equal it. For identical keys 5 to 9, key 5
        // prints, key 6 becomes "...", keys 7 and 8 add nothing, and key 9 prints. The first key
        // of a chunk has no m_prev and the last has no next, so both always print in full.
        const bool inside = m_prev && next && *m_prev == m_cur && *next == m_cur;
        if (!inside)
            Key_Row(t, k, m_cur, m_parts);
        else if (!m_prevInside)
            Run_Row(t, m_parts);
        m_prevInside = inside;
        m_prev = std::move(m_cur);
        if (next) m_cur = std::move(*next);
    }

private:
    const T_ComDevice_Config& m_doc;
    int m_last;
    bool m_parts;
    std::optional<TKey> m_prev;
    TKey m_cur;
    // Remembers whether the previous key was inside a run, so each run gets only one row of dots.
    bool m_prevInside = false;
};

} // namespace

int Row_Limit(const T_PrintPage& page, int y) {
    const int room = page.Usable_Height() - y;
    const int line = std::max(page.Line_Height(), 1);
    return room <= 0 ? 0 : (room + line - 1) / line;
}

TChunk Chunk_Shleifs(const T_ComDevice_Config& doc, int start, int rest, int rowLimit, bool atTop) {
    TChunk c;
    // A partition column appears if either Shleif_Part or Part_Lists is present.
    const bool parts = Model_Has(ParamId::Shleif_Part) || Model_Has(ParamId::Part_Lists);
    if (start == 1) Title(c.Table, Form_Width, QStringLiteral("Шлейфы:"));
    if (parts)
        Header(c.Table, {{11, QStringLiteral("№")},
                         {47, QStringLiteral("Режим")},
                         {8, QStringLiteral("Раздел")},
                         {12, QStringLiteral("Псевдоним")}});
    else
        Header(c.Table, {{11, QStringLiteral("№")},
                         {55, QStringLiteral("Режим")},
                         {12, QStringLiteral("Псевдоним")}});
    c.Used = Fill_Chunk(c.Table, start, rest, rowLimit, atTop,
                        [&](int row) { Shleif_Row(c.Table, doc, row, parts); });
    return c;
}

TChunk Chunk_Keys(const T_ComDevice_Config& doc, int start, int rest, int rowLimit, bool atTop) {
    TChunk c;
    const bool parts = Model_Has(ParamId::Key_Parts);
    if (start == 1) Title(c.Table, Form_Width, QStringLiteral("Ключи:"));
    if (parts)
        Header(c.Table, {{4, QStringLiteral("№")},
                         {11, QStringLiteral("Псевдоним")},
                         {22, QStringLiteral("Тип")},
                         {13, QStringLiteral("Код ключа")},
                         {28, QStringLiteral("Разделы")}});
    else
        Header(c.Table, {{4, QStringLiteral("№")},
                         {11, QStringLiteral("Псевдоним")},
                         {22, QStringLiteral("Тип")},
                         {41, QStringLiteral("Код ключа")}});
    // Each chunk builds a new walk, so walk state left by a rolled-back item is never used again.
    TKeyWalk walk(doc, start, rest, parts);
    c.Used =
        Fill_Chunk(c.Table, start, rest, rowLimit, atTop, [&](int k) { walk.Add(c.Table, k); });
    return c;
}

// The loops' height holds one more line: the alarm repeats are written on it.
TPrintSize Print_Shleifs(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, int start,
                         int rest, bool draw) {
    // A chunk at y 0 counts as the top of a page and always takes at least one loop.
    const TChunk c = Chunk_Shleifs(doc, start, rest, Row_Limit(page, y), y == 0);
    const TPrintSize size = page.Print_DrawTable(x, y, c.Table, draw);
    return {c.Used, size.Height + page.Line_Height()};
}

TPrintSize Print_Keys(T_PrintPage& page, const T_ComDevice_Config& doc, int x, int y, int start,
                      int rest, bool draw) {
    const TChunk c = Chunk_Keys(doc, start, rest, Row_Limit(page, y), y == 0);
    return {c.Used, page.Print_DrawTable(x, y, c.Table, draw).Height};
}

// The program's own locale (Russian), not the system's.
QString Footer_Date() {
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString Footer_Signature() {
    return QStringLiteral("Подпись:           /                    /");
}

TPrintSize Print_Footer(T_PrintPage& page, int x, int y, bool draw) {
    const QString signature = Footer_Signature();
    page.Print_Text(draw, x, y, u"Дата печати:" + Footer_Date(), 0);
    // The signature is measured in the current font and ends 150 units short of the right edge of
    // the usable width.
    page.Print_Text(draw, page.Usable_Width() - page.Text_Width(signature) - 150, y, signature, 0);
    // The size is the full usable width and one line, whatever the width of the texts.
    return {page.Usable_Width(), page.Line_Height()};
}

} // namespace PrintForm
