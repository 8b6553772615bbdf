#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

namespace nimbo::java {

/// Kept from the library's loading on; null before.
void setVm(JavaVM* vm);
/// The calling thread's environment, when the thread is attached to the VM; nothing is attached here.
JNIEnv* environment();

/// A local reference, deleted when it goes.
template <class T>
class Local {
public:
    Local(JNIEnv* env, T object) : env_(env), object_(object) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() {
        if (object_) env_->DeleteLocalRef(object_);
    }

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_;
    T object_;
};

/// A class, or null once the error that the VM raised for a missing one is cleared.
Local<jclass> findClass(JNIEnv* env, const char* name);
/// A static method, or null likewise.
jmethodID findStaticMethod(JNIEnv* env, jclass type, const char* name, const char* signature);
/// Clears what a Java method threw, which must not travel on into the game; true when there was something.
bool clearException(JNIEnv* env);

/// UTF-8 both ways, of any length; characters beyond the basic plane are kept whole.
Local<jstring> toJava(JNIEnv* env, std::string_view text);
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace nimbo::java
