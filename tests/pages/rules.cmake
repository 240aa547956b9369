# Validation rules and their driver: widget-free, over fixture documents.
foreach(name tst_check_rules tst_check_driver tst_check_keys)
    velmora_add_test(${name}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/checkscript.h
        LIBS velmora_rules)
endforeach()
