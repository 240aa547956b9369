# Tests of the per-table grids, each over a small fixture document.
foreach(unit shleifsg relesg keysg phonesg extendersg)
    velmora_add_test(tst_${unit} SOURCES tst_${unit}.cpp gridfixture.h LIBS velmora_controls)
endforeach()
