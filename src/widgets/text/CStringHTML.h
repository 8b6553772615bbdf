#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

// The mark-up: plain runs, and segments such as
//     <html><t>text<t/><c>255,0,0<c/><m>0,0,0<m/><u>1<u/><i>7<i/><v>payload<v/><html/>
//     <html><p>face/f12<p/><html/>
// t text, p picture, c colour, m outline, f font, s size, y shadow, u underline, i number, v payload.
// A text's style counts only after its "<t/>". Nothing nests and nothing is escaped; any text can be read.

namespace nimbo {

inline constexpr std::string_view gameFont = "fonts/SiC.ttf";
/// The outline colour that stands for none. White is an ordinary one.
inline constexpr Rgb noOutline{255, 255, 254};
/// Mark-up comes from other players too; a run in larger letters than these is left out.
inline constexpr int maxFontSize = 200;

/// One character, one run of characters or one picture of a marked-up text.
struct CStringHTML {
    std::string text;  ///< Of a picture, its name.
    Rgb color = color::white;
    std::string fontName{gameFont};
    bool underline = false;  ///< Marks a link.
    int fontSize = 0;        ///< The label's unless above 0.
    int itemId = 0;
    std::string value;
    bool isPicture = false;
    int shadow = 0;  ///< The drop shadow's offset, when above 0.
    Rgb strokeColor = noOutline;
    int segment = 0;
};

namespace markup {

/// A byte and the continuation bytes after it; nothing of an empty text.
std::string_view firstCharacter(std::string_view text);

/// From the key's first opening tag to its last closing one. Without them: the whole body for 't', else nothing.
std::string_view getValueByKeyString(std::string_view body, char key);

/// One record for each segment that shows something, holding all its text. `counter` numbers the segments.
std::vector<CStringHTML> readSegments(std::string_view text, int& counter, Rgb color);
/// One record for each character or picture.
std::vector<CStringHTML> creatLabelExtHTML(std::string_view text, int& counter, Rgb color);
/// The characters, or the picture, of one segment.
std::vector<CStringHTML> getStringHTMLVector(const CStringHTML& segment);

}  // namespace markup

}  // namespace nimbo
