#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nimbo {

enum class CueType : int32_t {
    countdown = 0,      ///< No button; closes when its time is up.
    question = 1,       ///< Left and right.
    notice = 2,         ///< Middle.
    timedQuestion = 3,  ///< Left and right; answers left when its time is up.
    timedOffer = 4,     ///< Middle, which leaves it open; sends the right command when its time is up.
    toast = 5,          ///< A line that floats up and takes no touch.
};

/// One queued pop-up. A blank command sends nothing.
struct GamePopUpData {
    /// What a button does in place of sending its command. It may run after the window that asked has closed, so it
    /// holds what it needs by value.
    using Answer = std::function<void()>;

    CueType type = CueType::countdown;
    int8_t delay = 1;           ///< Seconds; the pop-up acts one second after it has counted down to 0.
    std::string message = " ";  ///< Mark-up, as is the title.
    std::string commandL = " ";
    std::string commandM = " ";
    std::string commandR = " ";
    std::string title = " ";
    int16_t waitId = 0;  ///< The reply that the wait overlay is put up for.
    bool showWait = true;
    /// The commands are typed field lists, "&" between the fields and the message's id last, which go as that
    /// message and wait for its reply; otherwise they are UI commands.
    bool listCommand = false;
    Answer answerL;
    Answer answerR;
    std::string imageLNormal = "npic/npic_1107";  ///< The captions laid on the buttons.
    std::string imageLPressed = "npic/npic_1108";
    std::string imageRNormal = "npic/npic_1105";
    std::string imageRPressed = "npic/npic_1106";
    std::string imageMNormal = "npic/npic_1107";
    std::string imageMPressed = "npic/npic_1108";
};

}  // namespace nimbo
