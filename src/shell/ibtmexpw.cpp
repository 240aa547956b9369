#include "ibtmexpw.h"

#include "onewire_abi.h"
#include "platformfiles.h"
#include "textfile.h"

#include <QFileInfo>
#include <QLibrary>

#include <limits>

namespace {

// The five entry points of a loaded library; the library stays loaded while this lives.
class T_OneWire_Library final : public T_OneWire {
public:
    explicit T_OneWire_Library(const QString& fileName) : m_library(fileName) {}
    ~T_OneWire_Library() override { m_library.unload(); }
    T_OneWire_Library(const T_OneWire_Library&) = delete;
    T_OneWire_Library& operator=(const T_OneWire_Library&) = delete;

    bool Bind() {
        if (!m_library.load()) return false;
        Resolve(m_start, "TMExtendedStartSession");
        Resolve(m_end, "TMEndSession");
        Resolve(m_next, "TMNext");
        Resolve(m_rom, "TMRom");
        Resolve(m_setup, "TMSetup");
        return m_start && m_end && m_next && m_rom && m_setup;
    }

    qint32 TMExtendedStartSession(qint16 portNum, qint16 portType) override {
        return m_start(portNum, portType, nullptr);
    }
    void TMEndSession(qint32 session) override { m_end(session); }
    qint16 TMSetup(qint32 session) override { return m_setup(session); }
    qint16 TMNext(qint32 session, QByteArray& state) override {
        return m_next(session, state.data());
    }
    qint16 TMRom(qint32 session, QByteArray& state, TRom& rom) override {
        return m_rom(session, state.data(), rom.data());
    }

private:
    template <typename F> void Resolve(F& function, const char* name) {
        function = reinterpret_cast<F>(m_library.resolve(name));
    }

    QLibrary m_library;
    OneWireAbi::TMExtendedStartSession m_start = nullptr;
    OneWireAbi::TMEndSession m_end = nullptr;
    OneWireAbi::TMNext m_next = nullptr;
    OneWireAbi::TMRom m_rom = nullptr;
    OneWireAbi::TMSetup m_setup = nullptr;
};

qint16 Port_Number(qint32 port) {
    return static_cast<qint16>(qBound<qint32>(0, port, std::numeric_limits<qint16>::max()));
}

} // namespace

// Loading a FIFO would wait for a writer for ever, and a device or a folder is no library.
std::unique_ptr<T_OneWire> Open_OneWire_Library(const QString& fileName) {
    if (!u_DevCommand_Base::Is_Regular_File(fileName)) return nullptr;
    // Absolute, so the loader takes this very file rather than looking along its paths.
    auto library = std::make_unique<T_OneWire_Library>(QFileInfo(fileName).absoluteFilePath());
    if (!library->Bind()) return nullptr;
    return library;
}

// Never by its bare name: a copy planted in the working folder, where configurations and
// logs are read, would run in the program.
std::unique_ptr<T_OneWire> Open_Vendor_Library() {
#ifdef Q_OS_WIN
    const PlatformFiles::TSystem_Library vendor(QStringLiteral("IBFS32.dll"));
    if (vendor.Path().isEmpty()) return nullptr;
    return Open_OneWire_Library(vendor.Path());
#else
    return nullptr;
#endif
}

iBTMEXPW::iBTMEXPW(TOneWireOpener opener) : m_opener(std::move(opener)) {}

bool iBTMEXPW::Load_Library(qint32 port) {
    const qint16 portNum = Port_Number(port);
    // Another port needs the reader set up again; the library itself stays as it is.
    if (portNum != m_portNum) Setup_Done = false;
    m_portNum = portNum;
    m_portType = OneWireAbi::Serial_Port_Type;
    if (m_library) return true;
    if (m_opener) m_library = m_opener();
    if (!m_library) return false;
    Setup_Done = false;
    State = QByteArray(OneWireAbi::State_Size, '\0');
    return true;
}

void iBTMEXPW::Free_Library() {
    m_library.reset();
    Setup_Done = false;
    State.clear();
}
