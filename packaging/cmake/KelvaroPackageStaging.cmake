# Runs in CPack after it has installed the package's files into its staging
# folder, before it makes the package: strips the program as dh_strip does,
# warns when the maintainer is still the placeholder without a real address
# (lintian's bogus-mail-host), and gives the staged folders one set of
# permissions and every staged file one time (below). A package below any
# prefix but /usr is refused: Debian packages never install into /usr/local.
if(NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The package would install below ${CPACK_PACKAGING_INSTALL_PREFIX}: "
        "configure the package's build with -DCMAKE_INSTALL_PREFIX=/usr.")
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/kelvaro")
if(NOT programs)
    message(FATAL_ERROR "no bin/kelvaro below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_KELVARO_STRIP}" --remove-section=.comment --remove-section=.note
        --strip-unneeded "${program}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "could not strip ${program}")
    endif()
endforeach()
if(CPACK_PACKAGE_CONTACT MATCHES "@localhost>?$")
    message(WARNING "The package's maintainer is \"${CPACK_PACKAGE_CONTACT}\", no real address: "
        "configure with -DKELVARO_PACKAGE_MAINTAINER=\"Name <address>\".")
endif()
# Every staged folder is rwxr-xr-x, as dh_fixperms makes them: installing
# creates them with the permissions that the umask leaves, so that a umask
# of 077 would give a package whose folders only root may enter. (The files
# get the permissions that the install rules name.)
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -type d -exec chmod 0755 {} +
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not set the staged folders' permissions")
endif()
# A reproducible package: every staged file and folder gets one time, not
# the time it was built or its source was checked out, so that two builds
# of one source give the same package. The time is SOURCE_DATE_EPOCH when
# the caller sets it (as Debian's build does), else the changelog's
# (CPACK_KELVARO_SOURCE_DATE_EPOCH). It is also set in this process's
# environment, where the DEB generator takes the time of the package's
# archive members from.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KELVARO_SOURCE_DATE_EPOCH}")
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
endif()
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
    touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not set the staged files' times to SOURCE_DATE_EPOCH")
endif()
