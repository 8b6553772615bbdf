/*
 * Builds a box from texts that its owner sets as fields, and turns a press into at most one queued
 * pop-up before closing. The constructor makes only the transparent layers, so title, text and
 * captions have to be set before `gameInit` reads them, while the instructions are looked up at
 * the press. Captions and instructions are paired by index alone.
 */
#include "widgets/popup/GameInfomationCase.h"

#include "core/util/Strings.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr Rgb gold{254, 182, 20};
constexpr float contentHeight = 370;

SkLabelExtShadow* goldLabel(std::string_view text, float size) {
    return make<SkLabelExtShadow>(text, ShadowLabelStyle{.size = size, .color = gold});
}

/// "kind&title&message@left@middle@right"; nothing with fewer than four fields.
std::optional<GamePopUpData> readPopUp(std::string_view instruction) {
    // The caller has cut off the leading "@". "1&Hi&Bye@Null@ok@Null" gives a notice with title
    // "Hi", message "Bye" and middle command "ok", the other two staying blank. An "@" inside the
    // message would shift the commands after it.
    const std::vector<std::string> fields = SplitString(instruction, '@');
    if (fields.size() < 4) return std::nullopt;
    const std::vector<std::string> head = SplitString(fields[0], '&');
    // A short head leaves the title or message empty instead of reading past its end.
    const auto part = [&](size_t index) { return index < head.size() ? head[index] : std::string(); };
    const auto command = [](const std::string& field) { return field.empty() || field == "Null" ? " " : field; };

    GamePopUpData record;
    const int kind = leadingInt(part(0));
    // The kinds are not the values of `CueType`: kind 1 is a notice, while 1 in the enum is a
    // question, so a plain cast would mix them up.
    record.type = kind == 0 ? CueType::countdown : kind == 1 ? CueType::notice : CueType::question;
    record.title = part(1);
    record.message = part(2);
    record.commandL = command(fields[1]);
    record.commandM = command(fields[2]);
    record.commandR = command(fields[3]);
    return record;
}

}  // namespace

GameInfomationCase::GameInfomationCase(Rect frame, int touchPriority, bool swallows) {
    if (frame.size != Size{}) {
        setSize(frame.size);
        setPosition(frame.origin);
    }
    listenForTouches({.priority = touchPriority, .swallows = swallows});
    add(make<ColorLayer>(Rgba{0, 255, 0, 0}), {.z = 0, .tag = backgroundTag});
    content_ = add(make<ColorLayer>(Rgba{0, 128, 12, 0}, Size{windowSize().width, contentHeight}),
                   {.at = windowSize().center(), .z = 1, .tag = contentTag});
    content_->setPlacedByCorner(false);
}

bool GameInfomationCase::gameInit() {
    Sprite* background = content_->add(getSprite("popup/infomationBg"), {.at = content_->size().center()});
    if (!background) return true;
    const Size box = background->size();

    SkLabelExtShadow* title = background->add(goldLabel(SignStr, 20));
    title->setPosition({box.width / 2, box.height - title->height() / 2 - 6});
    auto* body = background->add(
        make<TextLabel>(ContentStr, TextStyle{.size = 16, .box = {box.width - 20, 0}, .align = Align::center}),
        {.z = 1, .tag = 1});
    body->setPosition({box.width / 2, box.height - body->height() / 2 - 40});

    auto* bar = background->add(make<ColorLayer>(Rgba{255, 0, 0, 0}, Size{box.width, 40}),
                                {.at = {0, 10}, .z = 2, .tag = buttonBarTag});
    const auto count = static_cast<float>(BtnStrVtr.size());
    for (int index = 0; index < std::ssize(BtnStrVtr); ++index) {
        SkButton* button =
            getButton({.priority = touchRule().priority, .onClick = [this, index] { onButtonCallback(index); }});
        Sprite* face = getSprite("popup/infomationBtn");
        addCentered(face, goldLabel(BtnStrVtr[index], 16));
        button->setImageForState(face, ButtonState::normal);
        // Centres each button in an equal share of the width: for a box 300 wide with three
        // buttons, x is 50, 150 and 250.
        bar->add(button,
                 {.at = {box.width / (2 * count) * static_cast<float>(2 * index + 1), 20}, .z = index, .tag = index});
    }
    return true;
}

void GameInfomationCase::onButtonCallback(int index) {
    if (InstructVtr.empty()) return;
    // A button beyond the end of the list gets an empty instruction, so it just closes the box.
    const std::string_view instruction =
        index >= 0 && index < std::ssize(InstructVtr) ? trimmed(InstructVtr[index]) : std::string_view();
    // A plain instruction is not a command of this box; only a pop-up is acted on.
    if (instruction.starts_with('@')) {
        if (auto record = readPopUp(instruction.substr(1))) GamePopUp::add(std::move(*record));
    }
    // Kept last, since detaching may end the life of the box whose instruction is being read.
    detach();
}

}  // namespace nimbo
