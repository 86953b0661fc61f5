// Owner of the test programs' precompiled headers: the headers themselves are
// named in tests/CMakeLists.txt, and this file only gives them a target.
