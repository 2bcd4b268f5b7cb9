# The program as a web page (the web preset): build/web/page holds index.html, the program's
# JavaScript and WebAssembly, and the data file with the assets and the font.
set(page_dir ${CMAKE_BINARY_DIR}/page)
add_executable(blockpaint browser_main.cpp)
# SDL's sound calls these from its own JavaScript: the resume of the sound context at the user's
# first gesture, and the call of its C callback. In a file, since the shell would eat the $.
set(sdl_js_functions ${CMAKE_CURRENT_BINARY_DIR}/sdl_js_functions.json)
file(WRITE ${sdl_js_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_libraries(blockpaint PRIVATE blockpaint_scenes blockpaint_window blockpaint_engine_web
  blockpaint_warnings)
set_target_properties(blockpaint PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page_dir} SUFFIX .js)
# WebGL 2 only (the renderer is GL ES 3.0); memory that grows with need; malloc and free for the
# page's JavaScript that hands files over; FS and ccall for the page's tests, which list the stored
# files and find widgets.
target_link_options(blockpaint PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_js_functions}
  --preload-file ${BLOCKPAINT_ASSET_DIR}@/assets)
add_dependencies(blockpaint blockpaint_assets)
# The assets are packed at the link, so a changed asset or a newly cut font links the page again.
file(GLOB_RECURSE page_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET blockpaint APPEND PROPERTY LINK_DEPENDS ${page_assets} ${BLOCKPAINT_PAGE_FONT})
# The web app's icons, drawn as the program's own by its icon script.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(page_icons ${page_dir}/blockpaint-192.png ${page_dir}/blockpaint-512.png
  ${page_dir}/blockpaint-maskable-512.png)
add_custom_command(OUTPUT ${page_icons}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make_app_icon.py 192 512 --out ${page_dir}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make_app_icon.py 512 --maskable --out ${page_dir}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make_app_icon.py ${CMAKE_SOURCE_DIR}/scripts/make_icons.py
    ${CMAKE_SOURCE_DIR}/scripts/png_writer.py
  COMMENT "Drawing the web app's icons")
# The page is ours (web/), beside the program; then the service worker, versioned by the files it
# keeps, and every file precompressed for the server (web/serve.mjs).
find_program(BLOCKPAINT_NODE NAMES node nodejs REQUIRED)
set(page_sources index.html manifest.webmanifest)
set(program_files blockpaint.js blockpaint.wasm blockpaint.data blockpaint-192.png blockpaint-512.png
  blockpaint-maskable-512.png)
list(TRANSFORM page_sources PREPEND ${CMAKE_SOURCE_DIR}/web/ OUTPUT_VARIABLE page_source_paths)
add_custom_command(OUTPUT ${page_dir}/service-worker.js
  COMMAND ${BLOCKPAINT_NODE} ${CMAKE_SOURCE_DIR}/web/finish_page.mjs ${CMAKE_SOURCE_DIR}/web ${page_dir}
    ${program_files} -- ${page_sources}
  DEPENDS blockpaint ${page_icons} ${page_source_paths} ${CMAKE_SOURCE_DIR}/web/service-worker.js
    ${CMAKE_SOURCE_DIR}/web/finish_page.mjs
  COMMENT "Finishing the page: service worker and precompressed files")
add_custom_target(blockpaint_page ALL DEPENDS ${page_dir}/service-worker.js)
# The scenario runner is the desktop's and the tests'; the browser build's C++ library lacks the
# from_chars of floats that it parses with.
set_target_properties(blockpaint_scenario PROPERTIES EXCLUDE_FROM_ALL ON)
