# Configuration text writer and the text helpers it shares with the pages.
target_sources(velmora_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/analyz_write.h
    ${CMAKE_CURRENT_LIST_DIR}/analyz_write.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analyz_text.cpp
)
