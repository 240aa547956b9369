# Code tables: loop types, relay and output modes, key rights, SMS sets, event groups,
# expanders, call modes and modem protocols.
target_sources(velmora_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/colors.h
    ${CMAKE_CURRENT_LIST_DIR}/codetable.h
    ${CMAKE_CURRENT_LIST_DIR}/shleif.h
    ${CMAKE_CURRENT_LIST_DIR}/shleif.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rele.h
    ${CMAKE_CURRENT_LIST_DIR}/rele.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ok.h
    ${CMAKE_CURRENT_LIST_DIR}/ok.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keys.h
    ${CMAKE_CURRENT_LIST_DIR}/keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sms.h
    ${CMAKE_CURRENT_LIST_DIR}/sms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event.h
    ${CMAKE_CURRENT_LIST_DIR}/event.cpp
    ${CMAKE_CURRENT_LIST_DIR}/extender.h
    ${CMAKE_CURRENT_LIST_DIR}/extender.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gsm.h
    ${CMAKE_CURRENT_LIST_DIR}/gsm.cpp
)
