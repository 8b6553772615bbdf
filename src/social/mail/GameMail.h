#pragma once

#include <optional>
#include <vector>

#include "social/mail/MailRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GoodsCell;
class PriceTag;
class ScrollList;
class ScrollView;
class SkButton;
class SkLabelExtHTML;
class WindowFrame;

/// The mailbox: the mails on the left, each with its title, whether it has been read and whether something is
/// attached, with buttons to take every attachment and to delete every mail; on the right the mail opened, its text,
/// its silver and its goods, which can be taken, and a button to delete it. The server decides every outcome.
class GameMail : public Window {
public:
    GameMail();

    void gameInit() override;

    const std::vector<MailInfo>& mailListVtr() const { return mailListVtr_; }
    /// The mail opened, while one is.
    const std::optional<MailDetail>& openMail() const { return mailDetail_; }
    /// The highlighted row, or -1.
    int preSelect() const { return preSelect_; }
    ScrollList& mailTable() const { return *mailTable_; }
    WindowFrame& frame() const { return *frame_; }
    SkButton& takeButton() const { return *take_; }
    SkButton& deleteButton() const { return *delete_; }
    SkButton& takeAllButton() const { return *takeAll_; }
    SkButton& deleteAllButton() const { return *deleteAll_; }
    GoodsCell& attachmentCell() const { return *cell_; }

private:
    void onGetMailBoxCallBack(const MailBox& box);
    void onOperMailCallBack(BuffPacket& packet);
    void onDelMailCallBack(const MailIdReply& reply);

    void makeMailPanel();
    void makeMailListPanel(Node& side);
    void makeMailDetailPanel(Node& side);
    void makeMailTable();
    Node* makeMailTableItem(const MailInfo& mail) const;
    void notifyForIndex(int current);
    void loadMailDetailData(const MailDetail& mail);
    /// Closes the mail open, and blanks its side.
    void clearMemory_detail();

    void onRecieveAllGoodsCallBack();
    void onDeleteAllMailCallBack();
    void onRecieveGoodsCallBack();
    void onDeleteMailCallBack();
    void onViewGoodsCallBack();

    int rowOf(int32_t mailId) const;
    void markRead(int row);
    void markTaken(int row);

    WindowFrame* frame_ = nullptr;
    ScrollList* mailTable_ = nullptr;
    SkLabelExtHTML* header_ = nullptr;
    /// Where the left middle of each of the labels that change lies.
    Point headerMiddle_, goodsNameMiddle_;
    ScrollView* bodyView_ = nullptr;
    SkLabelExtHTML* body_ = nullptr;
    PriceTag* currency_ = nullptr;
    SkLabelExtHTML* goodsName_ = nullptr;
    GoodsCell* cell_ = nullptr;
    SkButton* take_ = nullptr;
    SkButton* delete_ = nullptr;
    SkButton* takeAll_ = nullptr;
    SkButton* deleteAll_ = nullptr;

    std::vector<MailInfo> mailListVtr_;
    std::optional<MailDetail> mailDetail_;
    int currentSelect_ = 0;
    int preSelect_ = -1;
    MailOperation operType_ = MailOperation::none;
};

}  // namespace nimbo
