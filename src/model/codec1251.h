#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Windows-1251 at the file boundary. Every byte maps to exactly one QChar and back
// (0x98, unassigned in the code page, maps to U+0098), so counting, padding and
// reversing characters inside the program work as they do on the bytes.
namespace Codec1251 {

QChar ToUnicode(char byte);
// The byte for c, or nothing when the code page lacks the character.
std::optional<char> FromUnicode(QChar c);

QString Decode(QByteArrayView bytes);
// Nothing when some character has no byte in the code page.
std::optional<QByteArray> Encode(QStringView text);
bool CanEncode(QStringView text);

} // namespace Codec1251
