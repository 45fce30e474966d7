# Runs at install time (from cmake_install.cmake): writes the launcher, the menu entry and the
# manual page for the prefix being installed to and installs them, with the release history.
# The variables come from CMakeLists.txt.
function(tuvik_installed_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

tuvik_installed_path(gamesdir "${TUVIK_GAMESDIR}")
tuvik_installed_path(datadir "${TUVIK_DATADIR}")
tuvik_installed_path(docdir "${TUVIK_DOCDIR}")
tuvik_installed_path(launcherdir "${TUVIK_LAUNCHERDIR}")
tuvik_installed_path(applicationsdir "${TUVIK_APPLICATIONSDIR}")
tuvik_installed_path(man6dir "${TUVIK_MAN6DIR}")

set(TUVIK_PROGRAM "${gamesdir}/virtual-tuvik")
set(TUVIK_SOUND "${datadir}/sound1.mus")
set(TUVIK_LAUNCHER "${launcherdir}/virtual-tuvik-launcher")

# The paths go into the launcher as single-quoted shell words and into the menu entry as Exec
# and TryExec values, quoted and escaped as the desktop entry format asks.
foreach(path IN ITEMS "${TUVIK_PROGRAM}" "${TUVIK_SOUND}" "${TUVIK_LAUNCHER}")
  if(path MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A path with a line break or tab cannot be written into the menu entry: ${path}")
  endif()
endforeach()
string(REPLACE "'" "'\\''" TUVIK_PROGRAM_SH "${TUVIK_PROGRAM}")
string(REPLACE "'" "'\\''" TUVIK_SOUND_SH "${TUVIK_SOUND}")

string(REPLACE "\\" "\\\\" TUVIK_LAUNCHER_TRYEXEC "${TUVIK_LAUNCHER}")
if(TUVIK_LAUNCHER MATCHES "^[A-Za-z0-9_./+-]+$")
  set(TUVIK_LAUNCHER_EXEC "${TUVIK_LAUNCHER}")
else()
  set(arg "${TUVIK_LAUNCHER}")
  foreach(c "\\" "\"" "`" "$")
    string(REPLACE "${c}" "\\${c}" arg "${arg}")
  endforeach()
  string(REPLACE "%" "%%" arg "${arg}")
  string(REPLACE "\\" "\\\\" arg "${arg}")
  set(TUVIK_LAUNCHER_EXEC "\"${arg}\"")
endif()

# In the manual page the paths stand inside font changes (never at the start of a line), where
# only the backslash is special; hyphens are written as \- so the text can be copied, spaces as
# unbreakable ones so a path stays whole and keeps its spacing.
foreach(name IN ITEMS PROGRAM SOUND LAUNCHER)
  string(REPLACE "\\" "\\e" roff "${TUVIK_${name}}")
  string(REPLACE "-" "\\-" roff "${roff}")
  string(REPLACE " " "\\ " roff "${roff}")
  set(TUVIK_${name}_ROFF "${roff}")
endforeach()

# One staging directory per destination, so installs into several places at once do not meet.
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(staging "${TUVIK_STAGING_DIR}/${destination}")
file(MAKE_DIRECTORY "${staging}")
configure_file("${TUVIK_PACKAGING_DIR}/launcher.sh.in" "${staging}/virtual-tuvik-launcher" @ONLY)
configure_file("${TUVIK_PACKAGING_DIR}/virtual-tuvik.desktop.in" "${staging}/virtual-tuvik.desktop" @ONLY)
configure_file("${TUVIK_PACKAGING_DIR}/virtual-tuvik.6.in" "${staging}/virtual-tuvik.6" @ONLY)
configure_file("${TUVIK_PACKAGING_DIR}/changelog" "${staging}/changelog" COPYONLY)

# Compressed as Debian wants them: best compression, no name or time stamp in the header, so the
# same input gives the same bytes.
find_program(TUVIK_GZIP gzip)
if(NOT TUVIK_GZIP)
  message(FATAL_ERROR "gzip is needed to install the manual page and the changelog")
endif()
foreach(file IN ITEMS virtual-tuvik.6 changelog)
  execute_process(COMMAND "${TUVIK_GZIP}" -9nf "${staging}/${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${staging}/${file}: ${status}")
  endif()
endforeach()

file(INSTALL DESTINATION "${launcherdir}" TYPE PROGRAM FILES "${staging}/virtual-tuvik-launcher")
file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE FILES "${staging}/virtual-tuvik.desktop")
file(INSTALL DESTINATION "${man6dir}" TYPE FILE FILES "${staging}/virtual-tuvik.6.gz")
file(INSTALL DESTINATION "${docdir}" TYPE FILE FILES "${staging}/changelog.gz")
