# The console program: its console layer, its icon, documents and
# installation, and its packages. Included unless QS_PROGRAM is off.
if(WIN32)
  set(QS_CONSOLE src/console_windows.cpp)
else()
  set(QS_CONSOLE src/console_posix.cpp)
endif()

add_executable(quadratic_solver src/quadratic_solver.cpp src/standard_output.cpp ${QS_CONSOLE})
target_link_libraries(quadratic_solver PRIVATE qs_core qs_warnings qs_hardening)
# The program runs for a millisecond or two, so loading shared libraries is
# much of its time: the C++ runtime is linked in, and libraries it does not
# call are left out.
if(WIN32)
  target_link_options(quadratic_solver PRIVATE -static)
else()
  if(QS_STATIC)
    # Position independent where the C library can start such a program
    # (rcrt1.o); Debian's armhf and s390x C libraries cannot, and there the
    # program is loaded at a fixed address.
    include(CheckLinkerFlag)
    check_linker_flag(CXX -static-pie QS_HAS_STATIC_PIE)
    if(QS_HAS_STATIC_PIE)
      target_link_options(quadratic_solver PRIVATE -static-pie)
    else()
      target_link_options(quadratic_solver PRIVATE -static)
    endif()
  else()
    target_link_options(quadratic_solver PRIVATE -static-libstdc++ -static-libgcc LINKER:--as-needed)
  endif()
  target_link_options(quadratic_solver PRIVATE LINKER:-z,relro,-z,now)
endif()
# The facts of data/product, which the tools read too: each NAME=VALUE line
# as QS_NAME (upper case), a list where the value has blanks.
file(STRINGS data/product QS_PRODUCT_FACTS ENCODING UTF-8 REGEX "^[a-z0-9_]+=")
foreach(fact ${QS_PRODUCT_FACTS})
  string(REGEX MATCH "^([a-z0-9_]+)=(.*)$" fact "${fact}")
  string(TOUPPER "QS_${CMAKE_MATCH_1}" name)
  set(${name} "${CMAKE_MATCH_2}")
endforeach()
if(NOT QS_NAME_PL OR NOT QS_LINUX_ICON_SIZES OR NOT QS_WINDOWS_ICON_SIZES)
  message(FATAL_ERROR "data/product lacks a fact that the build needs")
endif()

# The program's icon, drawn once as SVG: the PNG sizes that Linux desktops
# still look up and the Windows icon's images are made from it.
find_program(QS_RSVG_CONVERT rsvg-convert REQUIRED)
set(QS_ICON_SVG ${CMAKE_SOURCE_DIR}/data/quadratic_solver.svg)
if(WIN32)
  string(REPLACE " " ";" QS_ICON_SIZES "${QS_WINDOWS_ICON_SIZES}")
else()
  string(REPLACE " " ";" QS_ICON_SIZES "${QS_LINUX_ICON_SIZES}")
