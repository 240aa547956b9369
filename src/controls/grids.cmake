# The tables of the table pages: row colours from the code tables, editor preparation per row.
target_sources(velmora_controls PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/codedsg.h
    ${CMAKE_CURRENT_LIST_DIR}/codedsg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/partssg.h
    ${CMAKE_CURRENT_LIST_DIR}/shleifsg.h
    ${CMAKE_CURRENT_LIST_DIR}/shleifsg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/relesg.h
    ${CMAKE_CURRENT_LIST_DIR}/relesg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keysg.h
    ${CMAKE_CURRENT_LIST_DIR}/keysg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/phonesg.h
    ${CMAKE_CURRENT_LIST_DIR}/phonesg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/extendersg.h
    ${CMAKE_CURRENT_LIST_DIR}/extendersg.cpp
)
