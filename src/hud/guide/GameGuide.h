#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace nimbo {

/// How a step points at its target: not at all (the overlay only blocks), with the guide's words and a button to go
/// on, with an arrow beside it, or by shading everything else and shrinking a frame onto it.
enum class GuideForm { none, dialogue, arrow, spotlight };

/// What one step of a lesson shows: a picture of its chain's sheet beside the control to touch, the rest in shade.
struct Guidance {
    /// The chain, whose sheet "guide/guide_%02d" (chain − 1) holds the step's picture.
    int guideId = 0;
    /// The picture's frame in that sheet.
    int stepNo = 0;
    /// Left bright; the only place a touch gets through. Empty: nothing does.
    Rect targetRect;
    GuideForm formType = GuideForm::none;
    /// Where the arrow points from: 270 above the target, 90 below it, 0 or 180 right of it.
    float arrowAngle = 0;
    /// The guide's words in the dialogue form, as mark-up.
    std::string cct = "cct";
    /// The picture on the dialogue form's continue button.
    std::string pictureName;
    /// Called by a touch on the target, or by the dialogue form's continue button; the overlay has usually gone once
    /// it returns.
    std::function<void()> onGoonCallback;
    /// Called by the dialogue form's exit button, before the overlay goes.
    std::function<void()> onExitCallback;
    bool playEffect = true;
    /// Whether a touch on the target is kept from the control under it.
    bool swallowTouch = false;
    int effectId = 1036;
    /// Moves the effect and the picture left by its width and up by its height.
    Size effectOffset;
    float effectScale = 1;
};

/// Where a step's tip of `tip`'s size stands: clear of its target and inside the window, covering as little as it can
/// of `avoid`, what the screen gives to read or to touch, and as near the target as that leaves it.
Rect placeTip(Size tip, const Rect& target, Point preferred, const std::vector<Rect>& avoid, Size window);

/// The layer that the tutorial lays over the world for one step. It shades everything but the target, draws a white
/// frame that shrinks onto it, plays an effect beside it and shows the step's picture, and claims every touch that
/// does not land on the target.
class GameGuide : public Layer {
public:
    static constexpr int touchPriority = -137;
    /// The dialogue form's buttons, which must work on the overlay.
    static constexpr int buttonPriority = touchPriority - 1;
    enum Tag { maskTag = 0, effectTag = 1, pictureTag = 2, focusTag = 3 };
    enum DialogueChild { wordsTag = 1, goonTag = 2, exitTag = 3 };

    explicit GameGuide(Guidance guidance = {});

    const Guidance& guidance() const { return guidance_; }
    bool isTouchInside(Point world) const;
    /// The frame's half size now, which halves every tenth of a second; empty once it has gone.
    Size focusSize() const { return focus_; }

    bool touchBegan(const Touch& touch) override;

    /// Points the arrow or the spotlight at a new target, laid out afresh; the other forms only keep the rectangle.
    void upDataGuideInto(Rect target);

    /// The dialogue form's box, with the guide, the words and the two buttons; null in the other forms.
    Node* dialogueBox() const { return dialogue_; }

private:
    /// Builds the record's form: the dialogue, the arrow, or the spotlight with its frame, effect and picture.
    void makeForm();
    void makeDialogueForm();
    /// Goes on with the lesson, from the target or from the dialogue form's button.
    void onGoonDialogue();
    void onExitGuide();
    void makeShade();
    void makeTouchForm();
    void makeFocusCartoon();
    void makeCartoon();
    void shrinkFocus();
    /// Moves the step's picture to where it covers least of what the screen now shows.
    void placeTip();
    /// The boxes of the texts, buttons and cells of the windows and the HUD, which a tip must leave to be read.
    std::vector<Rect> readableBoxes() const;

    Guidance guidance_;
    Size focus_;
    Node* dialogue_ = nullptr;
    /// What the screen showed when the tip was last placed.
    std::optional<std::vector<Rect>> placedAmong_;
};

}  // namespace nimbo
