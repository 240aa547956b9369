# Validation rules: functions over the document that report failures as data. Qt Core and
# the model only; the error window and the jump to a field live in velmora_pages.
add_library(velmora_rules STATIC
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_failure.h
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_failure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_pages.h
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_mode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_loops.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_rele.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_keys.h
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_phones.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_common.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_rows.h
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_driver.h
    ${CMAKE_CURRENT_LIST_DIR}/rules/check_driver.cpp
)
target_include_directories(velmora_rules PUBLIC ${CMAKE_CURRENT_LIST_DIR}/rules)
target_link_libraries(velmora_rules PUBLIC velmora_model Qt6::Core)
