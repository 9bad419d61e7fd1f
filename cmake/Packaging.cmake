# The installed program and its Debian package (cpack -G DEB; scripts/package.sh builds it in
# Release and checks it). The help and the window layouts are compiled into the program, so
# besides the two programs and kestrane-cli's printing module only the desktop's files go in.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(app_id org.kestrane.Kestrane)

install(TARGETS kestrane kestrane-cli RUNTIME DESTINATION bin)
install(TARGETS kestrane-cli-print LIBRARY DESTINATION ${KESTRANE_PRINTING_DIR})
install(FILES ${packaging}/${app_id}.desktop DESTINATION share/applications)
install(FILES ${packaging}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/kestrane.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
foreach(size 48 256)
  install(FILES ${packaging}/kestrane-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${app_id}.png)
endforeach()
install(FILES ${packaging}/copyright DESTINATION share/doc/kestrane)
# Debian wants the package's changelog beside its copyright, and the manual pages, compressed.
set(compressed)
foreach(item IN ITEMS "changelog|share/doc/kestrane" "kestrane.1|share/man/man1" "kestrane-cli.1|share/man/man1")
  string(REPLACE "|" ";" item "${item}")
  list(GET item 0 name)
  list(GET item 1 destination)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${packaging}/${name} > ${gz}
    DEPENDS ${packaging}/${name})
  install(FILES ${gz} DESTINATION ${destination})
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(kestrane_compressed ALL DEPENDS ${compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrane)
set(CPACK_PACKAGE_VENDOR "The Kestrane developers")
set(CPACK_PACKAGE_CONTACT "The Kestrane developers <kestrane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rental properties, tenants, bills and ledger for small landlords")
set(CPACK_PACKAGE_DESCRIPTION "Kestrane keeps a small landlord's properties and tenants, prints rental
bills with a tear-off remittance advice, records receipts, late fees and
expenses, keeps the ledger and its balances, and prints income and expense
reports, for up to nine companies. kestrane-cli runs the same services from
scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kestrane.example.org/)
# The libraries the programs and the module link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
