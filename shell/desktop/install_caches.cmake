# Runs at install time: refreshes the desktop's caches under the prefix so that
# the file type and the menu entry take effect at once. Packagers installing
# into DESTDIR run these themselves on the target system.
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

set(share_dir "${CMAKE_INSTALL_PREFIX}/share")

find_program(update_mime_database update-mime-database)
if(update_mime_database)
  execute_process(COMMAND ${update_mime_database} "${share_dir}/mime")
endif()

find_program(update_desktop_database update-desktop-database)
if(update_desktop_database)
  execute_process(COMMAND ${update_desktop_database} -q "${share_dir}/applications")
endif()

find_program(gtk_update_icon_cache gtk-update-icon-cache)
if(gtk_update_icon_cache AND EXISTS "${share_dir}/icons/hicolor/index.theme")
  execute_process(COMMAND ${gtk_update_icon_cache} -q -t "${share_dir}/icons/hicolor")
endif()
