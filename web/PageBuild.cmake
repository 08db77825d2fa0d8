# The page build (emscripten): the same libraries and game as the desktop, linked against the SDL2,
# SDL2_image, SDL2_ttf, FreeType, SDL2_mixer, libjpeg and SQLite that scripts/web-libs built from Debian's
# sources into POCKET_HOLDEM_WEB_LIBS, with the assets that a desktop build's asset_gen drew into
# POCKET_HOLDEM_HOST_ASSETS packed beside the program. scripts/web sets both.
set(POCKET_HOLDEM_WEB_LIBS "" CACHE PATH "The library prefix made by scripts/web-libs")
set(POCKET_HOLDEM_HOST_ASSETS "" CACHE PATH "The asset folder of a desktop build")
if(NOT IS_DIRECTORY "${POCKET_HOLDEM_WEB_LIBS}/lib" OR NOT IS_DIRECTORY "${POCKET_HOLDEM_HOST_ASSETS}")
  message(FATAL_ERROR "The page build needs POCKET_HOLDEM_WEB_LIBS and POCKET_HOLDEM_HOST_ASSETS: run scripts/web")
endif()

# Exceptions are caught in a few places (JSON that does not parse); without this emscripten would abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The targets keep the desktop's names, so every folder links the same way on both.
set(web_lib ${POCKET_HOLDEM_WEB_LIBS}/lib)
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# A plain -I, searched before emscripten's own SDL headers in its sysroot, which are the port's.
target_compile_options(PkgConfig::SDL INTERFACE -I${POCKET_HOLDEM_WEB_LIBS}/include/SDL2)
target_link_libraries(PkgConfig::SDL INTERFACE ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a
  ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a)
# SDL's browser code calls two of emscripten's JavaScript helpers that emscripten links only for its port;
# their names start with a dollar sign, which no build tool passes on intact, so they come from a file.
target_link_options(PkgConfig::SDL INTERFACE -lGL
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/sdl-js-helpers.json)
add_library(PkgConfig::SQLITE INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE INTERFACE ${POCKET_HOLDEM_WEB_LIBS}/include)
target_link_libraries(PkgConfig::SQLITE INTERFACE ${web_lib}/libsqlite3.a)
add_library(PkgConfig::JPEG INTERFACE IMPORTED)
target_include_directories(PkgConfig::JPEG INTERFACE ${POCKET_HOLDEM_WEB_LIBS}/include)
target_link_libraries(PkgConfig::JPEG INTERFACE ${web_lib}/libjpeg.a)
# The browser's fetch replaces curl and its worker thread.
add_library(PkgConfig::CURL INTERFACE IMPORTED)
target_link_options(PkgConfig::CURL INTERFACE -sFETCH=1)
add_library(Threads::Threads INTERFACE IMPORTED)
# Debian's header-only nlohmann/json, copied on its own: the rest of /usr/include is the desktop's.
file(COPY /usr/include/nlohmann DESTINATION ${PROJECT_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PROJECT_BINARY_DIR}/web-include)
set(POCKET_HOLDEM_SKIP_SOURCES "/platform/(WebWorker|WebTransfer)\\.cpp$")

# Inside the page the assets sit at the root of emscripten's file system.
set(POCKET_HOLDEM_ASSET_DIR /assets)
add_custom_target(assets)

function(pocket_holdem_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES SUFFIX .html OUTPUT_NAME pocket-holdem)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # The browser test asks the game where a node is (BrowserProbe) through ccall.
    -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_main,_pocket_holdem_node_position
    # The page is small and hand-written; minifying it would need htmlmin, which Debian ships apart.
    -sMINIFY_HTML=0
    --pre-js ${web}/pre.js --shell-file ${web}/shell.html
    "SHELL:--preload-file ${POCKET_HOLDEM_HOST_ASSETS}@/assets"
    # The home-screen icons are the manifest's, not the game's.
    "SHELL:--exclude-file ${POCKET_HOLDEM_HOST_ASSETS}/App")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/shell.html)
endfunction()
