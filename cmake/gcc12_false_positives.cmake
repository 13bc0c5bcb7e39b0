# GCC 12 warns about code it has inlined and then cannot bound: a std::string
# or std::vector copy inside libstdc++ (GCC bugs 105329 and 106199), the
# other alternatives of a std::variant moved while a vector of them grows, a
# replaced operator delete matched against the wrong operator new. The
# files where that happens are compiled without that one diagnostic; every
# other file keeps it, as an error in CI builds.
function(velmor_gcc12_false_positive diagnostic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-${diagnostic})
  endif()
endfunction()

# The same for every program that uses a header-only library whose inlined
# code sets the diagnostic off.
function(velmor_gcc12_false_positive_for_users diagnostic target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} INTERFACE -Wno-${diagnostic})
  endif()
endfunction()
