/*
 * Answers the start of a client's session: the version check, the server list, the announcements,
 * registration and the log-in itself. The handlers read what to offer from the one LoginDesk kept
 * in the server's state, so accounts registered through 1000 are found by later log-ins. The
 * functions below the handlers build the replies, and publish sets the update that the version
 * check compares against. zipArchive stands apart: it uses no desk or session, only the entries it
 * is given.
 */
#include "sandbox/server/features/Login.h"

#include <charconv>

#include <fmt/format.h>
#include <zlib.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

// Leads each version reply and decides what follows it: nothing after current, a text after
// refused, and the path, version and file names after outdated.
enum VersionStatus : int8_t { current = 0, outdated = 1, refused = 2 };
enum LoginStatus : int8_t { admitted = 0, queued = 4 };
// Shared by the path sent in checkVersion and the keys written in publish, which must agree for
// the announced files to be found.
constexpr std::string_view downloadFolder = "/res/";

/// The last of the dotted numbers of "1.1.0": the resources that the client holds.
int resourceVersionOf(std::string_view version) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken as the
    // number.
    const std::string_view last = version.substr(version.rfind('.') + 1);
    int number = 0;
    // Text that does not start with a digit or a minus sign leaves number at 0, so such a client
    // counts as holding version 0.
    std::from_chars(last.data(), last.data() + last.size(), number);
    return number;
}

void checkVersion(Session& session, FieldReader& in) {
    const std::string version = in.str();
    const LoginDesk& desk = session.server().state<LoginDesk>();
    // A refusal outranks any update, so a refused client is never told of files to fetch.
    if (!desk.refusal.empty()) return session.reply(versionRefused(desk.refusal));

    const ResourceUpdate& update = desk.update;
    // With files at version 3, a client at "1.1.2" yields 2 and is sent the update, while "1.1.3"
    // yields 3 and is current. An update without files never makes a client outdated.
    if (update.files.empty() || resourceVersionOf(version) >= update.version) return session.reply(versionCurrent());
    std::vector<std::string> names;
    for (const auto& [name, contents] : update.files) names.push_back(name);
    const auto path = fmt::format("http://{}:{}{}", Address::host, session.server().address.loginPort, downloadFolder);
    session.reply(versionUpdate(path, update.version, names));
}

/// The fields are the client's; only the account, the password and the server matter here.
void logIn(Session& session, FieldReader& in) {
    // The reader moves on with each call, so the unused fields must still be read, in this order
    // and with these types, or serverName would come from the wrong bytes.
    const std::string account = in.str();
    const std::string password = in.str();
    in.i8();  // the version, then as text, the client's version and its platform
    in.str();
    in.str();
    in.str();
    in.i8();
    const std::string serverName = in.str();

    Server& server = session.server();
    LoginDesk& desk = server.state<LoginDesk>();
    const auto own = desk.accounts.find(account);
    // A registered account is held to its own password alone; the desk's common password counts
    // only for names not found in accounts.
    const bool known = own != desk.accounts.end() ? own->second == password : password == desk.password;
    if (account.empty() || !known) {
        return session.push(1102, requestError(1001, "账号或密码错误"));
    }
    // Stands after the password check, so a failed log-in uses up no round. With queueRounds at 2,
    // two good log-ins are queued and the third is admitted.
    if (desk.queueRounds > 0) {
        --desk.queueRounds;
        return session.reply(loginQueued());
    }
    const std::string sessionId = admit(server, account);
    server.log(fmt::format("{} logs in to {} as {}", account, serverName, sessionId));
    // The reply sends the client on to the game port, with the id from admit both by itself and
    // inside the token. headerByte is left out and so stays 0.
    session.reply(loginGranted({.host = std::string(Address::host),
                                .port = server.address.gamePort,
                                .token = "token-" + sessionId,
                                .sessionId = sessionId,
                                .account = account}));
}

const Feature login([](Handlers& on) {
    on.message(1105, checkVersion);
    on.message(1003, [](Session& session, FieldReader&) {
        session.reply(serverList(session.server().state<LoginDesk>().servers));
    });
    on.message(1485, [](Session& session, FieldReader&) {
        session.reply(announcement(session.server().state<LoginDesk>().announcement));
    });
    on.message(1001, logIn);
    on.message(1030, [](Session& session, FieldReader&) {
        auto& desk = session.server().state<LoginDesk>();
        // Suggests a name from the number of accounts: nimbo0001 while there are none. Nothing is
        // reserved, so asking again before anyone registers gives the same name.
        session.reply(Fields().str(fmt::format("nimbo{:04}", desk.accounts.size() + 1)));
    });
    on.message(1000, [](Session& session, FieldReader& in) {
        const std::string account = in.str();
        const std::string password = in.str();
        auto& accounts = session.server().state<LoginDesk>().accounts;
        // Registration never overwrites: an empty or taken name is refused before the assignment
        // below.
        if (account.empty() || accounts.contains(account)) return session.push(1102, requestError(1000, "账号已存在"));
        accounts[account] = password;
        session.reply(Fields().str("注册成功").str(""));
    });
});

}  // namespace

