#include "filelist_rows.h"

#include "analyz.h"
#include "analyz_write.h"
#include "codec1251.h"
#include "comdeviceconfig.h"
#include "cryfile.h"
#include "devicecatalogue.h"
#include "modelfacts.h"
#include "nativepath.h"
#include "textfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace u_DevCommand_Base;

namespace FileList {

namespace {

QString Model_Ident(const QString& ident) {
    return Model_Has(ParamId::PK4) ? Format_Ident(ident) : QString();
}

// The file list's own reading: never a folder, pipe or device, never past the head.
TRead<QByteArray> Read_Head(const QString& path, qint64 size) {
    QFile file;
    if (!Is_Regular_File(path) || !Open_For_Reading(file, path)) return File_Fault(TFileCode::Open);
    QByteArray head = file.read(size);
    if (file.error() != QFileDevice::NoError) return File_Fault(TFileCode::Open);
    return head;
}

// Upper-cased, character by character in the file's code page; a character it lacks
// sorts after all of it.
std::vector<int> Sort_Key(const QString& text) {
    const QString upper = text.toUpper();
    std::vector<int> key;
    key.reserve(upper.size());
    for (const QChar c : upper) {
        const std::optional<char> b = Codec1251::FromUnicode(c);
        key.push_back(b ? static_cast<unsigned char>(*b) : 0x100 + c.unicode());
    }
    return key;
}

// What items are sorted by in the column: 0 the image, 1 alias, 2 identifier, 3 file name,
// texts upper-cased, character by character.
std::vector<int> Column_Key(const TListItem& item, int column) {
    switch (column) {
    case 0:
        return {item.Image};
    case 1:
        return Sort_Key(item.Alias);
    case 2:
        return Sort_Key(item.Ident);
    default:
        return Sort_Key(item.File);
    }
}

} // namespace

// Enumerated by the file system's own names: Qt leaves out names that are not valid in the
// locale's encoding, and such files are configurations as much as any other.
std::vector<TListItem> FindFileList(const QString& folder, bool crypto) {
    std::vector<TListItem> items;
    if (folder.isEmpty()) return items;
    const QDir dir(folder);
    const QString extension = crypto ? QStringLiteral(".cry") : QStringLiteral(".ini");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(Native_Path(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const QString name = Path_Text(entry->path().filename());
        std::error_code type;
        if (!name.endsWith(extension, Qt::CaseInsensitive) || !entry->is_regular_file(type))
            continue;
        TListItem item;
        item.Image = crypto ? Image_Crypto : Image_Plain;
        item.File = name;
        item.Path = dir.filePath(name);
        items.push_back(std::move(item));
    }
    return items;
}

TFields TestNormalFile(const QString& path, T_ComDevice_Config& probe) {
    const TRead<QByteArray> bytes = ConfigFile::Read_Bytes(path);
    if (!bytes) return {};
    probe.Set_Device(Get_Current_Device());
    Analyz::Parse_Config_Bytes(*bytes, probe, Get_Current_Device());
    return {Model_Has(ParamId::Name) ? probe.Get_Name() : QString(),
            Model_Ident(probe.Get_PK4_Ident())};
}

TFields TestCryptoFile(const QString& path) {
    const TRead<QByteArray> head = Read_Head(path, CryFile::List_Head_Size);
    if (!head) return {};
    const CryFile::TCryClear clear = CryFile::Cry_Clear_Part(*head);
    if (!CryFile::Header_Names_Device(clear.Header, Get_Current_Device()))
        return {QString(), Model_Ident({})};
    return {clear.Alias, Model_Ident(clear.Ident)};
}

void Examine(TListItem& item, T_ComDevice_Config& probe) {
    const TFields fields =
        item.Image == Image_Crypto ? TestCryptoFile(item.Path) : TestNormalFile(item.Path, probe);
    item.Alias = fields.Alias;
    item.Ident = fields.Ident;
    item.State = State_Examined;
}

QString Format_Ident(const QString& ident) {
    QString s = ident;
    Analyz::Format_By_CharSet(s, Analyz::CharSet_Hex, u'-', true, 12, 4, u'0');
    return s;
}

// The keys are made once per item rather than at every comparison: a folder may hold
// thousands of files.
void Sort_Items(std::vector<TListItem>& items, int column, int direction) {
    std::vector<std::vector<int>> keys(items.size());
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        order[i] = i;
        keys[i] = Column_Key(items[i], column);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return direction < 0 ? keys[b] < keys[a] : keys[a] < keys[b];
    });
    std::vector<TListItem> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

QString Position_Text(int selected, int count) {
    return QString::number(selected) + QStringLiteral(" из ") + QString::number(count);
}

} // namespace FileList
