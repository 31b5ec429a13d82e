# cogspire_sources(<variable> <folder>...) lists the source files under the folders.
function(cogspire_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# cogspire_floor(<name> FOLDERS <folder>... [SOURCES <file>...] [ON <floor>]) makes one floor of the architecture.
function(cogspire_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "ON" "FOLDERS;SOURCES")
  cogspire_sources(sources ${floor_FOLDERS})
  add_library(${name} STATIC ${sources} ${floor_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${floor_ON})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
endfunction()
