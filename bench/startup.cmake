# The main window offscreen: start-up to a shown window, and a model switch (included by
# bench/CMakeLists.txt).
add_executable(velmora_bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(velmora_bench_startup PRIVATE velmora_common velmora_pages
                      benchmark::benchmark)
