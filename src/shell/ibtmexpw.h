#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

// The touch-memory reader's access layer: the five operations the key poll needs, whoever
// provides them (the vendor's library, or a test's script).
class T_OneWire {
public:
    // Word 0 the family code, words 1..6 the serial number bytes, word 7 the check byte.
    using TRom = std::array<qint16, 8>;

    virtual ~T_OneWire() = default;

    virtual qint32 TMExtendedStartSession(qint16 portNum, qint16 portType) = 0;
    virtual void TMEndSession(qint32 session) = 0;
    virtual qint16 TMSetup(qint32 session) = 0;
    virtual qint16 TMNext(qint32 session, QByteArray& state) = 0;
    virtual qint16 TMRom(qint32 session, QByteArray& state, TRom& rom) = 0;
};

// Opens a 1-Wire library; nothing means the reader is not available.
using TOneWireOpener = std::function<std::unique_ptr<T_OneWire>()>;

// The library in fileName with all five entry points bound by name; nothing when it cannot
// be loaded (missing, not a regular file, another bitness) or lacks one of them. The name
// is taken as it is: no search along the library paths.
std::unique_ptr<T_OneWire> Open_OneWire_Library(const QString& fileName);
// The vendor's "IBFS32.dll" on Windows, from the program's folder or the system folders
// only; elsewhere there is none.
std::unique_ptr<T_OneWire> Open_Vendor_Library();

// The binding to the reader: the library, the port it is polled on, and the state the
// library keeps between polls.
class iBTMEXPW final {
public:
    explicit iBTMEXPW(TOneWireOpener opener = Open_Vendor_Library);

    // Binds the reader to a port, loading the library when it is not loaded yet. Again with
    // the same port it keeps the binding; with another it moves the binding there. True
    // when the reader is available.
    bool Load_Library(qint32 port);
    void Free_Library();

    bool Loaded() const { return m_library != nullptr; }
    T_OneWire* Library() const { return m_library.get(); }
    qint16 PortNum() const { return m_portNum; }
    qint16 PortType() const { return m_portType; }

    // The reader answered its setup on this port.
    bool Setup_Done = false;
    // The library's search state, kept between polls.
    QByteArray State;

private:
    TOneWireOpener m_opener;
    std::unique_ptr<T_OneWire> m_library;
    qint16 m_portNum = 0;
    qint16 m_portType = 0;
};
