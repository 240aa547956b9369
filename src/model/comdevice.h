#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// One numbered entry of one parameter (loop 7 of the loop modes, key 12 of the keys...).
// Limits stay in the schema; the entry only holds values.
class T_ComDevice {
public:
    static constexpr int ListSize = 32;
    using List = std::array<qint32, ListSize + 1>; // slots 1..32; slot 0 unused

    T_ComDevice() = default; // the plain constructor: device 32, everything empty
    // Entry n (1-based position) of parameter id, with the current model's defaults.
    static T_ComDevice Create_Item(quint8 id, qint32 n);

    void Reset();
    quint8 Get_Id() const { return Id; }
    void Set_Id(quint8 device, quint8 id);
    void Set_Index(qint32 index) { Index = index; }

    // Slots 0 (index), 1 (value 1) and 2 (value 2).
    qint32 Get_Value(int slot) const;
    bool Set_Value(int slot, qint32 v);
    // Columns 1 and 2.
    QString Get_Text(int column) const;
    bool Set_Text(int column, const QString& s);
    // Member k (1..32) of list 1 or 2.
    qint32 Get_List_Item(int list, int k) const;
    bool Set_List_Item(int list, int k, qint32 v);

    // Copies a parsed line into this entry and marks it as read from a text.
    void Assign(const T_ComDevice& source);
    // The same, taking the texts over; they are left empty in source.
    void Assign(T_ComDevice&& source);

    quint8 Loaded = 0;
    quint8 Device = 32;
    quint8 Id = 0;
    qint32 Index = 0;
    qint32 Value1 = 0;
    qint32 Value2 = 0;
    QString Text1;
    QString Text2;
    List List1{};
    List List2{};

private:
    void Assign_Values(const T_ComDevice& source);
    List* ListAt(int list);
    const List* ListAt(int list) const;
};
