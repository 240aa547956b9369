#include "textfile.h"

#include "codec1251.h"
#include "detect.h"
#include "devicecatalogue.h"
#include "nativepath.h"

#include <QFile>
#include <QUtf8StringView>

// Every x86-64 processor has SSE2, and every compiler for it the intrinsics.
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define VELMORA_SSE2 1
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace u_DevCommand_Base {

#ifdef Q_OS_WIN

// Windows names files in UTF-16, as QString holds them.
QString Path_Text(const std::filesystem::path& path) {
    return QString::fromStdWString(path.native());
}

std::filesystem::path Native_Path(const QString& fileName) {
    return std::filesystem::path(fileName.toStdWString());
}

bool Open_For_Reading(QFile& file, const QString& fileName) {
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly);
}

#else

namespace {

constexpr char16_t Escape_Base = 0xDC00; // a byte b that does not decode: U+DC00 + b

bool Is_Escape(QStringView name, qsizetype i) {
    const char16_t c = name[i].unicode();
    return c >= Escape_Base + 0x80 && c <= Escape_Base + 0xFF &&
           (i == 0 || !name[i - 1].isHighSurrogate());
}

// The length of the UTF-8 sequence at the start of bytes, 0 when none is there.
qsizetype Sequence_Length(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (static_cast<std::size_t>(length) > bytes.size()) return 0;
    return QUtf8StringView(bytes.data(), length).isValidUtf8() ? length : 0;
}

} // namespace

QString Path_Text(const std::filesystem::path& path) {
    std::string_view bytes = path.native();
    if (QUtf8StringView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8())
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    while (!bytes.empty()) {
        const qsizetype length = Sequence_Length(bytes);
        if (length == 0)
            text +=
                QChar(static_cast<char16_t>(Escape_Base + static_cast<unsigned char>(bytes[0])));
        else
            text += QString::fromUtf8(bytes.data(), length);
        bytes.remove_prefix(static_cast<std::size_t>(std::max<qsizetype>(length, 1)));
    }
    return text;
}

std::filesystem::path Native_Path(const QString& fileName) {
    std::string bytes;
    qsizetype from = 0; // the start of the run of ordinary characters
    for (qsizetype i = 0; i <= fileName.size(); ++i) {
        if (i < fileName.size() && !Is_Escape(fileName, i)) continue;
        bytes += QStringView(fileName).sliced(from, i - from).toUtf8().toStdString();
        if (i < fileName.size()) bytes += static_cast<char>(fileName[i].unicode() - Escape_Base);
        from = i + 1;
    }
    return std::filesystem::path(std::move(bytes));
}

bool Open_For_Reading(QFile& file, const QString& fileName) {
    const std::filesystem::path native = Native_Path(fileName);
    if (QFile::encodeName(fileName).toStdString() == native.native()) {
        file.setFileName(fileName);
        return file.open(QIODevice::ReadOnly);
    }
    // A name only its own bytes spell, which QFile cannot: open it by them.
    std::FILE* handle = std::fopen(native.c_str(), "rb");
    if (handle == nullptr) return false;
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    std::fclose(handle);
    return false;
}

#endif

bool Is_Regular_File(const QString& fileName) {
    if (fileName.isEmpty()) return false;
    std::error_code error;
    // status() follows links; a dangling link or a loop is an error, not a file.
    const std::filesystem::file_status status =
        std::filesystem::status(Native_Path(fileName), error);
    return !error && std::filesystem::is_regular_file(status);
}

TFileFault File_Fault(TFileCode code) {
    switch (code) {
    case TFileCode::Too_Large:
        return {code, QStringLiteral("Ошибка размера файла конфигурации - файл слишком велик"),
                QStringLiteral("Проверьте источник файла")};
    case TFileCode::Not_Text:
        return {code,
                QStringLiteral("Ошибка формата файла конфигурации - файл не является текстовым"),
                QStringLiteral("Проверьте источник файла")};
    default:
        return {TFileCode::Open, QStringLiteral("Ошибка открытия файла"),
                QStringLiteral("Проверьте наличие файла")};
    }
}

TRead<QByteArray> Read_File_Bytes(const QString& fileName, qint64 maxSize) {
    const TFileFault unopened = File_Fault(TFileCode::Open);
    if (!Is_Regular_File(fileName)) return unopened;
    QFile file;
    if (!Open_For_Reading(file, fileName)) return unopened;
    // The name may have been replaced since it was looked at; a stream has no end to read to.
    if (file.isSequential()) return unopened;
    const qint64 size = file.size();
    if (size > maxSize) return File_Fault(TFileCode::Too_Large);
    // A buffer of the file's size, not of the cap: one byte more shows whether it grew.
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size && bytes.size() <= maxSize && file.error() == QFileDevice::NoError)
        bytes += file.read(maxSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError) return unopened;
    if (bytes.size() > maxSize) return File_Fault(TFileCode::Too_Large); // grew while read
    return bytes;
}

TRead<QString> Read_Text_File(const QString& fileName) {
    TRead<QByteArray> bytes = Read_File_Bytes(fileName, MaxTextFileSize);
    if (!bytes) return bytes.Fault();
    bytes->replace('\0', ' ');
    return Codec1251::Decode(*bytes);
}

} // namespace u_DevCommand_Base

