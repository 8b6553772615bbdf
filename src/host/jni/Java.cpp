/*
 * Holds the VM pointer and the JNI chores that the bridge shares: finding the thread's
 * environment, looking up classes and methods, clearing exceptions and converting text. Text
 * crosses as UTF-16 units, because JNI's own UTF functions use a modified UTF-8 that differs from
 * the standard for characters beyond the basic plane.
 */
#include "host/jni/Java.h"

#include <atomic>
#include <vector>

#include "core/util/CUnicodeConverter.h"
#include "engine/base/Utf8.h"

namespace nimbo::java {
namespace {

// Atomic, as the thread that asks need not be the one that loaded the library.
std::atomic<JavaVM*> javaVm = nullptr;

}  // namespace

void setVm(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* environment() {
    JavaVM* vm = javaVm;
    void* env = nullptr;
    if (!vm || vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

Local<jclass> findClass(JNIEnv* env, const char* name) {
    jclass type = env->FindClass(name);
    // A failed lookup leaves an exception pending, and most JNI calls are forbidden until it is
    // cleared.
    clearException(env);
    return {env, type};
}

jmethodID findStaticMethod(JNIEnv* env, jclass type, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(type, name, signature);
    clearException(env);
    return method;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

Local<jstring> toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // Valid UTF-8 never has fewer bytes than UTF-16 has units, so this is room enough.
    units.reserve(text.size());
    for (const char32_t character : utf8::decode(text)) {
        if (character < 0x10000) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 leaves 0xf600: its upper ten bits, 0x3d, give 0xd83d and its lower ten,
            // 0x200, give 0xde00.
            const char32_t beyond = character - 0x10000;
            units.push_back(static_cast<jchar>(0xd800 + (beyond >> 10)));
            units.push_back(static_cast<jchar>(0xdc00 + (beyond & 0x3ff)));
        }
    }
    return {env, env->NewString(units.data(), static_cast<jsize>(units.size()))};
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(static_cast<size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    result.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        const bool high = character >= 0xd800 && character < 0xdc00;
        if (high && i + 1 < units.size() && CUnicodeConverter::isLowSurrogate(units[i + 1])) {
            // The reverse sum; ++i also consumes the low half, which would otherwise be read again
            // as a stray one.
            character = 0x10000 + ((character - 0xd800) << 10) + (units[++i] - 0xdc00);
        } else if (character >= 0xd800 && character < 0xe000) {
            character = 0xfffd;  // half of a pair
        }
        result += CUnicodeConverter::UCS4_To_UTF8(character);
    }
    return result;
}

}  // namespace nimbo::java
