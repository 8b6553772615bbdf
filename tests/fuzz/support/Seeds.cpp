/*
 * Builds first inputs for the fuzz targets and writes each to a file of its own. The window
 * scripts come from opening the windows one after another against the sandbox, and some of them
 * are used again as frame streams, so the windows are recorded first. The other seeds come from
 * the pack, from bytes laid out with ByteArray and from texts written out here. They all pass
 * through Writer, which puts a leading byte before the content where a target has several readers.
 */
#include "fuzz/support/Seeds.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "core/util/LZARI.h"
#include "core/wire/ByteArray.h"
#include "engine/services/Files.h"
#include "fuzz/support/Town.h"
#include "social/chat/ChatRules.h"

namespace nimbo::fuzz {
namespace {

namespace fs = std::filesystem;

// The target's name becomes the folder's. ReplayTest looks for a folder under the registered name,
// so the two must match exactly. Folders are made on demand, and a seed of the same name is
// overwritten.
class Writer {
public:
    explicit Writer(fs::path folder) : folder_(std::move(folder)) {}

    void put(std::string_view target, std::string_view name, std::string_view bytes) const {
        const fs::path path = folder_ / target / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    /// With the byte that chooses the reader first.
    void put(std::string_view target, std::string_view name, uint8_t choice, std::string_view bytes) const {
        put(target, name, std::string(1, static_cast<char>(choice)) + std::string(bytes));
    }

private:
    fs::path folder_;
};

// Throws where the pack lacks the file, which ends the recording: seeds already written stay,
// later ones are not made.
std::string packFile(std::string_view name) {
    const auto bytes = files().read(name);
    if (!bytes) throw std::runtime_error(fmt::format("the pack has no {}", name));
    return std::string(textOf(*bytes));
}

std::string textOfArray(const ByteArray& bytes) {
    return std::string(textOf(bytes.readable()));
}

/// The replies of each window as the sandbox gives them, and as the rows know them.
std::vector<ReplyScript> recordWindows(const Writer& out) {
    // get() brings the game into the town if it is not there yet, and that entry is what fills
    // entryReplies().
    Town& town = Town::get();
    std::vector<ReplyScript> scripts;
    ReplyScript entry;
    for (const sandbox::Reply& reply : town.entryReplies()) entry.steps.push_back({reply});
    scripts.push_back(entry);
    // The entry script holds place 0, so each row's file is numbered one higher: row 0 becomes
    // window-001.
    for (size_t row = 0; row < windowRows().size(); ++row) {
        const WindowRow& each = windowRows()[row];
        ReplyScript script{.row = static_cast<int>(row)};
        town.useSandbox();
        openRow(each);
        town.settle();
        // ReplyScript::read stops at mostSteps, so the order matters in a long script: the
        // sandbox's replies, added last, are the first to be cut.
        for (const auto* list : {&each.samples, &each.forwarded, &each.tabAnswers}) {
            for (const sandbox::Reply& reply : *list) script.steps.push_back({reply});
        }
        // Taken before tidy(), which takes the sandbox's replies itself and drops them.
        for (const sandbox::Reply& reply : town.takeSandboxReplies()) script.steps.push_back({reply});
        town.useSandbox(false);
        town.tidy();
        scripts.push_back(std::move(script));
    }
    for (size_t at = 0; at < scripts.size(); ++at) {
        const std::vector<uint8_t> bytes = scripts[at].write();
        out.put("windows", fmt::format("window-{:03}", at), textOf(bytes));
    }
    return scripts;
}

void recordFrames(const Writer& out, const std::vector<ReplyScript>& scripts) {
    // Every seventh script is enough for the streams, each reply in a frame of its own. The
    // leading byte is (at % 5) * 3, so scripts 0, 7, 14, 21 and 28 get 0, 6, 12, 3 and 9, and then
    // it repeats.
    for (size_t at = 0; at < scripts.size(); at += 7) {
        std::string stream;
        for (const ReplyScript::Step& step : scripts[at].steps) stream += sandbox::replyFrame({step.reply});
        out.put("frames", fmt::format("stream-{:03}", at), static_cast<uint8_t>(at % 5 * 3), stream);
    }
}

// Seeds of one target with the same leading byte go to the same reader, as both CSV files do with
// 2.
void recordPack(const Writer& out) {
    out.put("tables", "sheet-plist", 0, packFile("ncontrolPanel/controlPanel@2x.plist"));
    out.put("tables", "location-plist", 0, packFile("pic/worldMapLocation.plist"));
    out.put("tables", "label-json", 1, packFile("title/label.json"));
    out.put("tables", "result-json", 1, packFile("pic/result.json"));
    out.put("tables", "skills-csv", 2, packFile("skill/iskillConf_0.csv"));
    out.put("tables", "sounds-csv", 2, packFile("skill/iskillSound_0.csv"));
    out.put("tables", "sheet", 3, packFile("effect/effect_1002@2x.plist"));
    out.put("tables", "particles", 4, packFile("effect/particle_00.plist"));
    out.put("tables", "defaults", 5, R"({"kUserDefaultKey_FirstInstall": "true", "volume": "7"})");

    out.put("maps", "town", 0, packFile("mapData/40001@2x.dat"));
    out.put("maps", "field", 0, packFile("mapData/40002@2x.dat"));
    out.put("maps", "text", 1, "map[2][3] = {1, 2, 3, 4, 5, 6};");

    out.put("models", "role", 0, packFile("action/role00@2x.ani"));
    out.put("models", "monster", 0, packFile("action/monster1@2x.ani"));
    out.put("models", "body", 1, packFile("action/body1@2x.ani"));
    out.put("models", "wings", 1, packFile("action/wings0@2x.ani"));
}

void recordOwnFiles(const Writer& out) {
    // The order and width of the writes are the file's layout. Here a count of 6 comes first, then
    // six pairs of key and flag, with the even keys on.
    ByteArray option;
    option.write_uchar(6);
    for (int8_t key = 0; key < 6; ++key) {
        option.write_char(key);
        option.write_bool(key % 2 == 0);
    }
    out.put("saved", "option", 0, textOfArray(option));

    ByteArray service;
    service.write_uchar(2);
    service.write_char(1);
    service.write_string("星辰大海");
    service.write_string("1.2");
    service.write_int(2);
    service.write_int(3);
    service.write_string("anna");
    service.write_string("");
    service.write_char(0);
    out.put("saved", "service", 1, textOfArray(service));

    ByteArray version;
    version.write_float(3);
    version.write_int(2);
    version.write_string("mapData/40001@2x.dat");
    version.write_float(2);
    version.write_string("res.zip");
    version.write_float(3);
    out.put("saved", "version", 2, textOfArray(version));

    const std::string text = packFile("skill/iskillConf_0.csv");
    out.put("archives", "lzari", 0, LZARI::Compress(text));
}

void recordTexts(const Writer& out) {
    const chat::AdditiveAsItem sword{.itemId = 9001, .name = "青铜剑", .slot = 3, .icon = 12};
    const chat::AdditiveAsPet pet{.petId = 77, .portrait = 2, .name = "小狐"};
    const std::vector<std::string> lines = {
        "<html><t>世界<t/><c>255,0,0<c/><m>0,0,0<m/><html/><html><p>face/f12<p/><html/>",
        "<html><t>[阿福]<t/><u>1<u/><i>1<i/><v>1234<v/><c>0,255,0<c/><html/>说：你好",
        chat::itemLink(sword, 42),
        chat::petLink(pet, 42),
        "<html><t>组队<t/><u>1<u/><i>3<i/><v>&&<v/><f>fonts/SiC.ttf<f/><s>18<s/><y>1<y/><html/>",
    };
    // The factor 37 spreads the markup's leading bytes to 0, 37, 74, 111 and 148, which all fit in
    // a byte. The unicode target gets the same lines bare.
    for (size_t at = 0; at < lines.size(); ++at) {
        out.put("markup", fmt::format("line-{}", at), static_cast<uint8_t>(at * 37), lines[at]);
        out.put("unicode", fmt::format("line-{}", at), lines[at]);
    }
    out.put("unicode", "wide", std::string("\xF0\x9F\x98\x80\xED\xA0\x80\xC0\x80\xFC\x80\x80\x80\x80\x80", 15));
}

}  // namespace

void recordSeeds(const std::string& folder) {
    const Writer out{fs::path(folder)};
    const std::vector<ReplyScript> scripts = recordWindows(out);
    recordFrames(out, scripts);
    recordPack(out);
    recordOwnFiles(out);
    recordTexts(out);
}

}  // namespace nimbo::fuzz
