#pragma once

#include "comdevice.h"
#include "comdeviceconfig.h"
#include "paramschema.h"

#include <QString>

// What both ways of reading a parameter line share: the row and index of its key, and the
// entry the line fills, made ready before its values and brought to the document's form
// after them.
namespace Analyz::Detail {

// The code units of a word as the key lookup sees them: a string's own, or the bytes the
// lexer reads (where every character above ASCII is a byte above ASCII).
template <class C> struct TChars {
    const C* Data;
    qsizetype Size;
};

inline TChars<char16_t> CharsOf(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.constData()), s.size()};
}

inline TChars<unsigned char> CharsOf(const char* bytes, qsizetype from, qsizetype size) {
    return {reinterpret_cast<const unsigned char*>(bytes) + from, size};
}

// Schema row whose key starts the word (followed by nothing or a digit), or -1.
int Key_Row(TChars<char16_t> word, int device);
int Key_Row(TChars<unsigned char> word, int device);
// The entry number written after the key; -1 when it is malformed or out of range.
qint32 Key_Index(TChars<char16_t> word, int row);
qint32 Key_Index(TChars<unsigned char> word, int row);

// The entry a line fills: its place in the document, or the scratch entry when the
// document holds no entry of that index (the line is then read and dropped).
inline T_ComDevice& Target_Of(T_ComDevice_Config& doc, T_ComDevice& scratch,
                              const u_DevCommand_Base::TParamImage& p, qint32 index) {
    std::vector<T_ComDevice>& entries = doc.Entries(p.Id);
    const qint64 pos = qint64{index} - p.First_Index;
    return pos >= 0 && pos < static_cast<qint64>(entries.size()) ? entries[pos] : scratch;
}

// Every value of the entry takes its default, and a list the row reads starts empty; lists
// the row has no column for are left as they are.
inline void Start_Entry(T_ComDevice& e, const u_DevCommand_Base::TParamImage& p, quint8 device,
                        qint32 index) {
    e.Device = device;
    e.Id = p.Id;
    e.Index = index;
    e.Loaded = 0;
    e.Text1.clear();
    e.Text2.clear();
    e.Value1 = p.Def1;
    e.Value2 = p.Def2;
    if (p.Type1 == u_DevCommand_Base::ptDigPlus) e.List1.fill(0);
    if (p.Type2 == u_DevCommand_Base::ptDigPlus) e.List2.fill(0);
}
// After the values: out-of-range values take their defaults, key codes and phones without a
// call mode take the document's form, and the entry is marked as read; the scratch entry,
// which the parse resets at its end, is left as it is.
void Finish_Entry(T_ComDevice& e, const u_DevCommand_Base::TParamImage& p, bool inDocument);
// The corrections of Finish_Entry alone.
void Normalise(T_ComDevice& e, const u_DevCommand_Base::TParamImage& p);

} // namespace Analyz::Detail
