// An off-screen GL surface for the game when a Java program stands in for the phone, which gives it none.

#include <cstdio>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <jni.h>
#include <sys/mman.h>

extern "C" JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_test_Launch_makeSurface(JNIEnv*, jclass, jint width,
                                                                                  jint height) {
    static EGLDisplay display = [] {
        const EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        eglInitialize(opened, nullptr, nullptr);
        return opened;
    }();
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    eglChooseConfig(display, wanted, &config, 1, &found);
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // A new context each time, as a phone makes when its surface comes back; the old one is left to the process.
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (found != 1 || !eglMakeCurrent(display, surface, surface, context))
        std::fputs("no off-screen surface\n", stderr);
}

/// A real crash in native code, as a fault of the game's would be: a write to a page that may not be written.
extern "C" JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_test_Launch_crash(JNIEnv*, jclass) {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 7;
}
