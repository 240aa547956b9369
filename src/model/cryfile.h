#pragma once

#include "crycipher.h"
#include "readresult.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Reading an enciphered configuration file (".cry"): a header line with the model's
// device name, the device's alias and identifier in clear, then the enciphered payload
// (filler, the text with NULs for line feeds, its checksum high byte first, and the
// position of the text). Read only: the program never writes such files.
namespace CryFile {

inline constexpr qint64 Max_File_Size = 64001; // no device writes a larger file
inline constexpr int Alias_Size = 10;
inline constexpr int Ident_Size = 12;
inline constexpr int Clear_Size = Alias_Size + Ident_Size;
inline constexpr int List_Head_Size = 100; // what the file list reads of a file

// The text of a whole file's bytes, NULs turned into line feeds. Faults: No_Key (nothing
// left of the key once trimmed), Size (not whole cipher blocks, or too large) and Wrong_Key
// (the checksum does not match, or what it covers is no configuration text). The key faults
// are answered by asking for the key again: only Size has lines for the error window.
TRead<QString>
Decipher_Cry(QByteArrayView bytes, const QString& key,
             const CryCipher::TCrySubstTable& table = CryCipher::Cry_Substitution_Table);
// The bytes of a file, read once before any key is asked for: only a regular file is read,
// and at most one byte past the limit. Open when it cannot be read, and no key can help; a
// larger file reads as no bytes, which Decipher_Cry answers with the size error.
TRead<QByteArray> Read_Cry_File(const QString& fileName);
// Both over a file.
TRead<QString> LoadCryptoFile(const QString& fileName, const QString& key);

// The clear part at the head of a file, for the file list.
struct TCryClear {
    QString Header; // up to the first CR or LF, as it stands
    bool Has_Fields = false;
    QString Alias;
    QString Ident;
};
TCryClear Cry_Clear_Part(QByteArrayView head);
// True when a header names the device model, compared trimmed and in any letter case;
// "ЛКТ Вельмо ZAZ-ER" names the 6867.
bool Header_Names_Device(const QString& header, quint8 device);

} // namespace CryFile