using namespace u_DevCommand_Base;

namespace ConfigFile {

namespace {

constexpr bool Is_Text_Control(unsigned char b) {
    return b == 0x00 || (b >= 0x09 && b <= 0x0D) || b == 0x1A; // 0x1A: old editors' end mark
}

constexpr quint64 Ones = 0x0101'0101'0101'0101ULL;
constexpr quint64 High_Bits = Ones * 0x80;

// The high bit of every byte of v that is below n (n at most 0x80), and of no other: each
// byte is raised to 0x80 or more before n is taken from it, so no borrow crosses bytes.
constexpr quint64 Bytes_Below(quint64 v, unsigned n) {
    return ~((v | High_Bits) - Ones * n) & ~v & High_Bits;
}

// Not 0 when some byte of v is below 0x20; which bytes it marks is not exact.
constexpr quint64 Any_Below_0x20(quint64 v) {
    return (v - Ones * 0x20) & ~v & High_Bits;
}

// Whether every byte of v below 0x20 is one a text holds.
constexpr bool Text_Controls_Only(quint64 v) {
    const quint64 control = Bytes_Below(v, 0x20);
    const quint64 allowed = Bytes_Below(v, 0x01) | Bytes_Below(v ^ (Ones * 0x1A), 0x01) |
                            (Bytes_Below(v, 0x0E) & ~Bytes_Below(v, 0x09));
    return (control & ~allowed) == 0;
}

bool Has_Mark(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

bool Text_Tail(const char* p, const char* end) {
    return std::none_of(p, end, [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && !Is_Text_Control(b);
    });
}

#ifdef VELMORA_SSE2
// Sixteen bytes at a time and without a branch per block: the line ends of a text sit in
// every third block, which a branch would mispredict.
bool Is_Text_By_Vectors(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const __m128i last = _mm_set1_epi8(0x1F);
    const __m128i end_mark = _mm_set1_epi8(0x1A);
    const __m128i tab = _mm_set1_epi8(0x09);
    const __m128i tabs = _mm_set1_epi8(0x0D - 0x09);
    while (end - p >= 16) {
        __m128i wrong = _mm_setzero_si128();
        // Some blocks at a time, so a binary file stops the check soon.
        for (int n = 0; n < 64 && end - p >= 16; ++n, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, last), v);
            const __m128i from_tab = _mm_sub_epi8(v, tab);
            const __m128i allowed = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), _mm_cmpeq_epi8(v, end_mark)),
                _mm_cmpeq_epi8(_mm_min_epu8(from_tab, tabs), from_tab));
            wrong = _mm_or_si128(wrong, _mm_andnot_si128(allowed, control));
        }
        if (_mm_movemask_epi8(wrong) != 0) return false;
    }
    return Text_Tail(p, end);
}
#endif

} // namespace

namespace Detail {

bool Is_Text_By_Words(QByteArrayView bytes) {
    if (Has_Mark(bytes)) return false;
    // Sixteen bytes at a time, and only a block with a byte under 0x20 (a line end, mostly)
    // judged byte by byte, exactly.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (; end - p >= 16; p += 16) {
        quint64 v[2];
        std::memcpy(v, p, sizeof v);
        if ((Any_Below_0x20(v[0]) | Any_Below_0x20(v[1])) == 0) continue;
        if (!Text_Controls_Only(v[0]) || !Text_Controls_Only(v[1])) return false;
    }
    return Text_Tail(p, end);
}

} // namespace Detail

// A file is read as a whole before anything else happens to it, so this runs over every
// byte of every file opened.
bool Is_Text(QByteArrayView bytes) {
#ifdef VELMORA_SSE2
    return !Has_Mark(bytes) && Is_Text_By_Vectors(bytes);
#else
    return Detail::Is_Text_By_Words(bytes);
#endif
}

TRead<QByteArray> Read_Bytes(const QString& fileName) {
    TRead<QByteArray> bytes = Read_File_Bytes(fileName, MaxTextFileSize);
    if (bytes && !Is_Text(*bytes)) return File_Fault(TFileCode::Not_Text);
    return bytes;
}

TRead<TContent> Read(const QString& fileName) {
    TRead<QByteArray> bytes = Read_Bytes(fileName);
    if (!bytes) return bytes.Fault();
    TContent content;
    content.Bytes = std::move(*bytes);
    // Recognition reads NULs as blanks, as it does for any file; the parser, like the raw
    // text, reads them as line ends.
    if (content.Bytes.contains('\0')) {
        Name_Model(content, Recognise_Bytes(QByteArray(content.Bytes).replace('\0', ' ')));
    } else {
        content.Cut = Analyz::TTextCut(content.Bytes);
        Name_Model(content, Recognise_Bytes(content.Cut));
    }
    return content;
}

TContent Text_Content(const QString& text) {
    TContent content;
    Name_Model(content, Recognise_Text(text));
    content.Text = text;
    return content;
}

void Name_Model(TContent& content, TRecognition named) {
    content.Device = named.Device != 0 ? named.Device : Get_Current_Device();
    content.Named_By = named.By;
}

} // namespace ConfigFile
