# Our own code builds warning-free; third-party headers come in as SYSTEM.
add_library(grafici_warnings INTERFACE)
target_compile_options(grafici_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
