# What the Windows cross build (cmake/mingw-w64.cmake, scripts/windows.sh) adds to the plug-in.

# Debian's JUCE decodes images with external zlib, libpng and libjpeg. The module and the host link
# them statically, like the compiler's own runtime, so that they need no DLL beside them.
add_library(TamberlowWindowsLinkage INTERFACE)
if(TAMBERLOW_WINDOWS_DEPS)
    target_include_directories(TamberlowWindowsLinkage INTERFACE "${TAMBERLOW_WINDOWS_DEPS}/include")
    target_link_directories(TamberlowWindowsLinkage INTERFACE "${TAMBERLOW_WINDOWS_DEPS}/lib")
endif()
# By name, not by path: with -static the linker takes libz.a rather than the import library.
target_link_libraries(TamberlowWindowsLinkage INTERFACE png jpeg z)
target_link_options(TamberlowWindowsLinkage INTERFACE -static -static-libgcc -static-libstdc++)

target_link_libraries(Tamberlow PUBLIC TamberlowWindowsLinkage)

# The version resource and the icons. JUCE 7 makes the .rc (and the .ico from ICON_BIG and
# ICON_SMALL) for plug-ins too but only compiles it into apps; the module gets it the same way.
_juce_add_resources_rc(Tamberlow Tamberlow_VST3)

# Shipped without symbols, as a release DLL is.
target_link_options(Tamberlow_VST3 PRIVATE -s)