// Both steps are needed: the desk's copy makes checkVersion announce the files, and the downloads
// hold their contents, "a.png" under "/res/a.png". Downloads from an earlier call under other
// names stay.
void publish(Server& server, const ResourceUpdate& update) {
    server.state<LoginDesk>().update = update;
    for (const auto& [name, contents] : update.files) server.downloads[std::string(downloadFolder) + name] = contents;
}

Fields versionCurrent() {
    return Fields().i8(current);
}

Fields versionRefused(std::string_view text) {
    return Fields().i8(refused).str(text);
}

// The count goes before the names, and the names come without the folder, which httpPath already
// ends with.
Fields versionUpdate(std::string_view httpPath, int version, const std::vector<std::string>& names) {
    return Fields()
        .i8(outdated)
        .str(httpPath)
        .i8(version)
        .i8(std::ssize(names))
        .each(names, [](Fields& out, auto& name) { out.str(name); });
}

Fields serverList(const std::vector<ServerEntry>& servers) {
    return Fields().i8(std::ssize(servers)).each(servers, [](Fields& out, const ServerEntry& entry) {
        out.i8(entry.id).str(entry.name).i8(entry.state).i8(entry.recommended);
    });
}

Fields announcement(const std::vector<std::string>& texts) {
    Fields fields;
    // Three texts are written whatever the desk holds: missing ones become empty strings, and
    // those past the third are dropped.
    for (size_t part = 0; part < 3; ++part) fields.str(part < texts.size() ? texts[part] : "");
    return fields;
}

Fields loginQueued() {
    return Fields().i8(queued);
}

Fields loginGranted(const LoginGrant& grant) {
    return Fields()
        .i8(admitted)
        .str(grant.host)
        .i32(grant.port)
        .i8(grant.headerByte)
        .str(grant.token)
        .str(grant.sessionId)
        .str(grant.account);
}

// Builds the archive in three parts that are joined at the end: local headers with contents, the
// central directory, and the end record. Both loops of headers follow the map's order, by name.
std::string zipArchive(const std::map<std::string, std::string>& entries) {
    Fields local, central;
    // Zip numbers are little-endian, unlike the game's.
    const auto le = [](Fields& out, uint32_t value, int width) {
        // Lowest byte first: 0x04034b50 goes out as 50 4b 03 04.
        for (int byte = 0; byte < width; ++byte) out.i8(value >> (8 * byte));
    };
    for (const auto& [name, contents] : entries) {
        const auto crc =
            static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(contents.data()), contents.size()));
        const auto size = static_cast<uint32_t>(contents.size());
        // Must be taken before this entry's local header is written, since the central directory
        // points to where that header begins. The first entry is at 0; if it has a 5-byte name and
        // 10 bytes of contents, the second is at 30 + 5 + 10 = 45.
        const auto offset = static_cast<uint32_t>(local.bytes().size());
        // The run of fields that the local and the central header share; only what stands around
        // it differs.
        const auto common = [&](Fields& out) {
            le(out, 20, 2);  // version needed
            le(out, 0, 2);   // flags
            le(out, 0, 2);   // stored
            le(out, 0, 4);   // time and date
            le(out, crc, 4);
            // Written twice, as compressed and uncompressed size, which are equal for stored
            // entries.
            le(out, size, 4);
            le(out, size, 4);
            le(out, static_cast<uint32_t>(name.size()), 2);
            le(out, 0, 2);  // extra
        };
        le(local, 0x04034b50, 4);
        common(local);
        local.raw(name).raw(contents);

        le(central, 0x02014b50, 4);
        le(central, 20, 2);  // made by
        common(central);
        le(central, 0, 2);  // comment
        le(central, 0, 2);  // disk
        le(central, 0, 2);  // internal attributes
        le(central, 0, 4);  // external attributes
        le(central, offset, 4);
        central.raw(name);
    }
    Fields end;
    le(end, 0x06054b50, 4);
    le(end, 0, 4);  // disks
    // The entries on this disk, then in the whole archive: the same number, as there is one disk.
    le(end, static_cast<uint32_t>(entries.size()), 2);
    le(end, static_cast<uint32_t>(entries.size()), 2);
    le(end, static_cast<uint32_t>(central.bytes().size()), 4);
    // The central directory follows directly after the local part, so that part's size is the
    // directory's offset.
    le(end, static_cast<uint32_t>(local.bytes().size()), 4);
    le(end, 0, 2);
    return local.bytes() + central.bytes() + end.bytes();
}

}  // namespace sandbox
