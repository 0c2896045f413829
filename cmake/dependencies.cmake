# Libraries that ./dev cross-builds or installs; build/deps is its link to the cache.
set(SORVANCE_DEPS ${PROJECT_SOURCE_DIR}/build/deps CACHE PATH "Where the cross-built libraries are")
if(NOT EXISTS ${SORVANCE_DEPS}/openssl/libcrypto.a OR NOT EXISTS ${SORVANCE_DEPS}/libpng/lib/libpng16.a)
    message(FATAL_ERROR "OpenSSL and libpng are not in ${SORVANCE_DEPS}; run ./dev build once")
endif()

add_library(openssl_headers INTERFACE)
target_include_directories(openssl_headers SYSTEM INTERFACE ${SORVANCE_DEPS}/openssl/include)

add_library(png INTERFACE)
target_include_directories(png SYSTEM INTERFACE ${SORVANCE_DEPS}/libpng/include)
target_link_libraries(png INTERFACE ${SORVANCE_DEPS}/libpng/lib/libpng16.a z)

# Through a folder of its own: the host's include folder must never be on the cross-compiler's path.
configure_file(/usr/include/doctest/doctest.h doctest/doctest.h COPYONLY)
add_library(doctest INTERFACE)
target_include_directories(doctest SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/doctest)
target_compile_definitions(doctest INTERFACE DOCTEST_CONFIG_NO_MULTITHREADING DOCTEST_CONFIG_SUPER_FAST_ASSERTS)
