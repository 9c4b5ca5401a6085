veltrane_test(species_main_window_tests GUI
  SOURCES
    main_window_test_main.cpp
    main_window_test.cpp
    main_window_files_test.cpp
    main_window_input_test.cpp
    main_window_desktop_test.cpp
    clipping_test.cpp
    graph_test_host.h
  LIBS
    species_window Qt6::Test
)
