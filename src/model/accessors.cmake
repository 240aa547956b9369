# Typed document accessors, one file per family, and model detection.
target_sources(velmora_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_common.cpp
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_loops.cpp
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_relays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_phones.cpp
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_ip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/comdeviceconfig_extenders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/detect.h
    ${CMAKE_CURRENT_LIST_DIR}/detect.cpp
)
