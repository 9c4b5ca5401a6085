# The graph windows of the speciation program, driven as a user drives them.
veltrane_test(species_graph_tests GUI
  SOURCES
    graph_test_main.cpp
    graph_test_host.h
    graph_windows_test.cpp
  LIBS
    species_graphs species_model veltrane_common_window Qt6::Test
)
