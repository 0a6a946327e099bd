# Warnings for our own targets; third-party headers come in as system includes.
function(vellumrun_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Woverloaded-virtual -Wno-unused-parameter)
endfunction()
