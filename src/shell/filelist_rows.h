#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class T_ComDevice_Config;

// What the configuration file list shows, without a widget: the files of a folder, what
// each one says of itself, the order they are sorted in.
namespace FileList {

inline constexpr int Examined_At_Once = 9; // of each kind, when the list opens
inline constexpr int Tick_Interval_Ms = 50;
// A tick examines files until this much time has gone (at least one file): a folder of a
// thousand files fills in within a second or two, and the list answers the user between
// the ticks.
inline constexpr int Tick_Budget_Ms = 8;

inline constexpr int Image_Plain = 0;
inline constexpr int Image_Crypto = 1;
inline constexpr int State_Waiting = -1;
inline constexpr int State_Examined = 0;

inline const QString Alias_Placeholder = QStringLiteral("??????????");
// Split so that no "??-" trigraph is seen.
inline const QString Ident_Placeholder = QStringLiteral("????"
                                                        "-????"
                                                        "-????");

struct TListItem {
    int Image = Image_Plain;
    int State = State_Waiting;
    QString Alias = Alias_Placeholder;
    QString Ident = Ident_Placeholder;
    QString File; // name without folder
    QString Path;
};

struct TFields {
    QString Alias;
    QString Ident;
};

// The ".ini" or (crypto) ".cry" files of a folder, in the order the file system gives
// them, not yet examined. Only regular files (links to them included) are listed, names
// that are not valid in the locale's encoding too (see Path_Text).
std::vector<TListItem> FindFileList(const QString& folder, bool crypto);

// A plain file parsed into probe, shaped for the current model. Nothing else in the
// program is touched. A file that cannot be read gives empty fields.
TFields TestNormalFile(const QString& path, T_ComDevice_Config& probe);
// The clear head of an enciphered file: its fields when its header names the current
// model, otherwise an empty alias and the formatted empty identifier.
TFields TestCryptoFile(const QString& path);
// Examines the item by its kind and marks it examined.
void Examine(TListItem& item, T_ComDevice_Config& probe);

// Three groups of four characters joined by "-"; only for models that have an identifier.
QString Format_Ident(const QString& ident);

// By the column: 0 the image, 1 alias, 2 identifier, 3 file name, texts compared
// upper-cased, character by character; direction 1 ascending, -1 descending, stable.
void Sort_Items(std::vector<TListItem>& items, int column, int direction);

// "<position> из <count>"; position 0 when nothing is selected.
QString Position_Text(int selected, int count);

} // namespace FileList
