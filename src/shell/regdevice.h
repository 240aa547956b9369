#pragma once

#include "devicecatalogue.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>

class QSettings;

// Where one device model keeps its saved files and how their names are built.
struct TSaveParam {
    quint8 ListModeOpenSave = 0; // 0 "обычный", 1 "список"
    QString ListPathSave;
    quint8 MaskMode = 1;
    QString MaskPref;
    QString MaskDelim1 = QStringLiteral("_");
    QString MaskDelim2 = QStringLiteral("_");
    QString MaskDelim3 = QStringLiteral("_");
    QString MaskSuff;
    quint8 MaskIdent1 = 1; // 0 empty, 1 prefix, 2 alias, 3 identifier, 4 suffix
    quint8 MaskIdent2 = 2;
    quint8 MaskIdent3 = 3;
    quint8 MaskIdent4 = 4;
};

// The per-user settings: the registry key "Software\Varnek\" of the current user on
// Windows, the same keys in the user's settings file elsewhere.
class T_RegDevice final {
public:
    T_RegDevice(); // the user's own settings store; nothing is read yet
    // Over a given INI file (tests, or a portable copy of the settings).
    explicit T_RegDevice(const QString& iniFile);
    ~T_RegDevice();
    T_RegDevice(const T_RegDevice&) = delete;
    T_RegDevice& operator=(const T_RegDevice&) = delete;

    // Reads everything; absent values and values of the wrong kind take their defaults.
    void Load();
    // Writes everything; false when the store could not be written.
    bool Save();
    // Stores device as the last chosen model and writes only that value.
    bool Save_Device(quint8 device);

    // Where the settings live (registry path or file), for messages.
    QString Location() const;

    quint8 Device = 0;
    quint8 HideHint = 0;
    quint8 Debug = 0; // from the command line; never saved
    qint32 PortTM = 0;
    QString Path_Default;
    std::array<TSaveParam, u_DevCommand_Base::CatalogueSize> Save_Params{};

private:
    // Model rows that own a key of their own.
    static bool Has_Key(int row);
    static QString Key_Path(int row);
    void Load_Row(int row);
    void Save_Row(int row);
    bool Sync();

    std::optional<qint64> Read_Int(const QString& key) const;
    std::optional<QString> Read_Text(const QString& key) const;
    quint8 Read_Flag(const QString& key, quint8 def) const;
    quint8 Read_Kind(const QString& key, quint8 def) const;
    QString Read_String(const QString& key, const QString& def) const;

    std::unique_ptr<QSettings> m_store;
    bool m_typed = false; // the store keeps value kinds (the registry) rather than text
};
