#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "sandbox/server/Fields.h"
#include "sandbox/server/Frames.h"

namespace sandbox {

class Session;

/// What the server does about each request. A later handler of an id takes the place of an earlier one, which is how
/// a test scripts an answer.
class Handlers {
public:
    using OnMessage = std::function<void(Session&, FieldReader&)>;
    using OnCommand = std::function<void(Session&, const Command&)>;
    using FollowUp = std::function<void(Session&)>;
    /// Also reads the request, which may be a command's.
    using ReadingFollowUp = std::function<void(Session&, FieldReader&)>;
    using Tick = std::function<void(Session&, float seconds)>;

    void message(int id, OnMessage handler);
    void command(int id, OnCommand handler);
    /// For a message that needs no answer.
    void ignore(int id);
    /// Runs once the message or command of that id has been answered. Any number of features may follow one id.
    void after(int id, FollowUp followUp);
    void after(int id, ReadingFollowUp followUp);
    /// Runs as time passes for a connected player.
    void tick(Tick tick);

    /// The ids that were given a second handler.
    const std::vector<int>& replaced() const { return replaced_; }

private:
    friend class Session;

    std::map<int, OnMessage> messages_;
    std::map<int, OnCommand> commands_;
    std::multimap<int, ReadingFollowUp> followUps_;
    std::vector<Tick> ticks_;
    std::vector<int> replaced_;
    std::set<int> ignored_;
};

/// Adds a file's handlers to every server:
///
///     const Feature bag([](Handlers& on) {
///         on.message(1234, [](Session& session, FieldReader&) { session.reply(view(session.state<Bag>())); });
///     });
class Feature {
public:
    explicit Feature(void (*install)(Handlers&));

    static Handlers all();
};

}  // namespace sandbox
