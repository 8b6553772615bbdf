/*
 * Forwards the game's device calls to static Java methods through three helpers: askJava for
 * questions, tellJava for orders and remind for the reminders. Class and method are looked up
 * afresh on each call, so nothing is cached or shared between threads. The names and signatures
 * are plain strings: a change on the Java side still compiles here and shows only when the call is
 * made.
 */
#include "host/jni/JavaDeviceBridge.h"

#include "host/jni/Java.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

/// A static method of the SDK centre class that answers with a text.
std::string askJava(const char* method) {
    JNIEnv* env = java::environment();
    if (!env) return {};
    // The Local wrapper gives the reference back on every way out, so repeated questions within
    // one native call do not fill the VM's table of local references.
    const auto type = java::findClass(env, JavaDeviceBridge::sdkCenterClass);
    if (!type) return {};
    const jmethodID id = java::findStaticMethod(env, type.get(), method, "()Ljava/lang/String;");
    if (!id) return {};
    // Wrapped before the exception check, so the reference has an owner on both paths.
    const java::Local answer(env, static_cast<jstring>(env->CallStaticObjectMethod(type.get(), id)));
    // Must come before fromJava, whose string calls are not allowed while an exception is pending.
    // A null answer without an exception becomes the empty text there.
    if (java::clearException(env)) return {};
    return java::fromJava(env, answer.get());
}

/// A static method of the SDK centre class that takes nothing or a text, and answers nothing.
void tellJava(const char* method, const std::string_view* text = nullptr) {
    JNIEnv* env = java::environment();
    if (!env) return;
    const auto type = java::findClass(env, JavaDeviceBridge::sdkCenterClass);
    if (!type) return;
    // The pointer, not the content, picks the signature: an empty text still calls the method that
    // takes a String, and only a null pointer calls the one without arguments.
    const jmethodID id = java::findStaticMethod(env, type.get(), method, text ? "(Ljava/lang/String;)V" : "()V");
    if (!id) return;
    if (text) {
        // Lives to the end of this block, and so until the Java method has returned.
        const auto argument = java::toJava(env, *text);
        env->CallStaticVoidMethod(type.get(), id, argument.get());
    } else {
        env->CallStaticVoidMethod(type.get(), id);
    }
    java::clearException(env);
}

/// A reminder method of the activity class; `missing` is what the log says when there is none.
template <class... Arguments>
void remind(const char* method, const char* signature, std::string_view missing, Arguments... arguments) {
    // The arguments go on through C varargs, where nothing checks them against the signature.
    // Callers must pass exact JNI types in the signature's order.
    JNIEnv* env = java::environment();
    if (!env) return;
    const auto type = java::findClass(env, JavaDeviceBridge::activityClass);
    // A missing class skips the method lookup, which must not be given null; both cases end in the
    // same log line.
    const jmethodID id = type ? java::findStaticMethod(env, type.get(), method, signature) : nullptr;
    if (!id) {
        logLine("log", "can't find method '{}'", missing);
        return;
    }
    env->CallStaticVoidMethod(type.get(), id, arguments...);
    java::clearException(env);
}

}  // namespace

void JavaDeviceBridge::finishGame() {
    tellJava("finishgame");
}

void JavaDeviceBridge::openURL(std::string_view url) {
    tellJava("openUrl", &url);
}

void JavaDeviceBridge::playCG() {
    tellJava("playCG");
}

void JavaDeviceBridge::sendOrderToAlipay(std::string_view order) {
    tellJava("sendOrderToAlipay", &order);
}

void JavaDeviceBridge::showNotification(std::string_view text, std::string_view title, int hour, int repeat, bool flag,
                                        int id) {
    // Needed here already, to make the two strings; remind fetches it again for itself. Both
    // strings stay alive until remind is done.
    JNIEnv* env = java::environment();
    if (!env) return;
    const auto javaText = java::toJava(env, text);
    const auto javaTitle = java::toJava(env, title);
    // The signature reads: two strings, two ints, a boolean, an int. The text goes before the
    // title.
    remind("showNotification", "(Ljava/lang/String;Ljava/lang/String;IIZI)V", "showNotification", javaText.get(),
           javaTitle.get(), static_cast<jint>(hour), static_cast<jint>(repeat), static_cast<jboolean>(flag),
           static_cast<jint>(id));
}

void JavaDeviceBridge::clearLocalNotification() {
    // The log name differs from the Java method's name, so a search of the log needs the longer
    // one.
    remind("clearLocalNotification", "()V", "SkClearLocalNotification_android");
}

void JavaDeviceBridge::clearAllLocalNotification() {
    remind("clearAllLocalNotification", "()V", "SkClearAllLocalNotification_android");
}

std::string JavaDeviceBridge::getDeviceID() {
    return askJava("getAndroidId");
}

std::string JavaDeviceBridge::getNetWorkID() {
    // Lookup heeds case: this Java name ends in "Id", while getChannelID below ends in "ID".
    return askJava("getNetWorkId");
}

std::string JavaDeviceBridge::getMemoryInfo() {
    return askJava("getMemoryInfo");
}

std::string JavaDeviceBridge::getTotalMemory() {
    return askJava("getTotalMemory");
}

std::string JavaDeviceBridge::getDeviceUUID() {
    return askJava("getDeviceUUID");
}

std::string JavaDeviceBridge::getDeviceSystem() {
    return askJava("getDeviceSystem");
}

std::string JavaDeviceBridge::getDeviceSystemVersion() {
    return askJava("getDeviceSystemVersion");
}

std::string JavaDeviceBridge::getDeviceName() {
    return askJava("getDeviceName");
}

std::string JavaDeviceBridge::getAppVersion() {
    return askJava("getAppVersion");
}

std::string JavaDeviceBridge::getDeviceCurTime() {
    return askJava("getDeviceCurTime");
}

std::string JavaDeviceBridge::getChannelID() {
    return askJava("getChannelID");
}

}  // namespace nimbo
