# The built-in material database: the data files under data/<Family>/ are
# compiled by voru_datagen into one embedded table per data-definition class
# (gen/data/<Family>/<Class>.bin, pulled in by its .cpp, which holds nothing
# else and so compiles without any header) and a registry of all classes
# (gen/data/DataClassesTable.cpp, the one C++ source that writes their
# records), which go into voru_data.

# The part of the data runtime that reads a table, evaluates its texts and
# writes its records: the data compiler evaluates the texts once at build
# time (tools/datagen/DataTextFolder), for the weights of the element records
# it writes, so it links this part of voru_data, not voru_data itself, whose
# tables it makes.
set(VORU_DATA_EVAL_SOURCES
    data/CompiledRecords.cpp
    data/DataBlobReader.cpp
    data/DataCatalogueNames.cpp
    data/DataExpressionEvaluator.cpp
    data/DataNameResolver.cpp
    data/DataRecordFields.cpp
    data/DataSetStatement.cpp
    data/DataSetWriter.cpp
    data/DeferredSetSources.cpp
    data/ElementWeights.cpp
    data/FunctionsForDataInput.cpp
    data/TableTextSlots.cpp)
get_target_property(voru_data_sources voru_data SOURCES)
foreach(f ${VORU_DATA_EVAL_SOURCES})
  list(REMOVE_ITEM voru_data_sources ${CMAKE_SOURCE_DIR}/${f})
endforeach()
set_property(TARGET voru_data PROPERTY SOURCES ${voru_data_sources})
add_library(voru_data_eval STATIC ${VORU_DATA_EVAL_SOURCES})
target_link_libraries(voru_data_eval PUBLIC voru_model)
target_link_libraries(voru_data PUBLIC voru_data_eval)

add_library(voru_datagen_lib STATIC
    tools/datagen/CatalogueLiteralCheck.cpp
    tools/datagen/DataLexer.cpp
    tools/datagen/DataNameTable.cpp
    tools/datagen/DataFileParser.cpp
    tools/datagen/DataStatementParser.cpp
    tools/datagen/DataBlobEncoder.cpp
    tools/datagen/DataGenOutput.cpp
    tools/datagen/DataTextFolder.cpp
    tools/datagen/DataSourceTree.cpp
    tools/datagen/DataRecordIndexWriter.cpp)
target_include_directories(voru_datagen_lib PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools/datagen)
# The data compiler reads equation texts with the program's own grammar.
target_link_libraries(voru_datagen_lib PUBLIC voru_base voru_data_eval)
add_executable(voru_datagen tools/datagen/main.cpp)
target_link_libraries(voru_datagen PRIVATE voru_datagen_lib)
# A build given VORU_DATA_TOOLS runs that folder's data compiler instead of
# its own.
if(VORU_DATA_TOOLS)
  set(VORU_DATAGEN ${VORU_DATA_TOOLS}/voru_datagen)
else()
  set(VORU_DATAGEN voru_datagen)
endif()

# Developer's tool for fitting equation texts (not part of the program).
add_executable(voru_curvefit tools/curvefit/main.cpp tools/curvefit/EquationText.cpp
               tools/curvefit/PiecewiseFit.cpp)
target_link_libraries(voru_curvefit PRIVATE voru_base)

file(GLOB_RECURSE VORU_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.vdat)
file(GLOB_RECURSE VORU_BLOCK_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.vblk)
set(VORU_DATA_GEN ${CMAKE_BINARY_DIR}/gen/data)
set(VORU_DATA_OUTPUTS ${VORU_DATA_GEN}/DataClassesTable.cpp)
set(VORU_DATA_SOURCES ${VORU_DATA_GEN}/DataClassesTable.cpp)
# The compiled record index (data/RecordIndexFormat.h), embedded like a table.
list(APPEND VORU_DATA_OUTPUTS ${VORU_DATA_GEN}/DataRecordIndex.cpp ${VORU_DATA_GEN}/DataRecordIndex.bin)
list(APPEND VORU_DATA_SOURCES ${VORU_DATA_GEN}/DataRecordIndex.cpp)
set_source_files_properties(${VORU_DATA_GEN}/DataRecordIndex.cpp PROPERTIES OBJECT_DEPENDS
                            ${VORU_DATA_GEN}/DataRecordIndex.bin)
