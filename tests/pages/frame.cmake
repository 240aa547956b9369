velmora_add_test(tst_placerow SOURCES tst_placerow.cpp LIBS velmora_pages)
velmora_add_test(tst_binding SOURCES tst_binding.cpp LIBS velmora_pages)
velmora_add_test(tst_focus SOURCES tst_focus.cpp LIBS velmora_pages)
velmora_add_test(tst_install SOURCES tst_install.cpp LIBS velmora_pages)
