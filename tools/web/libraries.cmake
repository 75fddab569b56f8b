# The static libraries tools/web.sh builds for the browser, under the names the desktop's
# packages give them, so the rest of the build file is the same for both.
if(NOT BRINDLE_WEB_PREFIX)
  message(FATAL_ERROR "BRINDLE_WEB_PREFIX: the folder tools/web.sh installs the browser's libraries into")
endif()

function(brindle_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${BRINDLE_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${BRINDLE_WEB_PREFIX}/include;${ARGN}")
endfunction()

set(include "${BRINDLE_WEB_PREFIX}/include")
brindle_web_library(SDL2::SDL2 libSDL2.a "${include}/SDL2")
brindle_web_library(SDL2_image::SDL2_image libSDL2_image.a "${include}/SDL2")
brindle_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a "${include}/SDL2")
brindle_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a "${include}/SDL2")
brindle_web_library(box2d::box2d libbox2d.a)
brindle_web_library(brindle_freetype libfreetype.a)
set_property(TARGET SDL2_ttf::SDL2_ttf APPEND PROPERTY INTERFACE_LINK_LIBRARIES brindle_freetype)
foreach(part avformat avcodec swscale swresample avutil)
  brindle_web_library(brindle_${part} lib${part}.a)
  list(APPEND FFMPEG_WEB_LIBRARIES brindle_${part})
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include}")
# The video decoder's FFmpeg is linked in (a page opens no shared libraries).
set(FFMPEG_INCLUDE_DIRS "${include}")
set(FFMPEG_CFLAGS_OTHER "")
