#pragma once

#include "paramid.h"
#include "placerow.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class T_ComDevice_Config;

// The plain fields of a group as a table of rows: each row says what it looks like, when it
// is shown and how it reaches its value, once. The page makes the widgets, binds them and lays
// them out by walking the table (TRowTable here, T_Page::Bind_Rows for the binding):
//
//     {.Stem = "Mode_SIMDelay",
//      .Look = {.Caption = u"Задержка возврата ... (1..120):", .Unit = u" мин.", .Help = 213,
//               .Max_Length = 3, .UpDown = true},
//      .Param = P::SIM_Mode,
//      .Get = Get<&Doc::Get_SIM_Delay>, .Set = Set<&Doc::Set_SIM_Delay>,
//      .Limit = &Doc::Get_SIM_Delay_Limit},
//
// A row with logic of its own (a radio pair with side effects, a row placed beside another, a
// line that is no field) stands in its table as a Hand row, for its place in the stack: the page
// makes, binds and, where its hook says so, lays it out itself.
namespace RowTable {

using Doc = T_ComDevice_Config;

enum class TKind : quint8 {
    Edit,  // E_<stem>, an up-down UD_<stem> when asked: a number with Limit, else a text
    Combo, // CB_<stem>, a pick list: item index = value - First
    Check, // CB_<stem>, a check box: ticked for a value other than 0
    Track, // TB_<stem> with its value label L_<stem>_2: position = value
    Hand,  // the page's own row
};

// What a row looks like: the kit's specs (placerow.h) in one, as literals.
struct TLook {
    TKind Kind = TKind::Edit;
    QStringView Caption = {};
    QStringView Unit = {};
    int Help = 0;
    TestLit::TInputClass Input = TestLit::TInputClass::Digital;
    // The characters a text edit keeps where no input class says them; none: Input's.
    TestLit::TCharSet (*Chars)() = nullptr;
    int Max_Length = 2;
    int Width = 0;
    bool UpDown = false;
    std::array<QStringView, 8> Items = {}; // of a pick list, up to the first empty one
    int Min = 0;                           // of a track bar
    int Max = 0;
    bool Label = false; // a check box whose caption is a label before it
    // The design names the caption L_<stem> rather than L_<stem>_1.
    bool Caption_Named_By_Stem = false;
    // Laid out by the page beside the row before it (Stack's hook), out of the caption column.
    bool Beside = false;
};

struct TRow {
    const char* Stem = "";
    TLook Look = {};
    // The parameter the row moves; the row shows where the model has it.
    ParamId::TParamId Param = ParamId::Header;
    // When the row shows, where the rule is more than the parameter; none: the parameter.
    bool (*Shown)() = nullptr;
    // Where the row is drawn from the document and written back even while it is not shown;
    // none: where it is shown.
    bool (*Drawn)() = nullptr;
    // How the row reaches its value: a number, a tick or an item through Get and Set (Limit:
    // the range of a number with an up-down), a text through Get_Text and Set_Text. N: the
    // item of a numbered parameter, the bit of a mask.
    qint32 (*Get)(const Doc& doc, qint32 N) = nullptr;
    bool (*Set)(Doc& doc, qint32 N, qint32 value) = nullptr;
    qint32 (Doc::*Limit)(int which) const = nullptr;
    QString (*Get_Text)(const Doc& doc, qint32 N) = nullptr;
    bool (*Set_Text)(Doc& doc, qint32 N, const QString& text) = nullptr;
    qint32 N = 0;
    qint32 First = 0;
};

// For Shown or Drawn: a row of every model.
inline bool Always() {
    return true;
}

// A getter or setter of the document as a row takes it: a numbered one gets N (the item, or
// the bit of a mask), a plain one ignores it.
template <class TSetter> struct TSetter_Of;
template <class R, class C, class TValue> struct TSetter_Of<R (C::*)(TValue)> {
    using Value = TValue;
};
template <class R, class C, class TN, class TValue> struct TSetter_Of<R (C::*)(TN, TValue)> {
    using Value = TValue;
};

template <auto Getter> qint32 Get(const Doc& doc, qint32 N) {
    if constexpr (std::is_invocable_v<decltype(Getter), const Doc&, qint32>)
        return static_cast<qint32>(std::invoke(Getter, doc, N));
    else
        return static_cast<qint32>(std::invoke(Getter, doc));
}
template <auto Setter> bool Set(Doc& doc, qint32 N, qint32 value) {
    using TValue = typename TSetter_Of<decltype(Setter)>::Value;
    if constexpr (std::is_invocable_v<decltype(Setter), Doc&, qint32, TValue>)
        return std::invoke(Setter, doc, N, static_cast<TValue>(value));
    else
        return std::invoke(Setter, doc, static_cast<TValue>(value));
}
template <auto Getter> QString Get_Text(const Doc& doc, qint32 N) {
    if constexpr (std::is_invocable_v<decltype(Getter), const Doc&, qint32>)
        return std::invoke(Getter, doc, N);
    else
        return std::invoke(Getter, doc);
}
template <auto Setter> bool Set_Text(Doc& doc, qint32 N, const QString& text) {
    if constexpr (std::is_invocable_v<decltype(Setter), Doc&, qint32, const QString&>)
        return std::invoke(Setter, doc, N, text);
    else
        return std::invoke(Setter, doc, text);
}

// The index of the row named Stem: a member that names a row the table lacks does not build.
consteval std::size_t Index_Of(std::span<const TRow> Rows, std::string_view Stem) {
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (std::string_view(Rows[i].Stem) == Stem) return i;
    throw "no row of that stem";
}

// Whether no two rows share a stem, and every row but a hand row says how it reaches its value.
// Built with the sanitizers, the compiler cannot compare an accessor with null in a constant
// expression: that part is left to the plain build.
consteval bool Rows_Sound(std::span<const TRow> Rows) {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        for (std::size_t j = i + 1; j < Rows.size(); ++j)
            if (std::string_view(Rows[i].Stem) == std::string_view(Rows[j].Stem)) return false;
#ifndef VELMORA_SANITIZE
        const TRow& row = Rows[i];
        const bool number = row.Get != nullptr && row.Set != nullptr;
        const bool text = row.Get_Text != nullptr && row.Set_Text != nullptr;
        if (row.Look.Kind != TKind::Hand && number == text) return false;
        if (row.Look.Kind != TKind::Edit && row.Look.Kind != TKind::Hand && !number) return false;
#endif
    }
    return true;
}

} // namespace RowTable