foreach(f ${VORU_DATA_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data ${f})
  get_filename_component(family ${rel} DIRECTORY)
  get_filename_component(cls ${rel} NAME_WE)
  set(base ${VORU_DATA_GEN}/${family}/${cls})
  list(APPEND VORU_DATA_OUTPUTS ${base}.cpp ${base}.bin)
  list(APPEND VORU_DATA_SOURCES ${base}.cpp)
  set_source_files_properties(${base}.cpp PROPERTIES OBJECT_DEPENDS ${base}.bin)
endforeach()

# The list of data files, rewritten only when it changes: a data file that
# is removed (which changes no remaining file) still compiles the tables
# again, so the registry no longer names its class.
string(REPLACE ";" "\n" VORU_DATA_FILE_LIST "${VORU_DATA_FILES};${VORU_BLOCK_FILES}")
file(WRITE ${VORU_DATA_GEN}/data-files.txt.new "${VORU_DATA_FILE_LIST}\n")
configure_file(${VORU_DATA_GEN}/data-files.txt.new ${VORU_DATA_GEN}/data-files.txt COPYONLY)

# The sources name their tables relative to the build folder, where the
# compiler of voru_data (a target of the top folder) runs: the same class
# then compiles from the same source in every build folder.
set(VORU_DATAGEN_ARGS --source ${CMAKE_SOURCE_DIR}/data --out ${VORU_DATA_GEN}
    --stamp ${VORU_DATA_GEN}/stamp --bin-base ${CMAKE_BINARY_DIR})
set(VORU_DATAGEN_DEPENDS ${VORU_DATAGEN} ${VORU_DATA_FILES} ${VORU_BLOCK_FILES}
    ${CMAKE_SOURCE_DIR}/data/DataRecordFields.def ${CMAKE_SOURCE_DIR}/data/DataNames.def
    ${VORU_DATA_GEN}/data-files.txt)
if(VORU_CATALOGUE_NAMES)
  list(APPEND VORU_DATAGEN_ARGS --names ${VORU_CATALOGUE_NAMES})
  list(APPEND VORU_DATAGEN_DEPENDS ${VORU_CATALOGUE_NAMES})
else()
  list(APPEND VORU_DATAGEN_ARGS --lenient)
endif()

# The tables are byproducts, not outputs: the compiler rewrites only the
# tables whose content changed, and as outputs the Makefile build would
# touch every one of them after each run and recompile the whole database
# for a change to one data file.
add_custom_command(
    OUTPUT ${VORU_DATA_GEN}/stamp
    BYPRODUCTS ${VORU_DATA_OUTPUTS}
    COMMAND ${VORU_DATAGEN} ${VORU_DATAGEN_ARGS}
    DEPENDS ${VORU_DATAGEN_DEPENDS}
    COMMENT "Compiling the material data files"
    VERBATIM)
target_sources(voru_data PRIVATE ${VORU_DATA_SOURCES} ${VORU_DATA_GEN}/stamp)

# Prints the compiled records in their canonical text form (for reviewers).
add_executable(voru_datadump tools/datadump/main.cpp)
target_link_libraries(voru_datadump PRIVATE voru_data)

# The fuzz build compiles the class tables (each an embedded file, no code)
# a couple of hundred to a unit: clang's start for each of 2,599 units, not
# the tables, took 80 s of CPU.  The library's other sources stay out of
# those units.
if(VORU_FUZZ)
  set_target_properties(voru_data PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 200)
  get_target_property(voru_data_sources voru_data SOURCES)
  set(voru_table_sources ${VORU_DATA_SOURCES})
  list(REMOVE_ITEM voru_table_sources ${VORU_DATA_GEN}/DataClassesTable.cpp ${VORU_DATA_GEN}/DataRecordIndex.cpp)
  list(REMOVE_ITEM voru_data_sources ${voru_table_sources})
  set_source_files_properties(${voru_data_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()
