# The note and reference catalogue is kept as data (notes/catalog/*.txt) and
# turned into C++ holder classes at build time by tools/catgen.  Generated
# files go to ${CMAKE_BINARY_DIR}/gen/notes, which is on voru_notes' include
# path, so "notes/References.h" finds the generated header.
add_executable(catgen ${CMAKE_SOURCE_DIR}/tools/catgen/catgen.cpp)
# A build given VORU_DATA_TOOLS runs that folder's catgen instead of its own.
if(VORU_DATA_TOOLS)
  set(VORU_CATGEN ${VORU_DATA_TOOLS}/catgen)
else()
  set(VORU_CATGEN catgen)
endif()

set(VORU_GEN_DIR ${CMAKE_BINARY_DIR}/gen)
file(GLOB VORU_CATALOGUE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/notes/catalog/*.txt)
list(FILTER VORU_CATALOGUE_DATA EXCLUDE REGEX "/harvested[^/]*\\.txt$")
list(SORT VORU_CATALOGUE_DATA)

# A class with a hand-written header gets only its constants generated.
set(VORU_CATALOGUE_OUTPUTS
    ${VORU_GEN_DIR}/notes/CatalogueRegistryTable.cpp
    ${VORU_GEN_DIR}/notes/catalogue_names.txt)
foreach(data ${VORU_CATALOGUE_DATA})
  get_filename_component(cls ${data} NAME_WE)
  # Hand-written parts live in notes/, or higher up where they call labels.
  if(EXISTS ${CMAKE_SOURCE_DIR}/notes/${cls}.h OR EXISTS ${CMAKE_SOURCE_DIR}/data/${cls}.h)
    list(APPEND VORU_CATALOGUE_OUTPUTS ${VORU_GEN_DIR}/notes/${cls}Constants.h)
  else()
    list(APPEND VORU_CATALOGUE_OUTPUTS ${VORU_GEN_DIR}/notes/${cls}.h)
  endif()
endforeach()

add_custom_command(
  OUTPUT ${VORU_CATALOGUE_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VORU_GEN_DIR}/notes
  COMMAND ${VORU_CATGEN} ${VORU_GEN_DIR} ${CMAKE_SOURCE_DIR}/notes:${CMAKE_SOURCE_DIR}/data ${VORU_CATALOGUE_DATA}
  DEPENDS ${VORU_CATGEN} ${VORU_CATALOGUE_DATA}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Generating the note and reference catalogue"
  VERBATIM)
add_custom_target(voru_catalogue DEPENDS ${VORU_CATALOGUE_OUTPUTS})

target_sources(voru_notes PRIVATE ${VORU_GEN_DIR}/notes/CatalogueRegistryTable.cpp)
target_include_directories(voru_notes PUBLIC ${VORU_GEN_DIR})
add_dependencies(voru_notes voru_catalogue)
