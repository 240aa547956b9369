# The loops page and what its table shows and writes.
target_sources(velmora_pages PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/shleifs_rows.h
    ${CMAKE_CURRENT_LIST_DIR}/shleifs_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_shleifs.h
    ${CMAKE_CURRENT_LIST_DIR}/page_shleifs.cpp
)
