# Kit sits on Qt alone and knows nothing of the layers above it. Every header a
# kit source includes is kit's own ("kit/..."), Qt's, the C++ or POSIX standard
# library's, or xcb's (the X11 connection detail/FrameExtents.cpp asks the window
# manager's frame through). Every other include is reported as FILE:LINE, and
# the check fails.
#   cmake -DSOURCE_DIR=<folder holding kit/> [-DSTAMP=<file touched when all is well>] -P CheckIncludes.cmake

# The headers of POSIX.1-2017, the C standard library's among them.
set(posix_headers
    aio arpa/inet assert complex cpio ctype dirent dlfcn errno fcntl fenv float fmtmsg fnmatch ftw glob
    grp iconv inttypes iso646 langinfo libgen limits locale math monetary mqueue ndbm net/if netdb
    netinet/in netinet/tcp nl_types poll pthread pwd regex sched search semaphore setjmp signal spawn
    stdarg stdbool stddef stdint stdio stdlib string strings stropts sys/ipc sys/mman sys/msg
    sys/resource sys/select sys/sem sys/shm sys/socket sys/stat sys/statvfs sys/time sys/times
    sys/types sys/uio sys/un sys/utsname sys/wait syslog tar termios tgmath time trace ulimit unistd
    utime utmpx wchar wctype wordexp)
list(JOIN posix_headers "|" posix)
# Qt's headers are named Q... or sit in a Qt module's folder; the C++ standard
# library's are lower-case names without an extension.
set(library_header "^(Q[A-Za-z0-9_]*|Qt[A-Za-z]+/.+|[a-z_]+|(${posix})\\.h|xcb/xcb\\.h)$")

file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR)
set(refused "")
file(GLOB_RECURSE sources "${SOURCE_DIR}/kit/*.h" "${SOURCE_DIR}/kit/*.cpp")
foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(READ "${source}" text)
    # One list element a line: the characters CMake lists treat specially go first.
    string(REPLACE "\\" " " text "${text}")
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "[" " " text "${text}")
    string(REPLACE "]" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include")
            continue()
        endif()
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
            set(header "${CMAKE_MATCH_1}")
            if(NOT header MATCHES "^kit/")
                list(APPEND refused "${name}:${number}: #include \"${header}\": kit includes its own headers \
alone, as \"kit/...\", and nothing of the layers above it")
            endif()
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
            set(header "${CMAKE_MATCH_1}")
            if(NOT header MATCHES "${library_header}")
                list(APPEND refused "${name}:${number}: #include <${header}>: kit uses Qt, the C++ and POSIX \
standard libraries and xcb alone")
            endif()
        else()
            list(APPEND refused "${name}:${number}: an #include that names no header plainly")
        endif()
    endforeach()
endforeach()

if(refused)
    foreach(line IN LISTS refused)
        message(NOTICE "${line}")
    endforeach()
    message(FATAL_ERROR "kit includes headers from outside kit and Qt (see above; the rules are in ${CMAKE_CURRENT_LIST_FILE})")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
