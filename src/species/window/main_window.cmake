# The main window of the speciation program, its result and additional-data
# windows (library species_window) and the program itself.
veltrane_library(species_window QT
  SOURCES
    species_main.cpp
    species_main_texts.h
    species_input_tables.cpp
    species_setup_panels.cpp
    species_files.cpp
    other_data.cpp
    result_text_window.cpp
    program_starter.cpp
    start_picture.cpp
  LIBS
    species_graphs
    species_model
    veltrane_common_window
)

veltrane_program(species FOLDER Species
  SOURCES
    main.cpp
  LIBS
    species_window
)