endif()
set(QS_ICON_PNGS)
foreach(size ${QS_ICON_SIZES})
  add_custom_command(OUTPUT icons/${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory icons
    COMMAND ${QS_RSVG_CONVERT} -w ${size} -h ${size} -o icons/${size}.png ${QS_ICON_SVG}
    DEPENDS ${QS_ICON_SVG} VERBATIM)
  list(APPEND QS_ICON_PNGS ${CMAKE_BINARY_DIR}/icons/${size}.png)
endforeach()

if(WIN32)
  # The icon that Explorer, the taskbar and the shortcuts show: every size
  # as a bitmap but the largest, which Windows takes as PNG.
  find_program(QS_ICOTOOL icotool REQUIRED)
  set(QS_ICON_ICO ${CMAKE_BINARY_DIR}/generated/quadratic_solver.ico)
  list(FILTER QS_ICON_PNGS EXCLUDE REGEX "/256\\.png$")
  add_custom_command(OUTPUT ${QS_ICON_ICO}
    COMMAND ${QS_ICOTOOL} -c -o ${QS_ICON_ICO} ${QS_ICON_PNGS} -r ${CMAKE_BINARY_DIR}/icons/256.png
    DEPENDS ${QS_ICON_PNGS} ${CMAKE_BINARY_DIR}/icons/256.png VERBATIM)
  # What Explorer shows of the program, and the manifest, compiled by windres.
  enable_language(RC)
  file(STRINGS LICENSE QS_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
  set(QS_MANIFEST ${CMAKE_SOURCE_DIR}/src/quadratic_solver.manifest)
  configure_file(src/quadratic_solver.rc.in ${CMAKE_BINARY_DIR}/generated/quadratic_solver.rc @ONLY)
  target_sources(quadratic_solver PRIVATE ${CMAKE_BINARY_DIR}/generated/quadratic_solver.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/quadratic_solver.rc PROPERTIES
                              OBJECT_DEPENDS "${QS_MANIFEST};${QS_ICON_ICO}")
endif()

# Installation: the program and its documents, for the .deb on Linux and
# for a .zip of each Windows build.
# Folders made on the way get the usual permissions whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DOCDIR share/doc/quadratic-solver CACHE PATH "Documentation folder.")
include(GNUInstallDirs)
if(WIN32)
  set(QS_BIN_DIR .)  # a Windows zip holds the program at its top
else()
  set(QS_BIN_DIR ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS quadratic_solver RUNTIME DESTINATION ${QS_BIN_DIR})
if(NOT WIN32 AND CMAKE_OBJCOPY)
  # The compilers' version notes are of no use in an installed program.
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quadratic_solver\")")
endif()
if(WIN32)
  # Windows text form: CR LF line ends, and for the README, which has Polish
  # letters, a byte order mark so that Notepad reads them as UTF-8.
  string(ASCII 239 187 191 QS_BYTE_ORDER_MARK)
  foreach(pair "doc/README-windows.txt;README.txt;${QS_BYTE_ORDER_MARK}" "LICENSE;LICENSE.txt;")
    list(GET pair 0 source)
    list(GET pair 1 target)
    list(GET pair 2 start)
    file(READ ${source} QS_TEXT)
    string(CONFIGURE "${QS_TEXT}" QS_TEXT @ONLY)  # the version
    string(REPLACE "\n" "\r\n" QS_TEXT "${QS_TEXT}")
    file(WRITE ${CMAKE_BINARY_DIR}/${target} "${start}${QS_TEXT}")
    install(FILES ${CMAKE_BINARY_DIR}/${target} DESTINATION ${QS_BIN_DIR})
  endforeach()
else()
  # Manual pages and changelogs are installed compressed, as Debian has them;
  # the pages name the version, the build's own.
  foreach(page quadratic_solver.1 quadratic_solver.pl.1)
    configure_file(doc/${page} ${CMAKE_BINARY_DIR}/generated/${page} @ONLY)
  endforeach()
  # The changelog's latest entry is the version's: nothing else checks it.
  file(STRINGS doc/changelog QS_CHANGELOG_TOP LIMIT_COUNT 1)
  if(NOT QS_CHANGELOG_TOP MATCHES "^quadratic-solver \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "doc/changelog starts with '${QS_CHANGELOG_TOP}', not version ${PROJECT_VERSION}")
  endif()
  foreach(doc ${CMAKE_BINARY_DIR}/generated/quadratic_solver.1
              ${CMAKE_BINARY_DIR}/generated/quadratic_solver.pl.1 ${CMAKE_SOURCE_DIR}/doc/changelog)
    get_filename_component(name ${doc} NAME)
    add_custom_command(OUTPUT ${name}.gz
      COMMAND gzip -9n -c ${doc} > ${name}.gz
      DEPENDS ${doc} VERBATIM)
  endforeach()
  add_custom_target(compressed_docs ALL
    DEPENDS quadratic_solver.1.gz quadratic_solver.pl.1.gz changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/quadratic_solver.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The Polish page where man looks under a Polish locale, or with -L pl.
  install(FILES ${CMAKE_BINARY_DIR}/quadratic_solver.pl.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1 RENAME quadratic_solver.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The menu entry, and its icon where desktops look it up by size.
  add_custom_target(icons ALL DEPENDS ${QS_ICON_PNGS})
  configure_file(data/quadratic_solver.desktop.in ${CMAKE_BINARY_DIR}/generated/quadratic_solver.desktop
                 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/generated/quadratic_solver.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size ${QS_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quadratic_solver.png)
  endforeach()
  if(QS_STATIC)
    # Says why lintian finds a statically linked program, in the package;
    # lintian names a static PIE and a static program at a fixed address
    # differently.
    if(QS_HAS_STATIC_PIE)
      set(QS_LINTIAN_OVERRIDES doc/lintian-overrides)
    else()
      set(QS_LINTIAN_OVERRIDES doc/lintian-overrides-fixed-address)
    endif()
    install(FILES ${QS_LINTIAN_OVERRIDES} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME quadratic-solver)
  endif()
endif()

# The .deb, made by CPack; the Windows zips are made by tools/package from
# the install, with Info-ZIP, which leaves out the builder's user ids.
if(NOT WIN32)
  set(CPACK_PACKAGE_NAME quadratic-solver)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT
      "quadratic_solver maintainers <maintainers@users.noreply.c-seed-ecaa078f.example>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve one quadratic equation over the real numbers")
  set(CPACK_PACKAGE_DESCRIPTION
      "quadratic_solver asks, in Polish, for the coefficients of a quadratic\n"
      "equation, reads them from standard input and prints its real roots,\n"
      "correctly rounded, then waits for a key when run in a terminal.")
  string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
  set(CPACK_STRIP_FILES ON)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  if(QS_TRIPLE)
    # For a cross build CPack would name the build machine's processor.
    execute_process(COMMAND dpkg-architecture -t ${QS_TRIPLE} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  include(CPack)
endif()
