#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

namespace nimbo {

class BuffPacket;
class EditBox;
class GameMenu;
struct ServerNotice;

/// Over the log-in menu, as its child 4: log-in with an account and password of the game's own, and two ways to
/// register one. It works through the menu's choices and the menu's replies.
class GameMenuExt : public Layer {
public:
    enum class Form : int8_t { none = 0, quickRegistration = 1, registration = 2 };
    /// The edit boxes by tag. The log-in form has two; the registration forms share the odd tags, the quick one
    /// leaving out the repeated password.
    enum Box { loginPassword = 0, loginAccount = 1, password = 1, repeat = 3, account = 3, registeredAccount = 5 };

    explicit GameMenuExt(GameMenu& menu);

    void showLogin(std::string_view account, std::string_view password);
    void showRegistration(Form form);
    Form getForGui() const { return forGui_; }
    /// The edit box of that tag in the form shown; null when there is none.
    EditBox* box(int tag) const;

    bool touchBegan(const Touch&) override { return true; }

private:
    Node* makePanel(Size size, std::string_view title, bool onPlate);
    EditBox* addRow(Node& form, float& y, std::string_view label, int boxTag, int labelTag, size_t limit, bool masked,
                    std::string_view text = {});
    void addConfirm(Node& panel, std::function<void()> confirm);
    void makeFastRegistForm(std::string_view account);
    void makeRegistForm();
    std::string entry(int tag) const;
    /// Pops up what is missing; true when all is there.
    bool checked(const std::string& accountText, const std::string& passwordText) const;

    void onGoToFastRegistButtonCallback();
    void onFastRegistButtonCallback();
    void onRegistButtonCallback();
    void onLoginButtonCallback();
    void onGetRegisterQuickCallback(const ServerNotice& proposed);

    GameMenu& menu_;
    Node* container_ = nullptr;
    Node* form_ = nullptr;
    Form forGui_ = Form::none;
};

}  // namespace nimbo
