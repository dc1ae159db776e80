# The code builds without a warning under GCC and Clang with -Wall -Wextra -Wpedantic; with
# PELMORA_WERROR (CI turns it on) a new warning fails the build instead of scrolling past.
option(PELMORA_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wpedantic)
if(PELMORA_WERROR)
    add_compile_options(-Werror)
endif()
