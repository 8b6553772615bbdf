/*
 * Hashes text through OpenSSL: `update` feeds a context, and `finalize` turns its 16 bytes into
 * hex. A null context means finished or failed, and both methods then leave the digest alone.
 */
#include "core/util/MD5.h"

#include <array>
#include <ostream>

#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace nimbo {

MD5::MD5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) context_.reset();
}

MD5::MD5(std::string_view text) : MD5() {
    update(text);
    finalize();
}

void MD5::update(std::string_view bytes) {
    if (context_) EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

MD5& MD5::finalize() {
    std::array<uint8_t, 16> digest{};
    if (context_ && EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) == 1) {
        digest_ = fmt::format("{:02x}", fmt::join(digest, ""));
    }
    // Dropped even on failure, so a second call keeps the digest already stored.
    context_.reset();
    return *this;
}

std::ostream& operator<<(std::ostream& out, const MD5& digest) {
    return out << digest.hexdigest();
}

std::string md5(std::string_view text) {
    return MD5(text).hexdigest();
}

}  // namespace nimbo
