# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build-screen/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-screen/tests/screen_tests[1]_include.cmake")
include("/work/main/build-screen/tests/store_tests[1]_include.cmake")
include("/work/main/build-screen/tests/home_tests[1]_include.cmake")
include("/work/main/build-screen/tests/app_tests[1]_include.cmake")
