/*
 * Converts between the document's stored strings and the text the channel edits show, using
 * Analyz's charset formatter for filling and grouping. Hexadecimal and IP values go through the
 * shared Grouped helper with their own charset and separator. Server addresses take the IP or DNS
 * form by their characters, and key parts are drawn from the caller's random generator.
 */
#include "channel_forms.h"

#include "analyz_write.h"

#include <QRandomGenerator>

namespace Channels {

namespace {

constexpr int IP_Digits = 12;
constexpr int IP_Group = 3;
constexpr QStringView Hex_Digits = u"0123456789ABCDEF";

QString Grouped(QString text, QStringView chars, QChar delim, int digits, int group) {
    Analyz::Format_By_CharSet(text, chars, delim, true, -digits, group, u'0');
    return text;
}

} // namespace

QString Hex_Display(const QString& Stored, int Digits, int Group) {
    return Grouped(Stored, Analyz::CharSet_Hex, u'-', Digits, Group);
}

// The same call as Grouped makes, except that the flag Grouped passes as true is false here.
QString Hex_Unload(const QString& Text, int Digits, int Group) {
    QString s = Text;
    Analyz::Format_By_CharSet(s, Analyz::CharSet_Hex, u'-', false, -Digits, Group, u'0');
    return s;
}

// Place i of the value stands at i + i / Group in the text, behind one separator per group.
QString Positional_Fill(QStringView Display, int Digits, int Group) {
    QString value;
    value.reserve(Digits);
    for (int i = 0; i < Digits; ++i) {
        // With Group 4, place 5 stands at 5 + 1 = 6, past the separator at index 4; Group 0 means
        // no separators are skipped.
        const qsizetype at = i + (Group > 0 ? i / Group : 0);
        // A place past the end of the display becomes "0", and so does any character that is not
        // hexadecimal, such as a blank.
        const QChar c = at < Display.size() ? Display[at] : QChar(u'0');
        value += Analyz::CharSet_Hex.contains(c) ? c : QChar(u'0');
    }
    return Hex_Display(value, Digits, Group);
}

QString IP_Display(const QString& Stored) {
    return Grouped(Stored, Analyz::CharSet_Digits, u'.', IP_Digits, IP_Group);
}

QString IP_Unload(const QString& Text) {
    return Grouped(Text, Analyz::CharSet_Digits, u',', IP_Digits, IP_Group);
}

QString Dots(const QString& Stored) {
    return Analyz::Replace_Char(Stored, u',', u'.');
}

QString Commas(const QString& Text) {
    return Analyz::Replace_Char(Text, u'.', u',');
}

TServerForm Server_Display(const QString& Address) {
    // A digits-and-commas address fills the IP edit and leaves the name empty; anything else puts
    // zeros in the IP edit.
    if (Analyz::Is_Digits_And_Commas(Address)) return {true, IP_Display(Address), QString()};
    return {false, Zero_IP_Display.toString(), Dots(Address)};
}

QString Server_Unload(bool Is_IP, const QString& IPText, const QString& DNSText) {
    return Is_IP ? IP_Unload(IPText) : Commas(Trim_Blanks(DNSText));
}

QString Key_Part(QRandomGenerator& Random) {
    QString digits;
    for (int i = 0; i < Key_Digits; ++i)
        digits += Hex_Digits[static_cast<qsizetype>(Random.bounded(16))];
    return Hex_Display(digits, Key_Digits, Key_Group);
}

} // namespace Channels
