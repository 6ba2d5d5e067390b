# Our own targets build clean at -Wall -Wextra; warnings from Qt's headers are not ours.
function(rellodan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type)
endfunction()
