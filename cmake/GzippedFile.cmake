# Manual pages and package changelogs are installed compressed the way Debian
# wants them: the best compression, and no name or time stamp inside, so that
# the same text always makes the same bytes.
include_guard(GLOBAL)
find_program(GZIP_COMMAND gzip REQUIRED)

# Makes SOURCE.gz beside SOURCE in every build, under the target TARGET.
function(add_gzipped_file target source)
    add_custom_command(OUTPUT ${source}.gz
        COMMAND ${GZIP_COMMAND} -9n -c ${source} > ${source}.gz
        DEPENDS ${source}
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${source}.gz)
endfunction()
