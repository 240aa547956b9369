#pragma once

#include <cstdint>

// The five entry points of the reader's 1-Wire access library, as the key poll calls them.
// 32-bit Windows libraries of this kind use the standard calling convention; everywhere
// else there is only one.
#if defined(_WIN32) && !defined(_WIN64)
#define VELMORA_ONEWIRE_CALL __stdcall
#else
#define VELMORA_ONEWIRE_CALL
#endif

namespace OneWireAbi {

// Opens a session on a port; a handle > 0 means the session is open.
using TMExtendedStartSession = std::int32_t(VELMORA_ONEWIRE_CALL*)(std::int16_t portNum,
                                                                   std::int16_t portType,
                                                                   void* options);
using TMEndSession = std::int16_t(VELMORA_ONEWIRE_CALL*)(std::int32_t session);
// 1 or 2: the reader is ready.
using TMSetup = std::int16_t(VELMORA_ONEWIRE_CALL*)(std::int32_t session);
// 1: a device was found; the search goes on from the state buffer at the next call.
using TMNext = std::int16_t(VELMORA_ONEWIRE_CALL*)(std::int32_t session, void* state);
// The ROM number of the device found: eight words, word 0 the family code.
using TMRom = std::int16_t(VELMORA_ONEWIRE_CALL*)(std::int32_t session, void* state,
                                                  std::int16_t* rom);

// The library keeps its search state here between calls; this is more than it needs.
inline constexpr int State_Size = 16384;
// The reader is always on a serial port.
inline constexpr std::int16_t Serial_Port_Type = 5;

} // namespace OneWireAbi
