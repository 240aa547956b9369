velmora_add_test(tst_document SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_document.cpp LIBS velmora_model)
velmora_add_test(tst_accessors SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accessors.cpp LIBS velmora_model)
velmora_add_test(tst_detect SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_detect.cpp LIBS velmora_model)