// The rows of one group, made from its table in the group's widget: each row's widgets with
// the design's names, captions, items, hints and input classes.
class TRowTable final {
public:
    using TAnyRow = TFieldRow<QWidget>;
    // Places a hand row, given its index, in the stack.
    using THook = std::function<void(std::size_t Index, TRowStack& Stack)>;

    TRowTable(QWidget* Group, std::span<const RowTable::TRow> Rows);
    TRowTable(const TRowTable&) = delete;
    TRowTable& operator=(const TRowTable&) = delete;

    std::span<const RowTable::TRow> Rows() const { return m_rows; }
    // The widgets of row Index: kit rows for the table's own, those given with Adopt for a
    // hand row.
    const TAnyRow& Widgets(std::size_t Index) const { return m_made[Index]; }
    template <class Control> TFieldRow<Control> Row(std::size_t Index) const;
    // A hand row's widgets, for the caption column and a stack without a hook, and the
    // controls it takes the focus with besides its Edit.
    void Adopt(std::size_t Index, const TAnyRow& Row, const QList<QWidget*>& Controls = {});
    // Tab goes through the rows in the table's order, hand rows included, whatever order
    // their widgets were made in.
    void Order_Tabs() const;

    // Whether row Index shows for the current model (its group being shown), and whether it
    // is drawn from the document and written back.
    bool Shown(std::size_t Index) const;
    bool Drawn(std::size_t Index) const;
    // The column after which the controls of the table's rows line up: the widest caption of
    // them all (but the rows laid beside another), shown or not, so that a model's rows stand
    // where every model's do.
    int Caption_Column() const;
    // Adds the rows from First on, Count of them, to Stack, each shown or hidden by its test;
    // a hand row or a row beside another, shown, goes to Hook when there is one.
    void Stack(TRowStack& Stack, const THook& Hook = {}, std::size_t First = 0,
               std::size_t Count = static_cast<std::size_t>(-1)) const;

private:
    std::span<const RowTable::TRow> m_rows;
    std::vector<TAnyRow> m_made;
    std::vector<QList<QWidget*>> m_controls;
};

// Any kit row as a row of a table.
template <class Control> TRowTable::TAnyRow Any_Row(const TFieldRow<Control>& Row) {
    return {Row.Edit, Row.UpDown, Row.Frame, Row.Caption, Row.Unit};
}

template <class Control> TFieldRow<Control> TRowTable::Row(std::size_t Index) const {
    const TAnyRow& made = m_made[Index];
    auto* control = qobject_cast<Control*>(made.Edit);
    Q_ASSERT(control != nullptr || made.Edit == nullptr);
    return {control, made.UpDown, made.Frame, made.Caption, made.Unit};
}
