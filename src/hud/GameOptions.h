#pragma once

#include <array>
#include <functional>

#include "core/storage/GameDataBase.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class WindowFrame;

/// The settings: six switches, reset and save. Music and the joystick's placement change at once; all six are
/// written to the options file on reset, save and close.
class GameOptions : public Window {
public:
    static constexpr int optionCount = 6;
    static constexpr int panelTag = 999;

    GameOptions();

    void gameInit() override;
    void close() override;

    bool readOptonMap(OptionKey key) const;
    SkButton* row(OptionKey key) const { return rows_[static_cast<int>(key)]; }
    bool ticked(OptionKey key) const;
    SkButton* resetButton() const { return reset_; }
    SkButton* saveButton() const { return save_; }
    WindowFrame* frame() const { return frame_; }

private:
    void onButtonCallBack(OptionKey key);
    void resetOptionCallBack();
    void saveOption();
    void updataChoisButton(OptionKey key);

    Option optionMap_;
    std::array<SkButton*, optionCount> rows_{};
    SkButton* reset_ = nullptr;
    SkButton* save_ = nullptr;
    WindowFrame* frame_ = nullptr;
    bool closing_ = false;
};

}  // namespace nimbo
