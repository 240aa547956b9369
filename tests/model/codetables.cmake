velmora_add_test(tst_codetables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_codetables.cpp LIBS velmora_model)
