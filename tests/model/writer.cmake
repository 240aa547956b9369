velmora_add_test(tst_texthelpers SOURCES tst_texthelpers.cpp LIBS velmora_model)
velmora_add_test(tst_writer SOURCES tst_writer.cpp LIBS velmora_model)
velmora_add_test(tst_configtext SOURCES tst_configtext.cpp LIBS velmora_model)
