# Tests of the table control, pop-up lists and check lists, masked edits.
velmora_add_test(tst_parselist SOURCES tst_parselist.cpp LIBS velmora_controls)
velmora_add_test(tst_maskededits SOURCES tst_maskededits.cpp LIBS velmora_controls)
velmora_add_test(tst_editsg SOURCES tst_editsg.cpp LIBS velmora_controls)
velmora_add_test(tst_editlists SOURCES tst_editlists.cpp LIBS velmora_controls)
