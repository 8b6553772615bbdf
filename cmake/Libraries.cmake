find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

foreach(library IN ITEMS sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 libcurl minizip zlib libplist-2.0 libcrypto)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET GLOBAL ${library})
endforeach()
