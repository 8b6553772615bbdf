#include "core/storage/GameDataBase.h"

#include <algorithm>

#include "core/util/Strings.h"
#include "core/wire/ByteArray.h"
#include "engine/services/Files.h"
#include "platform/CredentialStore.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

constexpr const char* optionFile = "option.bin";
constexpr const char* serviceFile = "loginsrv.bin";

/// A missing file reads as zeros, as does the rest of a short one.
ByteArray load(const char* name) {
    return ByteArray(ByteArray::getFileData(files().writableDirectory() + name));
}

bool save(const char* name, const ByteArray& contents, bool print) {
    const auto path = files().writableDirectory() + name;
    if (print) logLine("storage", "GameDataBase:{}", path);
    return writeFileAtomically(path, textOf(contents.readable()));
}

void raiseToFirstVersion(Service& record) {
    if (leadingInt(record.version) > 1) return;
    record.version = "1";
    if (record.versionNumber > 1) return;
    record.versionNumber = 1;
    record.resourceVersion = std::max(record.resourceVersion, 0);
}

}  // namespace

GameDataBase::GameDataBase() : options_(getOption()), credentials_(std::make_unique<MemoryCredentialStore>()) {}

GameDataBase::~GameDataBase() = default;

void GameDataBase::setCredentialStore(std::unique_ptr<CredentialStore> store) {
    credentials_ = std::move(store);
}

bool GameDataBase::isOption(OptionKey key) const {
    const auto found = options_.values.find(key);
    return found != options_.values.end() && found->second;
}

Option GameDataBase::getOption() const {
    Option options;
    auto file = load(optionFile);
    for (int left = file.read_uchar(); left > 0; --left) {
        const OptionKey key{file.read_char()};
        const bool on = file.read_bool();
        if (file.exhausted()) break;
        options[key] = on;
    }
    return options;
}

bool GameDataBase::saveOption(const Option& options, bool print) {
    ByteArray file;
    file.write_uchar(static_cast<uint8_t>(options.values.size()));
    for (const auto& [key, on] : options.values) {
        file.write_char(static_cast<int8_t>(key));
        file.write_bool(on);
        options_[key] = on;
    }
    return save(optionFile, file, print);
}

Service GameDataBase::getService() const {
    auto file = load(serviceFile);
    Service record{
        .serverId = file.read_uchar(),
        .serverState = file.read_char(),
        .serverName = file.read_string(),
        .version = file.read_string(),
        .versionNumber = file.read_int(),
        .resourceVersion = file.read_int(),
        .account = file.read_string(),
        .password = file.read_string(),
        .reserved = file.read_char(),
    };
    // Only an older client's file has the password in it, and the next save takes it out.
    if (record.password.empty()) record.password = credentials_->password(record.account);
    raiseToFirstVersion(record);
    return record;
}

bool GameDataBase::saveService(const Service& record, bool print) {
    credentials_->savePassword(record.account, record.password);

    ByteArray file;
    file.write_uchar(record.serverId);
    file.write_char(record.serverState);
    file.write_string(record.serverName);
    file.write_string(record.version);
    file.write_int(record.versionNumber);
    file.write_int(record.resourceVersion);
    file.write_string(record.account);
    file.write_string("");  // The password's place.
    file.write_char(record.reserved);
    return save(serviceFile, file, print);
}

}  // namespace nimbo
