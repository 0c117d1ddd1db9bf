# Copies the resources directory next to the binaries (build/<preset>/assets). The record sources
# (assets/records/*.xml) are turned into shipped copies by cmake/Tools.cmake, not copied.
file(GLOB_RECURSE QUILLON_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER QUILLON_ASSET_FILES EXCLUDE REGEX "/assets/records/")
set(QUILLON_ASSET_OUTPUTS "")
foreach(src ${QUILLON_ASSET_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  set(dst ${CMAKE_BINARY_DIR}/assets/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst} DEPENDS ${src})
  list(APPEND QUILLON_ASSET_OUTPUTS ${dst})
endforeach()
add_custom_target(quillon_assets ALL DEPENDS ${QUILLON_ASSET_OUTPUTS})
add_dependencies(quillon quillon_assets)
