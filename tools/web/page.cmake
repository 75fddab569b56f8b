# The page's program: brindle.js and brindle.wasm, with the assets packed beside them in
# brindle.data; tools/web.sh puts them beside the page's own files (tools/web/page/).
add_executable(brindle src/app/web/web_main.cpp)
target_link_libraries(brindle PRIVATE brindle_game brindle_engine ${FFMPEG_WEB_LIBRARIES})
# Every option is spelled out: Emscripten's ports, which fetch code from the internet, stay off.
target_link_options(brindle PRIVATE -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=1MB -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']" "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  # SDL's sound resumes the browser's audio on the first touch with the helpers named here.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library_functions.json"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets")
# A page sees no system fonts: the two the game draws with go into the assets' own font folder.
foreach(font truetype/liberation/LiberationSans-Regular.ttf truetype/cabinsketch/CabinSketch-Bold.ttf)
  if(NOT EXISTS /usr/share/fonts/${font})
    message(FATAL_ERROR "/usr/share/fonts/${font} is missing (tools/setup.sh installs it)")
  endif()
  get_filename_component(font_name ${font} NAME)
  target_link_options(brindle PRIVATE "--preload-file=/usr/share/fonts/${font}@/assets/fonts/${font_name}")
endforeach()
# libc++ 13 has only the experimental coroutine header, which clang 14 warns about using.
target_compile_options(brindle_engine PUBLIC -fexceptions -Wno-deprecated-experimental-coroutine)
set_target_properties(brindle PROPERTIES SUFFIX ".js")

# The same game as a Node.js program with the desktop's command line, the host's files under
# /host: its headless replays show what the browser's C library changes in the physics.
add_executable(brindle_node src/main.cpp)
target_link_libraries(brindle_node PRIVATE brindle_game brindle_engine ${FFMPEG_WEB_LIBRARIES})
target_link_options(brindle_node PRIVATE -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=1MB -sENVIRONMENT=node -sEXIT_RUNTIME=1 -lnodefs.js "--pre-js=${CMAKE_SOURCE_DIR}/tools/web/node_pre.js"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library_functions.json"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets")
set_target_properties(brindle_node PROPERTIES SUFFIX ".js")
