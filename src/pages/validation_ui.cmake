#The validation's error window, redraw after a default and jump to the faulty field.
target_sources(velmora_pages PRIVATE ${CMAKE_CURRENT_LIST_DIR} /
               validation_ui.h ${CMAKE_CURRENT_LIST_DIR} / validation_ui.cpp)
    target_link_libraries(velmora_pages PUBLIC velmora_rules)
