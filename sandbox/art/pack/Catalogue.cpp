/*
 * Turns catalogue lines into recipes that draw, play or pack what the lines describe. An entry
 * with a plain name becomes a recipe at once, while one named "sheet:frame" is held back until
 * finish, when the frames from all files are known. Recipes carry copies of their entries and do
 * the actual work when they are run. Faults are collected with file and line, so that one run
 * reports many.
 */
#include "pack/Catalogue.h"

#include <stdexcept>

#include <fmt/core.h>

#include "kit/Sheet.h"
#include "kit/Tune.h"
#include "pack/Picture.h"

namespace sandbox::art {
namespace {

std::string baseName(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

/// "a" is a@2x.png and "a.jpg" is a@2x.jpg; any other extension, and a leading "=", keep the name as it is.
std::string fileNameOf(const std::string& name) {
    if (name.starts_with('=')) return name.substr(1);
    if (name.ends_with(".jpg")) return name.substr(0, name.size() - 4) + "@2x.jpg";
    return baseName(name).find('.') == std::string::npos ? name + "@2x.png" : name;
}

void makeAnimation(const Entry& entry, Output& output) {
    const int count = static_cast<int>(toNumber(entry.options.at("frames")));
    if (count < 1) throw std::runtime_error("an animation needs a frame");
    Sheet sheet;
    for (int i = 0; i < count; ++i) {
        // Frames are taken at the middle of their share of time: four of them at 0.125, 0.375,
        // 0.625 and 0.875.
        sheet.add(fmt::format("{}_{:02}.png", baseName(entry.name), i), drawPicture(entry, (i + 0.5) / count));
    }
    output.sheet(entry.name, sheet);
}

/// The size is a line's; the glyphs are the caption's characters and printable ASCII.
void makeBitmapFont(const Entry& entry, Output& output) {
    std::string wanted = entry.caption;
    for (char c = ' '; c <= '~'; ++c) {
        // A byte search is enough, since no byte of a longer UTF-8 character equals an ASCII one.
        if (wanted.find(c) == std::string::npos) wanted += c;
    }
    Sheet sheet;
    for (const auto& character : characters(wanted)) {
        Entry glyph = entry;
        glyph.size = "?x" + entry.size;
        glyph.caption = character;
        sheet.add(character, drawPicture(glyph));
    }
    // Has to come before the text below, which prints the x and y that packing sets.
    const Image page = sheet.pack();
    const std::string file = fileNameOf(entry.name);
    const std::string pageFile = file.substr(0, file.rfind('.')) + ".png";
    // The first glyph's height is written for all of them. There is one, as the ASCII characters
    // are always added.
    const int height = sheet.frames().front().image.pixelHeight();
    std::string text = fmt::format(
        "info face=\"placeholder\" size={0} padding=0,0,0,0 spacing=0,0\n"
        "common lineHeight={0} base={0} scaleW={1} scaleH={2} pages=1\npage id=0 file=\"{3}\"\nchars count={4}\n",
        height, page.pixelWidth(), page.pixelHeight(), baseName(pageFile), sheet.frames().size());
    for (const auto& [character, image, x, y] : sheet.frames()) {
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset=0 xadvance={} page=0\n",
                            static_cast<uint32_t>(codePoint(character)), x, y, image.pixelWidth(), height,
                            image.pixelWidth() - height / 8);
    }
    output.file(file, std::move(text));
    output.file(pageFile, page.png());
}

void make(const Entry& entry, Output& output) {
    const std::string file = fileNameOf(entry.name);
    // The order of the tests matters: the tune style wins over a frames option, and that wins over
    // a .fnt name. For a tune the size is its length in seconds and the caption its notes.
    if (entry.style == "tune") {
        output.file(file, encodeTune(entry.caption.empty() ? "A4" : entry.caption, toNumber(entry.size)));
    } else if (entry.options.contains("frames")) {
        makeAnimation(entry, output);
    } else if (file.ends_with(".fnt")) {
        makeBitmapFont(entry, output);
    } else {
        const Image image = drawPicture(entry);
        output.file(file, file.ends_with(".jpg") ? image.jpeg() : image.png());
    }
}

}  // namespace

void Catalogue::read(const std::string& fileName, const std::string& text) {
    // Blank lines count too, so the numbers match an editor's. A line that throws becomes a fault
    // and the next one is still read.
    for (int number = 0; const auto& line : split(text, '\n')) {
        const std::string origin = fmt::format("{}:{}", fileName, ++number);
        try {
            for (const Entry& entry : parseLine(line)) add(entry, origin);
        } catch (const std::exception& error) {
            faults_.push_back(origin + ": " + error.what());
        }
    }
}

void Catalogue::add(const Entry& entry, const std::string& origin) {
    const size_t colon = entry.name.find(':');
    if (colon == std::string::npos) {
        pack_.add({fileNameOf(entry.name), origin, entry.fingerprint(), [entry](Output& out) { make(entry, out); }});
        return;
    }
    Frames& frames = sheets_[entry.name.substr(0, colon)];
    const auto [frame, isNew] = frames.emplace(fileNameOf(entry.name.substr(colon + 1)), Frame{entry, origin});
    if (!isNew) throw std::runtime_error(entry.name + " is listed twice, also at " + frame->second.origin);
}

void Catalogue::addSheet(const std::string& name, const Frames& frames) {
    std::string inputs;
    // The map yields frames by name, so moving lines about in the catalogue does not change the
    // inputs.
    for (const auto& [frameName, frame] : frames) inputs += frame.entry.fingerprint();
    pack_.add({fileNameOf(name), "sheet " + name, inputs, [name, frames](Output& output) {
                   Sheet sheet;
                   for (const auto& [frameName, frame] : frames) {
                       try {
                           sheet.add(frameName, drawPicture(frame.entry));
                       } catch (const std::exception& error) {
                           // The recipe's own origin names just the sheet, so the line of the
                           // failing frame is added here.
                           throw std::runtime_error(frame.origin + ": " + error.what());
                       }
                   }
                   output.sheet(name, sheet);
               }});
}

std::vector<std::string> Catalogue::finish() {
    for (const auto& [name, frames] : sheets_) {
        try {
            addSheet(name, frames);
        } catch (const std::exception& error) {
            // A sheet is created just before its first frame is stored, so begin() is valid.
            faults_.push_back(frames.begin()->second.origin + ": " + error.what());
        }
    }
    return faults_;
}

}  // namespace sandbox::art
