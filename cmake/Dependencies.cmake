# Every dependency comes from a Debian package installed by scripts/setup.

# Irrlicht ships no pkg-config file.
find_path(IRRLICHT_INCLUDE_DIR irrlicht.h PATH_SUFFIXES irrlicht REQUIRED)
find_library(IRRLICHT_LIBRARY Irrlicht REQUIRED)
add_library(Irrlicht::Irrlicht INTERFACE IMPORTED)
# System include keeps the engine's own warnings out of ours; the compat
# header is forced in first so <irrlicht.h> compiles as C++20.
target_include_directories(Irrlicht::Irrlicht SYSTEM INTERFACE ${IRRLICHT_INCLUDE_DIR})
# irrXML.h spells its constructors xmlChar<T>(...), which C++20 rejects.  A
# corrected copy is generated here and force-included: it defines the
# header's include guard, so the engine's own copy is then skipped.
file(READ ${IRRLICHT_INCLUDE_DIR}/irrXML.h IRR_XML_TEXT)
string(REPLACE "xmlChar<T>(" "xmlChar(" IRR_XML_TEXT "${IRR_XML_TEXT}")
set(IRR_COMPAT_HEADER ${CMAKE_BINARY_DIR}/irrlicht_compat/irrXML_cxx20.h)
file(WRITE ${IRR_COMPAT_HEADER}.tmp "${IRR_XML_TEXT}")
file(COPY_FILE ${IRR_COMPAT_HEADER}.tmp ${IRR_COMPAT_HEADER} ONLY_IF_DIFFERENT)
target_compile_options(Irrlicht::Irrlicht INTERFACE "SHELL:-include ${IRR_COMPAT_HEADER}")
target_link_libraries(Irrlicht::Irrlicht INTERFACE ${IRRLICHT_LIBRARY})

# A menu at rest waits on the window's X connection.
find_package(X11 REQUIRED)
# A match drawn at a share of the window is scaled up by the GL itself.
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer sdl2)
add_library(SDL2Mixer::SDL2Mixer ALIAS PkgConfig::SDL2MIXER)
# Network matches travel over ENet.
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
add_library(ENet::ENet ALIAS PkgConfig::ENET)

find_package(Freetype REQUIRED)
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
add_library(Stb::Stb INTERFACE IMPORTED)
target_include_directories(Stb::Stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

find_file(GRALLOW_FONT_FILE DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)

find_package(GTest REQUIRED)
find_package(benchmark QUIET)

find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)
add_library(Lame::Lame INTERFACE IMPORTED)
target_include_directories(Lame::Lame SYSTEM INTERFACE ${LAME_INCLUDE_DIR})
target_link_libraries(Lame::Lame INTERFACE ${LAME_LIBRARY})
