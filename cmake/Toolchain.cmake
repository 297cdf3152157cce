# Compiler settings shared by every target of the project.
add_library(tactics_options INTERFACE)

target_compile_options(tactics_options INTERFACE
  -Wall -Wextra -Werror -Wno-unused-parameter
  # Lockstep battles must compute bit-identical results on every client and
  # compiler: no contraction of a*b+c into fused multiply-adds, no fast-math.
  -ffp-contract=off -fno-fast-math)

if(TACTICS_DEVELOPMENT)
  target_compile_definitions(tactics_options INTERFACE TACTICS_DEVELOPMENT=1)
endif()

if(TACTICS_SANITIZE)
  target_compile_options(tactics_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The sanitizers' data (a descriptor per global, a source location per
  # check) is most of a sanitized binary: in a position-independent one the
  # loader relocates all of it at start, which makes some 400 MB of the test
  # executables private memory in every process. Linked at a fixed address
  # it stays clean file pages, read only where a check fires.
  target_link_options(tactics_options INTERFACE -fsanitize=address,undefined -no-pie)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang 14 cannot emit the function-type check's prologue for a coroutine
    # that is a free or static function once coverage instrumentation is on
    # (the fuzz preset): "Cannot represent a difference across sections".
    target_compile_options(tactics_options INTERFACE -fno-sanitize=function)
  endif()
endif()

# Debug sections are most of a linked binary's size; the linker stores them
# compressed (debuggers and the sanitizers' symbolizer read them as they are).
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:--compress-debug-sections=zlib" TACTICS_LINKER_COMPRESSES_DEBUG)
if(TACTICS_LINKER_COMPRESSES_DEBUG)
  target_link_options(tactics_options INTERFACE "LINKER:--compress-debug-sections=zlib")
endif()

# A linker run over a sanitized, debug-info binary takes up to 3 GiB (an
# optimised one about half); as many at once as there are cores runs the
# machine out of memory, and the compiles beside them need room too. Links
# share a Ninja pool sized from the machine's memory (compiles keep -j).
cmake_host_system_information(RESULT tactics_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(TACTICS_SANITIZE OR TACTICS_FUZZ)
  set(tactics_link_mib 5120)
else()
  set(tactics_link_mib 3072)
endif()
math(EXPR tactics_default_link_jobs "${tactics_memory_mib} / ${tactics_link_mib}")
if(tactics_default_link_jobs LESS 1)
  set(tactics_default_link_jobs 1)
endif()
set(TACTICS_LINK_JOBS ${tactics_default_link_jobs} CACHE STRING
  "How many links may run at once (Ninja job pool); sized from memory by default")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tactics_link=${TACTICS_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK tactics_link)
