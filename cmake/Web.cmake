# The browser build: compiled with emcc (the web preset's toolchain), its libraries from the prefix that
# scripts/web builds (CMAKE_PREFIX_PATH), the game as quillon.html + .js + .wasm + .data.
set(QUILLON_SYSTEM_LIBS "")
# The game catches exceptions (bad input, a routine that throws); emcc leaves them off unless asked.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# SDL_image reads PNG with its built-in decoder here, yet its config still asks for libpng.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

# The libraries are static and built without threads; the SDL libraries' configs name their static targets.
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(quillon_${lib} INTERFACE)
    target_link_libraries(quillon_${lib} INTERFACE ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS quillon_${lib})
  endif()
endforeach()

set(QUILLON_WEB_SHELL ${CMAKE_SOURCE_DIR}/web/shell.html)
set(QUILLON_WEB_PRE_JS ${CMAKE_SOURCE_DIR}/web/pre.js)

function(quillon_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${QUILLON_WEB_SHELL}"
    "SHELL:--pre-js ${QUILLON_WEB_PRE_JS}"
    # The resources, as the native build lays them out next to its binary.
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
    # The fonts settings.json names, at the same paths (fonts-dejavu-core on the building machine).
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=67108864"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s MINIFY_HTML=0"
    "SHELL:-s ENVIRONMENT=web,node"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','callMain']"
    "SHELL:-s FULL_ES2=1"
    -lidbfs.js
    -lnodefs.js
    -lGL)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUILLON_WEB_SHELL} ${QUILLON_WEB_PRE_JS})
  add_dependencies(${target} quillon_assets)
endfunction()
