# The page frame: row layout, group builders, value binding, focus handling; every page
# adds its own sources to this library.
add_library(velmora_pages STATIC
    binding.h
    binding.cpp
    focus.h
    focus.cpp
    install.h
    install.cpp
    page.h
    page.cpp
    placerow.h
    placerow.cpp
    updown.h
    updown.cpp
)
target_include_directories(velmora_pages PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(velmora_pages PUBLIC
    velmora_common velmora_shell velmora_controls velmora_model Qt6::Widgets)
