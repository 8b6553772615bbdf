#pragma once

#include <vector>

#include "character/details/DetailsRecords.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollView;
class WindowFrame;

/// The details of one item, or of two pieces of equipment side by side for comparison. The world opens it for each
/// reply that describes an item and hands it the reply; it takes every touch beneath its priority until its close
/// button is pressed.
class GameArticleInfo : public Window {
public:
    enum class Form { item, equipment };

    explicit GameArticleInfo(const WindowArguments& arguments = {});

    /// Draws the records of an item-view reply; a reply of a form it does not know closes the window.
    void receiveForwarded(BuffPacket& packet) override;

    Form form() const { return form_; }
    const std::vector<ArticleInfo>& records() const { return articleInfoVtr_; }
    /// The frame of the form on show.
    WindowFrame* frame() const { return frame_; }
    /// The scrolling column of each record, left to right.
    const std::vector<ScrollView*>& columns() const { return columns_; }
    /// Beside each column, the bar that shows how much of it is seen and where; null for a column that fits its panel.
    const std::vector<Node*>& scrollBars() const { return scrollBars_; }

private:
    void makeItemForm();
    void makeEquipForm();
    void makeFrame(float width);
    ScrollView* addColumn(Node* column, Point at, float height);
    Node* addScrollBar(ScrollView& view, Point at, int z);

    int priority_;
    Node* root_ = nullptr;
    WindowFrame* frame_ = nullptr;
    Node* holder_ = nullptr;
    Form form_ = Form::item;
    std::vector<ArticleInfo> articleInfoVtr_;
    std::vector<ScrollView*> columns_;
    std::vector<Node*> scrollBars_;
};

}  // namespace nimbo
