option(RELLODAN_WERROR "Fail the build on a warning in our own code" OFF)

# Our own targets build clean at -Wall -Wextra; warnings from Qt's headers are not ours.
function(rellodan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type
                                           $<$<BOOL:${RELLODAN_WERROR}>:-Werror>)
endfunction()
