// What the Java side calls. Its renderer calls everything but the library's loading and the film's end on its one
// rendering thread, which is the engine's main thread: the surface, the frames, and the input that it queues there.

#include <memory>
#include <string>
#include <vector>

#include <jni.h>

#include "app/AppDelegate.h"
#include "engine/Engine.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Keyboard.h"
#include "engine/services/MainThread.h"
#include "engine/services/Notifications.h"
#include "host/jni/Java.h"
#include "host/jni/JavaDeviceBridge.h"
#include "platform/CrashHandler.h"
#include "platform/DeviceBridge.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

/// The key codes of the Java side's key events.
constexpr jint backKeyCode = 4;

/// The game of this process, made by the first surface. Nothing ends it: the Java side ends the process, and the game
/// must not be torn down on whatever thread runs the process's exit.
struct Host {
    std::string resources;
    std::string writable;
    std::string language = "zh";
    std::unique_ptr<Engine> engine;
};

Host& host = *new Host;

/// As on the desktop, the back key first puts the keyboard away.
bool pressBack() {
    if (TextReceiver* receiver = keyboard().receiver()) {
        keyboard().detach(*receiver);
    } else {
        deviceInput().backKey.emit();
    }
    return true;
}

}  // namespace

/// Hands the dump to the Java side, which uploads it. It runs in the crash handler, after the dump is written: it takes
/// an environment only from a thread that is already attached. Neither its log lines nor the calls to Java are safe in
/// a signal handler, so a crash that has broken the heap or the VM may lose the upload, never the dump.
bool DumpCallback(const MinidumpDescriptor& descriptor, void* /*context*/, bool succeeded) {
    JNIEnv* env = java::environment();
    if (!env) {
        logLine("main", "a fail");
        return succeeded;
    }
    const jclass type = env->FindClass(JavaDeviceBridge::sdkCenterClass);
    if (!type) {
        java::clearException(env);
        logLine("main", "b fail");
        return succeeded;
    }
    const jmethodID method = java::findStaticMethod(env, type, "sendDumpFileToServer", "(Ljava/lang/String;)V");
    if (!method) {
        logLine("main", "c fail");
        return succeeded;
    }
    const jstring path = env->NewStringUTF(descriptor.path);
    env->CallStaticVoidMethod(type, method, path);
    java::clearException(env);
    return succeeded;
}

}  // namespace nimbo

using nimbo::host;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    nimbo::java::setVm(vm);
    return JNI_VERSION_1_4;
}

/// Before the first surface: where the installed resources lie, where the game may write, and the device's language.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeSetup(JNIEnv* env, jclass, jstring resources,
                                                                         jstring writable, jstring language) {
    host.resources = nimbo::java::fromJava(env, resources);
    host.writable = nimbo::java::fromJava(env, writable);
    if (language) host.language = nimbo::java::fromJava(env, language);
}

/// The surface, with its GL context current. The first one launches the game; a later one is a new context.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (host.engine) {
        host.engine->contextLost();
        nimbo::notifications().post("event_come_to_foreground");
        return;
    }
    nimbo::installCrashHandler("/sdcard/", nimbo::DumpCallback);
    host.engine = std::make_unique<nimbo::Engine>(nimbo::EngineSetup{
        .surfacePixels = {static_cast<float>(width), static_cast<float>(height)},
        .resourceDirectory = host.resources,
        .writableDirectory = host.writable,
        .language = host.language,
    });
    nimbo::setDeviceBridge(std::make_unique<nimbo::JavaDeviceBridge>());
    if (!host.engine->launch(std::make_unique<nimbo::AppDelegate>())) nimbo::logLine("main", "the launch failed");
}

/// One frame: the logic, then the drawing into the current context.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeRender(JNIEnv*, jclass) {
    if (!host.engine) return;
    host.engine->update();
    if (!host.engine->paused()) host.engine->render();
}

/// Phase 0 began, 1 moved, 2 ended, 3 cancelled; the fingers' ids and their places in surface pixels, from the top
/// left.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeTouch(JNIEnv* env, jclass, jint phase, jintArray ids,
                                                                         jfloatArray xs, jfloatArray ys) {
    if (!host.engine || phase < 0 || phase > 3 || !ids || !xs || !ys) return;
    const jsize count = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) return;
    std::vector<jint> fingers(count);
    std::vector<jfloat> x(count), y(count);
    env->GetIntArrayRegion(ids, 0, count, fingers.data());
    env->GetFloatArrayRegion(xs, 0, count, x.data());
    env->GetFloatArrayRegion(ys, 0, count, y.data());
    std::vector<nimbo::TouchDispatcher::Contact> contacts;
    for (jsize i = 0; i < count; ++i) contacts.push_back({fingers[i], {x[i], y[i]}});
    host.engine->touch(static_cast<nimbo::TouchPhase>(phase), contacts);
}

/// True when the game took the key.
JNIEXPORT jboolean JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    if (!host.engine || keyCode != nimbo::backKeyCode) return JNI_FALSE;
    return nimbo::pressBack() ? JNI_TRUE : JNI_FALSE;
}

/// What the input method typed; "\n" is the return key.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    if (host.engine) nimbo::keyboard().type(nimbo::java::fromJava(env, text));
}

JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    if (host.engine) nimbo::keyboard().backspace();
}

/// In units of gravity.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeTilt(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    if (host.engine) nimbo::deviceInput().tilted.emit({.x = x, .y = y, .z = z});
}

JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (host.engine) host.engine->enterBackground();
}

JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_NimboRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (host.engine) host.engine->enterForeground();
}

/// The film is over. The media player calls from a thread of its own, so the news goes to the main thread.
JNIEXPORT void JNICALL Java_com_Velkora5_nimbo_MyMediaPlayer_playCGOver(JNIEnv*, jobject) {
    nimbo::postToMainThread([] { nimbo::notifications().post("kSkMusicEnd"); });
}

}  // extern "C"
