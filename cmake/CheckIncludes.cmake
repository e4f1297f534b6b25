# The layers' order, checked on every build: each folder includes only the project's headers it
# may (its own and those of the layers below it) and only the libraries it is built with. kit's
# inside, kit/detail, is included by kit and the tests alone. Every other include is reported as
# FILE:LINE, and the check fails.
#   cmake -DSOURCE_DIR=<the source tree> [-DSTAMP=<file touched when all is well>] -P CheckIncludes.cmake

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
# Qt's headers are named Q... or sit in a Qt module's folder; the C++ standard library's are
# lower-case names without an extension.
set(qt_and_standard "Q[A-Za-z0-9_]*|Qt[A-Za-z]+/.+|[a-z_]+|(${posix})\\.h")

# One rule a folder: FOLDER, then the project headers its sources may include, then the library
# headers, each a regular expression. A source follows the rule of the deepest folder it is in;
# folders without a rule (tests, benchmarks, tools) only keep out of kit/detail.
set(rules
    "files" "files/" "${qt_and_standard}"
    "kit" "kit/|files/" "${qt_and_standard}|xcb/xcb\\.h"
    "questions" "questions/[A-Za-z0-9]+\\.h" "${qt_and_standard}"
    "questions/formats" "questions/|files/" "${qt_and_standard}|csv\\.h|zip\\.h|uchardet/uchardet\\.h|xlsxwriter\\.h"
    "assets" "assets/|kit/[A-Za-z0-9]+\\.h" "${qt_and_standard}"
    "ui" "ui/|assets/|kit/[A-Za-z0-9]+\\.h|questions/[A-Za-z0-9]+\\.h" "${qt_and_standard}"
    "game" "game/|ui/|assets/|kit/[A-Za-z0-9]+\\.h|questions/" "${qt_and_standard}"
    "game/bank" "game/bank/|questions/[A-Za-z0-9]+\\.h" "${qt_and_standard}"
    "game/questionset" "game/questionset/|questions/|ui/TextSettings\\.h|kit/[A-Za-z0-9]+\\.h|files/" "${qt_and_standard}"
    "effects" "effects/|game/|ui/|assets/|kit/[A-Za-z0-9]+\\.h|questions/" "${qt_and_standard}"
    "hall/rules" "hall/rules/|questions/[A-Za-z0-9]+\\.h" "${qt_and_standard}|unicode/[a-z0-9_]+\\.h"
    "hall/net" "hall/net/|hall/rules/" "${qt_and_standard}|boost/.+|ifaddrs\\.h"
    "hall" "hall/[A-Za-z0-9]+\\.h|hall/rules/|hall/net/[A-Za-z0-9]+\\.h|game/[A-Za-z0-9]+\\.h|ui/|assets/|kit/[A-Za-z0-9]+\\.h|questions/[A-Za-z0-9]+\\.h" "${qt_and_standard}|qrencode\\.h"
    "app" "app/|hall/|effects/|game/|ui/|assets/|kit/[A-Za-z0-9]+\\.h|questions/|files/" "${qt_and_standard}")

file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR)
set(refused "")
set(sources "")
foreach(top IN ITEMS files kit questions assets ui game effects hall app tests bench fuzz tools)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cpp")
    list(APPEND sources ${found})
endforeach()
foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    # The deepest folder with a rule.
    set(folder "")
    set(project_headers "")
    set(library_headers "")
    set(rest ${rules})
    while(rest)
        list(POP_FRONT rest rule_folder rule_project rule_library)
        string(LENGTH "${rule_folder}" rule_length)
        string(LENGTH "${folder}" length)
        if(name MATCHES "^${rule_folder}/" AND rule_length GREATER length)
            set(folder "${rule_folder}")
            set(project_headers "${rule_project}")
            set(library_headers "${rule_library}")
        endif()
    endwhile()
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
            if(header MATCHES "^kit/detail/" AND NOT name MATCHES "^(kit|tests)/")
                list(APPEND refused "${name}:${number}: #include \"${header}\": kit/detail is kit's inside, \
included by kit and the tests alone")
            elseif(folder AND NOT header MATCHES "^(${project_headers})")
                list(APPEND refused "${name}:${number}: #include \"${header}\": ${folder} includes only \
what lies below it in the layers' order")
            endif()
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
            set(header "${CMAKE_MATCH_1}")
            if(folder AND NOT header MATCHES "^(${library_headers})$")
                list(APPEND refused "${name}:${number}: #include <${header}>: ${folder} is not built with \
that library")
            endif()
        elseif(folder)
            list(APPEND refused "${name}:${number}: an #include that names no header plainly")
        endif()
    endforeach()
endforeach()

if(refused)
    foreach(line IN LISTS refused)
        message(NOTICE "${line}")
    endforeach()
    message(FATAL_ERROR "Includes across the layers' order (see above; the rules are in ${CMAKE_CURRENT_LIST_FILE})")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
