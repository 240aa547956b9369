# The loops page: its table's rows and savers over fixture documents, and the page offscreen.
velmora_add_test(tst_shleifs_rows SOURCES tst_shleifs_rows.cpp LIBS velmora_pages)
velmora_add_test(tst_page_shleifs SOURCES tst_page_shleifs.cpp LIBS velmora_pages)
