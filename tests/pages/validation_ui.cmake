# The validation's error window and the jump to the faulty field, over fake pages.
velmora_add_test(tst_validation_ui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_validation_ui.cpp ${CMAKE_CURRENT_LIST_DIR}/checkscript.h
    LIBS velmora_pages)
