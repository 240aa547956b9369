# Table control, pop-up pick lists and check lists, masked edit fields.
target_sources(velmora_controls PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/editsg.h
    ${CMAKE_CURRENT_LIST_DIR}/editsg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editlb.h
    ${CMAKE_CURRENT_LIST_DIR}/editlb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editclb.h
    ${CMAKE_CURRENT_LIST_DIR}/editclb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/itemhint.h
    ${CMAKE_CURRENT_LIST_DIR}/itemhint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/maskededits.h
    ${CMAKE_CURRENT_LIST_DIR}/maskededits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parselist.h
    ${CMAKE_CURRENT_LIST_DIR}/parselist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popuplist.h
    ${CMAKE_CURRENT_LIST_DIR}/popuplist.cpp
)
