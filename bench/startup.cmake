# Start-up to a shown main window, offscreen (included by bench/CMakeLists.txt).
add_executable(velmora_bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(velmora_bench_startup PRIVATE velmora_common velmora_shell
                      benchmark::benchmark)
