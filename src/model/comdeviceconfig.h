#pragma once

#include "comdevice.h"
#include "paramschema.h"

#include <QString>

#include <array>
#include <bitset>
#include <vector>

// A set of small numbers (partitions, keys, event groups): members 0..255.
using TSet256 = std::bitset<256>;

// The configuration document: the values of one device, shaped by its model's schema.
// Every typed operation asks the schema whether the document's own model has the
// parameter; one it lacks reads as 0 or empty and ignores writes.
class T_ComDevice_Config {
public:
    T_ComDevice_Config() = default; // empty: no model, no entries
    explicit T_ComDevice_Config(quint8 device) { Set_Device(device); }

    // Shapes the document for a model and applies the schema and model defaults.
    // The model defaults follow the current device type, so make the model current first.
    void Set_Device(quint8 device);
    quint8 Get_Device() const { return Device; }
    void Clear_Loaded_SMS_Events_2();

    // Raw access for the parser, the writer and tests.
    std::vector<T_ComDevice>& Entries(int id);
    const std::vector<T_ComDevice>& Entries(int id) const;

    // --- Common (see the typed accessor files for the remaining families) ---
    QString Get_Version() const;
    bool Set_Version(const QString& s);

    // --- Loops and partitions ---
    qint32 Get_Shleif_Part(qint32 n) const;
    bool Set_Shleif_Part(qint32 n, qint32 part);
    TSet256 Get_Rele_Parts(qint32 n) const;
    bool Set_Rele_Parts(qint32 n, const TSet256& parts);
    TSet256 Get_SMS_Parts(qint32 n) const;
    bool Set_SMS_Parts(qint32 n, const TSet256& parts);

protected:
    // Schema row of id for this document's model, or nullptr.
    const u_DevCommand_Base::TParamImage* Row(int id) const;
    // Entry number n of id in its own numbering; an unnumbered row answers to 0 and 1.
    T_ComDevice* Entry(int id, qint32 n);
    const T_ComDevice* Entry(int id, qint32 n) const;
    // The single (first) entry of id.
    T_ComDevice* Single(int id) { return Entry(id, FirstIndex(id)); }
    const T_ComDevice* Single(int id) const { return Entry(id, FirstIndex(id)); }
    qint32 FirstIndex(int id) const;

    qint32 GetInt(int id, qint32 n, int slot) const;
    bool SetInt(int id, qint32 n, int slot, qint32 v);
    QString GetText(int id, qint32 n, int column) const;
    bool SetText(int id, qint32 n, int column, const QString& s);
    TSet256 GetSet(int id, qint32 n, int list) const;
    // Writes the members 1..maxMember of the set, ascending, into the list slots.
    bool SetSet(int id, qint32 n, int list, const TSet256& set, int maxMember);

private:
    void ApplyModelDefaults(int id);

    quint8 Device = 0;
    std::array<std::vector<T_ComDevice>, u_DevCommand_Base::ParamIdCount> Params;
};
