# Writes OUTPUT, the source that names the commit the build comes from ("" outside a git
# checkout), and leaves it untouched when the commit has not changed, so nothing relinks.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(failed)
  set(commit "")
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  if(changes)
    string(APPEND commit "-dirty")
  endif()
endif()
file(WRITE "${OUTPUT}.new" "// The commit of this build, written by the build.\n#include \"app/BuildCommit.h\"\n\n"
                           "std::string_view BuildCommit() { return \"${commit}\"; }\n")
configure_file("${OUTPUT}.new" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.new")
