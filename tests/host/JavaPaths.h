#pragma once

namespace nimbo::java_test {

extern const char* const java;
extern const char* const signalChaining;
/// Empty when the build has no AddressSanitizer, whose runtime must otherwise be loaded before the VM.
extern const char* const sanitizerRuntime;
extern const char* const classes;
extern const char* const gameLibrary;
extern const char* const surfaceLibrary;

}  // namespace nimbo::java_test
