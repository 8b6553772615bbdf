/*
 * Turns paths that the build passes in as macros into constants that the Java tests can link
 * against.
 */
#include "host/JavaPaths.h"

namespace nimbo::java_test {

const char* const java = JAVA;
const char* const signalChaining = SIGNAL_CHAINING;
const char* const sanitizerRuntime = SANITIZER_RUNTIME;
const char* const classes = JAVA_CLASSES;
const char* const gameLibrary = GAME_LIBRARY;
const char* const surfaceLibrary = SURFACE_LIBRARY;

}  // namespace nimbo::java_test
