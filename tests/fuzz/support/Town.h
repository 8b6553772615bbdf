#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "engine/draw/Texture.h"
#include "sandbox/server/Frames.h"
#include "support/engine/OffscreenGl.h"
#include "support/game/GameTest.h"
#include "support/game/WindowRows.h"

namespace nimbo::fuzz {

/// The game in the town of a real world scene, with its always-on handlers, its map and its control panel, drawn
/// headless: entered once through the sandbox, then kept from one input to the next while it stays there.
class Town : public GameTest {
public:
    /// The town as the last input left it, or entered anew when that input took the game away from it, or when this
    /// engine has served long enough for what it records to add up.
    static Town& get();
    /// The same game on whatever scene it shows, the town only if an earlier input entered it: for the targets that
    /// need only the engine's services and a stage to draw on.
    static Town& stage();
    ~Town() override;

    /// The ids that the town and the windows listen for, in order: an input names a reply by its place here.
    static const std::vector<int>& knownIds();

    /// One reply through the link's queue and the dispatcher, as the socket would hand it over.
    void hand(const sandbox::Reply& reply);
    /// A frame of logic, then drawn.
    void frame();
    /// A frame of logic only.
    void logic();
    /// Closes what the input left open and forgets what the game sent.
    void tidy();

    /// Whether pictures share texture pages, as in the game; without, each is a texture of its own and a window opens
    /// in half the time. Set it before the first call of `get`.
    static inline bool sharedPages = true;

    /// Whether the last frame of every input is drawn, asked for or not: the replay of the kept inputs draws it, so
    /// that an input kept from before inputs asked for their frames still shows what it found.
    static inline bool drawEveryInput = false;

    /// What the sandbox sent as the game entered the town.
    const std::vector<sandbox::Reply>& entryReplies() const { return entryReplies_; }

    void TestBody() override {}

private:
    void configure(EngineSetup& setup) override;
    void prepare();
    void enter();
    bool inTown() const;

    /// Holds the pictures that the nodes under `root` show, so that the next input finds them decoded.
    void holdPictures(Node* root);

    Weak<Node> world_;
    std::set<TexturePtr> heldPictures_;
    std::vector<sandbox::Reply> entryReplies_;
    int inputs_ = 0;
};

/// Reads an input of the windows' target: a window row (or none), then replies, each a frame of logic apart unless it
/// says that the next comes in the same frame, and drawn where it asks to be: drawing every frame took a third of an
/// input's time, and what one draw of a window finds the next finds too.
struct ReplyScript {
    /// The replies that one input holds at most, so that no input runs for long only by holding many.
    static constexpr size_t mostSteps = 64;

    /// -1 for none.
    int row = -1;
    struct Step {
        sandbox::Reply reply;
        bool sameFrame = false;
        /// The frame after it is drawn.
        bool drawn = false;
    };
    std::vector<Step> steps;

    static ReplyScript read(std::span<const uint8_t> input);
    /// The input that reads back as this, its ids written as themselves.
    std::vector<uint8_t> write() const;
};

}  // namespace nimbo::fuzz
