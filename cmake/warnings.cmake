# Warnings for our own targets; third-party headers are included as system headers.
function(brisquel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
endfunction()
