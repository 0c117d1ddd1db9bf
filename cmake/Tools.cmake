# The record tool and the shipped record copies.
#
# quillon-records turns the readable sources assets/records/<Class>.xml into the encrypted shipped
# copies build/<preset>/assets/records/com.Tavro.Quillon.<Class>, checking every record on the
# way (a failed check fails the build). The key comes from assets/settings.json.
file(GLOB_RECURSE QUILLON_RECORD_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/records/*.cpp)
add_executable(quillon-records ${QUILLON_RECORD_TOOL_SOURCES})
target_link_libraries(quillon-records PRIVATE quillon_data)
# A cross build (the browser's) cannot run its own tool: it names a native one built from the same sources.
set(QUILLON_HOST_RECORD_TOOL "" CACHE FILEPATH "A native quillon-records for a cross build")
if(QUILLON_HOST_RECORD_TOOL)
  set(QUILLON_RECORD_TOOL ${QUILLON_HOST_RECORD_TOOL})
else()
  set(QUILLON_RECORD_TOOL $<TARGET_FILE:quillon-records>)
endif()

file(GLOB QUILLON_RECORD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/records/*.xml)
set(QUILLON_RECORD_OUTPUTS "")
foreach(src ${QUILLON_RECORD_SOURCES})
  get_filename_component(record_class ${src} NAME_WE)
  list(APPEND QUILLON_RECORD_OUTPUTS ${CMAKE_BINARY_DIR}/assets/records/com.Tavro.Quillon.${record_class})
endforeach()

if(QUILLON_RECORD_SOURCES)
add_custom_command(
  OUTPUT ${QUILLON_RECORD_OUTPUTS}
  COMMAND ${QUILLON_RECORD_TOOL} --assets ${CMAKE_SOURCE_DIR}/assets
          build-resources ${CMAKE_SOURCE_DIR}/assets/records ${CMAKE_BINARY_DIR}/assets/records
  DEPENDS quillon-records ${QUILLON_RECORD_SOURCES} ${CMAKE_SOURCE_DIR}/assets/settings.json
  COMMENT "Building the shipped record copies"
  VERBATIM)
add_custom_target(quillon_records_resources DEPENDS ${QUILLON_RECORD_OUTPUTS})
add_dependencies(quillon_assets quillon_records_resources)
endif()
