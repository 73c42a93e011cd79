# 32-bit x86 Linux build with the build machine's GCC and -m32 (Debian's
# g++-N-multilib for its g++-N), and GoogleTest and GMP for i386 through multiarch.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# The build machine's kernel headers serve 32-bit code too. Debian's
# gcc-multilib does no more than link /usr/include/asm to them, and it
# conflicts with every cross compiler; so the link is made here, in a
# folder that holds nothing else.
set(QS_I386_ASM ${CMAKE_BINARY_DIR}/i386-asm)
file(MAKE_DIRECTORY ${QS_I386_ASM})
file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${QS_I386_ASM}/asm SYMBOLIC)
set(CMAKE_C_FLAGS_INIT "-m32 -idirafter ${QS_I386_ASM}")
set(CMAKE_CXX_FLAGS_INIT "-m32 -idirafter ${QS_I386_ASM}")
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# Only the i386 copies of libraries and their CMake packages may be found.
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)
