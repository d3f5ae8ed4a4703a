# The hardening flags of the Debian build: taken from dpkg-buildflags (with
# every hardening feature on, so also -z now) and added to every target, as a
# Debian package build would add them. The build type keeps its own -O and -g,
# and file names stay as they are (no -ffile-prefix-map). Builds with the
# sanitizers or libFuzzer go without: _FORTIFY_SOURCE gets in their way.
option(POTORAN_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
# Whether the flags were added, for the test that looks at the program.
set(POTORAN_HARDENED OFF)

if(POTORAN_HARDENING AND NOT POTORAN_SANITIZE AND NOT POTORAN_FUZZ)
  find_program(POTORAN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(POTORAN_DPKG_BUILDFLAGS)
    set(hardening_compile)
    set(hardening_link)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${POTORAN_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
      if(failed)
        continue()
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
      if(kind STREQUAL "LDFLAGS")
        list(APPEND hardening_link ${flags})
      else()
        foreach(flag IN LISTS flags)
          # _FORTIFY_SOURCE needs the optimiser (glibc warns without it, and
          # the test build stops at warnings): not in a Debug build.
          if(flag MATCHES "^-D_FORTIFY_SOURCE")
            set(flag "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>")
          endif()
          list(APPEND hardening_compile ${flag})
        endforeach()
      endif()
    endforeach()
    add_compile_options(${hardening_compile})
    add_link_options(${hardening_link})
    set(POTORAN_HARDENED ON)
    message(STATUS "Hardening flags: ${hardening_compile} ${hardening_link}")
  else()
    message(STATUS "Hardening flags: dpkg-buildflags not found, none added")
  endif()
endif()
