find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

foreach(library IN ITEMS sdl2 SDL2_image SDL2_mixer alsa glesv2 egl freetype2 libcurl minizip zlib libplist-2.0 libcrypto)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET GLOBAL ${library})
    # C++ has these already, and a target that defines them anew cannot use the shared precompiled header.
    get_target_property(options PkgConfig::${library} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(FILTER options EXCLUDE REGEX "^-D(_DEFAULT_SOURCE|_XOPEN_SOURCE|_REENTRANT)")
        set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endforeach()
