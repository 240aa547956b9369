// A stand-in for the reader's 1-Wire library: one touch-memory key lies on the reader.
// Loaded by file name, it runs the real loading path where the vendor's library cannot.
#include "onewire_abi.h"

#include <cstring>

#if defined(_WIN32)
#define ONEWIRE_EXPORT extern "C" __declspec(dllexport)
#else
#define ONEWIRE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

std::int16_t Last_Port = -1;
#ifndef ONEWIRE_TEST_WITHOUT_ROM
const std::int16_t Key_Rom[8] = {0x01, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x5D};
#endif

} // namespace

ONEWIRE_EXPORT std::int32_t VELMORA_ONEWIRE_CALL TMExtendedStartSession(std::int16_t portNum,
                                                                        std::int16_t portType,
                                                                        void*) {
    Last_Port = portNum;
    return portType == OneWireAbi::Serial_Port_Type ? 7 : 0;
}

ONEWIRE_EXPORT std::int16_t VELMORA_ONEWIRE_CALL TMEndSession(std::int32_t) {
    return 1;
}

ONEWIRE_EXPORT std::int16_t VELMORA_ONEWIRE_CALL TMSetup(std::int32_t session) {
    return session == 7 ? 1 : 0;
}

// A search over one device: found, then the end of the search, then found again. The state
// lives in the caller's buffer, as it does in the real library.
ONEWIRE_EXPORT std::int16_t VELMORA_ONEWIRE_CALL TMNext(std::int32_t, void* state) {
    auto* searched = static_cast<unsigned char*>(state);
    searched[0] = searched[0] == 0 ? 1 : 0;
    return searched[0];
}

#ifndef ONEWIRE_TEST_WITHOUT_ROM
ONEWIRE_EXPORT std::int16_t VELMORA_ONEWIRE_CALL TMRom(std::int32_t, void*, std::int16_t* rom) {
    std::memcpy(rom, Key_Rom, sizeof Key_Rom);
    return 1;
}
#endif

// For the test: the port the last session was opened on.
ONEWIRE_EXPORT std::int16_t VELMORA_ONEWIRE_CALL OneWireTest_LastPort() {
    return Last_Port;
}
