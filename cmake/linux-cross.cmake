# What the Linux cross toolchains share: Debian's cross compiler for
# QS_TRIPLE (g++-QS_TRIPLE), whose C library the program is linked with.
# The tests' GoogleTest and GMP for the target come from QS_TEST_LIBRARIES
# (tools/target-libraries); nothing of the build machine's own libraries
# may be found for the target.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${QS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
