#pragma once

#include <map>
#include <string>

namespace nimbo {

/// The platform's protected place for passwords, which never go into the game's own files.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual void savePassword(const std::string& account, const std::string& password) = 0;
    /// Empty for an account that is not known.
    virtual std::string password(const std::string& account) const = 0;
};

/// For a platform that offers no such place: passwords last until the game ends.
class MemoryCredentialStore final : public CredentialStore {
public:
    void savePassword(const std::string& account, const std::string& password) override {
        passwords_[account] = password;
    }
    std::string password(const std::string& account) const override {
        const auto found = passwords_.find(account);
        return found == passwords_.end() ? std::string() : found->second;
    }

private:
    std::map<std::string, std::string> passwords_;
};

}  // namespace nimbo
