#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace nimbo {

/// The digest of RFC 1321.
class MD5 {
public:
    MD5();
    /// Already finalized.
    explicit MD5(std::string_view text);

    /// Ignored once it is finalized.
    void update(std::string_view bytes);
    MD5& finalize();
    /// 32 lower-case digits; empty until it is finalized.
    const std::string& hexdigest() const { return digest_; }

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
    std::string digest_;
};

std::ostream& operator<<(std::ostream& out, const MD5& digest);
std::string md5(std::string_view text);

}  // namespace nimbo
