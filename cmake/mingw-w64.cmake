# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix thread model is needed: JUCE
# uses std::mutex and std::thread, which the win32 model lacks.
#
# TAMBERLOW_WINDOWS_DEPS may name a prefix holding static builds of libpng and libjpeg (scripts/windows.sh
# makes one from Debian's source packages); it is searched before the mingw-w64 system folder.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH ${TAMBERLOW_WINDOWS_DEPS} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's JUCE lives in the build machine's multiarch folder, which a Windows target does not search.
# Its CMake code and the prebuilt juceaide (a build tool, run on this machine) serve the cross build.
set(JUCE_DIR /usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5 CACHE PATH "")

# Carried into try_compile projects.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAMBERLOW_WINDOWS_DEPS)
