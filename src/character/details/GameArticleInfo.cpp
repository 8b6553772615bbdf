/*
 * Shows what the server tells of an item, as one scrolling panel or as panels side by side for
 * equipment. receiveForwarded() decodes the packet, stores the records and calls the form that
 * fits. That form has makeFrame() clear the old content, piles blocks into a column with Stack,
 * and passes the column to addColumn(), which makes it scroll and adds a bar if it is too long.
 * Columns are built from the bottom up, so the code lists the blocks in the reverse of reading
 * order.
 */
#include "character/details/GameArticleInfo.h"

#include <algorithm>
#include <functional>

#include "core/texts/Fill.h"
#include "core/texts/ItemTexts.h"
#include "core/texts/Palette.h"
#include "core/wire/BuffPacket.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size panelSize{176, 268};
constexpr float panelGap = 4;
// A pair of columns takes 2 * (176 + 4) = 360 points, which the frame of 370 holds; a single one
// takes at most 180 of 192.
constexpr float singleFrameWidth = 192, pairFrameWidth = 370, frameHeight = 296;
constexpr float textWidth = 160;
constexpr float blockGap = 4, separatorGap = 2, signTopGap = 8;
constexpr Size infoSize{120, 40};
constexpr int linkPriority = priority::scene;
constexpr float scrollBarWidth = 3, scrollBarInset = 7, scrollBarMargin = 4;
// Added to the z of a column's view. The views of a pair have z 1 and 2, so their bars lie above
// both at 11 and 12.
constexpr int scrollBarZ = 10;
constexpr Rgba scrollTrack{0, 0, 0, 110}, scrollThumb{236, 214, 160, 255};

enum RootChild { frameTag = 0, holderTag = 1, closeTag = 2 };

constexpr Rgb nameEdge{76, 33, 13};

RichTextStyle textStyle(Rgb colour = color::white, int size = 10) {
    return {.size = size, .color = colour, .priority = linkPriority};
}

/// Wrapping text in a box at least `minimumHeight` high, two points of margin all round.
Node* makeContentForm(std::string_view text, float minimumHeight) {
    auto* label =
        make<SkLabelExtHTML>(text, RichTextStyle{.size = 10, .wrap = {textWidth, 0}, .priority = linkPriority});
    auto* form = make<Node>();
    // The text hangs from the top, and spare height stays below it. Text 12 high with a minimum of
    // 30 gives a box 34 high with the text at y 20.
    form->setSize({label->width() + 4, std::max(label->height(), minimumHeight) + 4});
    form->add(label, {.at = {2, form->height() - 2 - label->height()}});
    return form;
}

// With a minimum of 0 the box is just the text and its margins.
Node* makeOtherDesForm(std::string_view text) {
    return makeContentForm(text, 0);
}

/// Rows stacked from the top down in a block 160 wide and at least 20 high.
Node* stackRows(const std::vector<Node*>& rows) {
    float height = 0;
    for (const Node* row : rows) height += row->height();
    auto* block = make<Node>();
    // With no rows the block is a blank 20 points, which keeps the heading above it apart from the
    // separator below.
    block->setSize({textWidth, std::max(height, 20.0f)});
    // Rows of 12 and 14 make a block 26 high, with the first at y 14 and the second at 0. A single
    // row of 12 sits at y 8 in the minimum of 20.
    float top = block->height();
    for (size_t index = 0; index < rows.size(); ++index) {
        top -= rows[index]->height();
        block->add(rows[index], {.tag = static_cast<int>(index) + 1});
        placeCorner(rows[index], {0, top});
    }
    return block;
}

Node* makeAttributeLines(const ArticleInfo& info) {
    std::vector<Node*> lines;
    for (size_t index = 0; index < info.attrNames.size(); ++index) {
        // The value follows the name directly, with nothing put between them. Indexing both lists
        // by the names' size relies on the reader adding to them in pairs.
        lines.push_back(
            make<SkLabelExtHTML>(info.attrNames[index] + info.attrValues[index],
                                 RichTextStyle{.size = 10, .wrap = {textWidth, 0}, .priority = linkPriority}));
    }
    return stackRows(lines);
}

Node* makeInlayForm(int16_t icon, std::string_view text) {
    auto* row = make<Node>();
    auto* frame = make<Node>();
    // Without the cell picture the frame keeps no size and shows no gem icon; the text then starts
    // 4 points from the left edge.
    if (Sprite* cell = getSprite(npic(1057))) {
        cell->setScale(0.5f);
        frame->setSize(cell->size() * 0.5f);
        frame->add(cell, {.at = frame->size().center()});
        frame->add(getSprite(propsPicture(icon)), {.at = frame->size().center(), .scale = 0.5f});
    }
    auto* label = make<SkLabelExtHTML>(text, RichTextStyle{.size = 10, .wrap = {120, 0}, .priority = linkPriority});
    // The row is as high as the taller of the two, and both hang from its top edge, so a gem text
    // of several lines starts level with the icon.
    row->setSize({frame->width() + 4 + label->width(), std::max(frame->height(), label->height())});
    row->add(frame, {.tag = 0});
    placeCorner(frame, {0, row->height() - frame->height()});
    row->add(label, {.at = {frame->width() + 4, row->height() - label->height()}, .tag = 1});
    return row;
}

Node* makeInlayForm(const ArticleInfo& info) {
    std::vector<Node*> rows;
    for (size_t index = 0; index < info.gemIcons.size(); ++index) {
        rows.push_back(makeInlayForm(info.gemIcons[index], info.gemTexts[index]));
    }
    return stackRows(rows);
}

/// A property's name picture with its value after it, anchored at its centre.
Node* makeOnePropertyForm(std::string_view picture, std::string_view value) {
    auto* cell = make<Node>();
    Sprite* name = getSprite(picture);
    TextLabel* label = getLabel(value, 10);
    const Size nameSize = sizeOf(name);
    cell->setSize({nameSize.width + 4 + label->width(), std::max(nameSize.height, label->height())});
    // makeAttributeForm() places these by their middle and makes up for the width itself, so the
    // anchor and that sum belong together.
    cell->setAnchor(anchor::center);
    cell->add(name, {.at = {nameSize.width / 2, cell->height() / 2}});
    cell->add(label, {.at = {nameSize.width + 4 + label->width() / 2, cell->height() / 2}});
    return cell;
}

Node* makeAttributeForm(const ArticleInfo& info) {
    auto* grid = make<Node>();
    grid->setSize({textWidth, 40});
    const float w = grid->width(), h = grid->height();
    const std::array<std::pair<std::string, std::string>, 4> cells{{
        {pic(6248), std::to_string(info.propertyValue)},
        {pic(6249), info.job},
        {pic(6250), std::to_string(info.useLevel)},
        {pic(6251), info.part},
    }};
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        Node* cell = makeOnePropertyForm(cells[index].first, cells[index].second);
        // Half the cell's width cancels its centre anchor, so the cells of a column share a left
        // edge whatever their width. At w = 160 that edge is 40 - 26.7 = 13.3 on the left and 120
        // - 26.7 = 93.3 on the right.
        const float column = index % 2 == 0 ? w / 4 : 3 * w / 4;
        // The first two cells make the upper row, at y 30 of 40, and the last two the lower one,
        // at y 10.
        const float y = index < 2 ? 3 * h / 4 : h / 4;
        grid->add(cell, {.at = {column + cell->width() / 2 - w / 6, y}, .tag = index + 1});
    }
    return grid;
}

/// Ten stars fill the row; more run past its end.
Node* makeConciseArrForm(const ArticleInfo& info) {
    auto* row = make<Node>();
    row->setSize({textWidth, 18});
    for (int index = 0; index < info.starCount; ++index) {
        auto* star = make<Node>();
        if (Sprite* picture = getSprite(npic(1293))) {
            star->setSize(picture->size() * 0.5f);
            star->add(picture, {.at = star->size().center(), .scale = 0.5f});
        }
        star->setAnchor(anchor::center);
        GameEffectCache::playCartoon_UnRecycle(star, info.starEffectId, {.tag = 1});
        // The row is cut into twentieths of 8 points and the stars stand on the odd ones: 8, 24
        // and so on to 152 for the tenth. An eleventh would stand at 168, beyond the width of 160.
        row->add(star, {.at = {textWidth / 20 * (2 * index + 1), 9}, .tag = index});
    }
    return row;
}

/// The item's cell, and beside it its name, the level it needs and, for a comparison, whether it is worn.
Node* makeItemSignForm(const ArticleInfo& info, bool showState, int priority) {
    auto* block = make<Node>();
    auto* cell = make<GoodsCell>(
        GoodsLook{.picture = propsPicture(info.icon), .quality = info.quality, .effect = info.effectId});
    block->setSize({cell->width() + infoSize.width, cell->height()});
    block->add(cell, {.tag = 0});

    auto* panel = block->add(make<Node>(), {.anchor = anchor::center, .tag = 1});
    panel->setSize(infoSize);
    // The panel is anchored at its centre, so this puts its left edge right against the cell.
    panel->setPosition({block->width() - infoSize.width / 2, block->height() / 2});
    // Equipment carries its enhancement level in the name, as in "Sword(+7)"; a plain item shows
    // the name alone.
    const std::string name =
        info.kind == ArticleInfo::Kind::equipment ? info.name + fmt::format("(+{})", info.plusLevel) : info.name;
    // Light with a dark edge, as the headings are: on the panel's brown a brown name is hard to read.
    RichTextStyle nameStyle = textStyle();
    nameStyle.outline = nameEdge;
    auto* nameLabel = make<SkLabelExtHTML>(name, nameStyle);
    panel->add(nameLabel, {.at = {4, infoSize.height - nameLabel->height() - 2}, .tag = 0});
    panel->add(make<SkLabelExtHTML>(text::fill(text::levelToUse, info.useLevel), textStyle()),
               {.at = {4, 2}, .tag = 1});
    if (showState) {
        const bool worn = info.equipped != 0;
        // The second of the two texts is the one for a worn piece.
        auto* state = make<SkLabelExtHTML>(text::equipStates[worn ? 1 : 0],
                                           RichTextStyle{.size = 12,
                                                         .color = worn ? color::green : Rgb{166, 166, 166},
                                                         .outline = color::black,
                                                         .wrap = {infoSize.width - 60, 0},
                                                         .priority = priority});
        panel->add(state, {.tag = 2});
        // Right-aligned on the level's line: a label 30 wide starts at 120 - 30 = 90. The wrap
        // width of 60 keeps it to the right half of the panel.
        placeCorner(state, {infoSize.width - state->width(), 2});
    }
    return block;
}

/// Lays blocks from the bottom of a column upwards, on one left edge; separators lie across the middle.
class Stack {
public:
    // The column needs its width before the first separator, which is centred by it. Its height
    // may still be 0, since everything is placed from y 0 upwards and addColumn() sets the height
    // afterwards.
    Stack(Node& column, float left) : column_(column), left_(left) {}

    void block(Node* node, float gap = blockGap) {
        // A heading whose picture is not found arrives here as null and takes up neither height
        // nor gap.
        if (!node) return;
        column_.add(node);
        // The gap goes below the block. After a first block 10 high with a gap of 0, the next one
        // stands at y 14 and, if 20 high, brings the height to 34.
        y_ += gap;
        placeCorner(node, {left_, y_});
        y_ += node->height();
    }
    void separator() {
        Node* line = getSprite(npic(1062));
        if (!line) return;
        column_.add(line);
        y_ += separatorGap;
        placeCorner(line, {(column_.width() - line->width()) / 2, y_});
        y_ += line->height();
    }
    void heading(int picture) { block(getSprite(npic(picture))); }
    void pad(float points) { y_ += points; }
    float height() const { return y_; }

private:
    Node& column_;
    float left_;
    float y_ = 0;
};

/// The blocks of one piece of equipment, from the bottom up; gives the column's height.
float makeItemInfoForm(Node& column, const ArticleInfo& info, int priority) {
    // Centres the content boxes, which are the text width plus 4: in a column 180 wide the edge is
    // at (180 - 160 - 4) / 2 = 8, with 8 left on the other side.
    Stack stack(column, (column.width() - textWidth - 4) / 2);
    stack.block(makeOtherDesForm(info.otherDes2), 0);
    stack.separator();
    stack.block(makeContentForm(info.otherContent, 30));
    stack.separator();
    stack.block(makeOtherDesForm(info.otherDes1));
    stack.separator();
    std::string extra;
    // One label holds all the lines, with a line break between two of them and none at the end.
    for (const std::string& line : info.extraLines) extra += (extra.empty() ? "" : "\n") + line;
    stack.block(makeContentForm(extra, 30));
    // A heading comes after its block in the code because it stands above it on the screen.
    stack.heading(1297);
    stack.separator();
    stack.block(makeInlayForm(info));
    stack.heading(1291);
    stack.separator();
    stack.block(makeAttributeLines(info));
    stack.heading(1289);
    stack.separator();
    stack.block(makeAttributeForm(info));
    stack.separator();
    // A piece without stars gets no row at all; an empty one would still take 18 points and a gap.
    if (info.starCount > 0) stack.block(makeConciseArrForm(info));
    stack.block(makeItemSignForm(info, true, priority));
    stack.pad(signTopGap);
    return stack.height();
}

}  // namespace

GameArticleInfo::GameArticleInfo(const WindowArguments& arguments) : priority_(arguments.priority) {
    makeModal(priority_);
    add(make<ColorLayer>(), {.tag = 0});
    // Fully transparent and only there to hold the content: makeFrame() empties it, while the
    // layer behind it stays.
    root_ = add(make<ColorLayer>(Rgba{0, 128, 0, 0}), {.z = 1, .tag = 1});
}

void GameArticleInfo::receiveForwarded(BuffPacket& packet) {
    auto reply = readWhole<ArticleReply>(packet);
    // Comes before the returns below, so it is done for replies that cannot be shown as well.
    GameGc::disappear(packet.id());
    // A view cut short leaves what the window shows; an empty window would take every touch and offer no way out.
    if (!reply && !articleInfoVtr_.empty()) return;
    // A whole reply of an unknown form closes the window even if it already shows something; only
    // a reply cut short spares the old content.
    if (!reply || !reply->known) {
        close();
        return;
    }
    // The records are replaced, not added to, and the form is then built again from nothing.
    articleInfoVtr_ = std::move(reply->records);
    if (reply->form == ArticleReply::Form::item) {
        makeItemForm();
    } else {
        makeEquipForm();
    }
}

void GameArticleInfo::makeFrame(float width) {
    root_->removeChildren();
    // Both lists point at nodes that went with root_'s children, so they have to be emptied along
    // with it. frame_ and holder_ are set anew below for the same reason.
    columns_.clear();
    scrollBars_.clear();
    const Point middle = windowSize().center();
    frame_ = root_->add(make<WindowFrame>(FrameOptions{.size = {width, frameHeight},
                                                       .inner = {width - 12, frameHeight - 22},
                                                       .priority = priority_,
                                                       .onClose = [this] { close(); }}),
                        {.at = middle, .tag = frameTag});
    // Centred by its anchor, but still without a size; each form sets the size for its own number
    // of columns.
    holder_ =
        root_->add(make<Node>(), {.at = middle - Point{0, 5}, .anchor = anchor::center, .z = 1, .tag = holderTag});
}

ScrollView* GameArticleInfo::addColumn(Node* column, Point at, float height) {
    // The caller has set the width; the height is known only now that the blocks are stacked. It
    // must be right before the view is made, as the scroll range comes from it.
    column->setSize({column->width(), height});
    auto* view = make<ScrollView>(Size{column->width(), panelSize.height}, ScrollDirection::vertical, column);
    view->setTouchPriority(priority_);
    const int z = static_cast<int>(columns_.size()) + 1;
    holder_->add(view, {.at = at, .z = z});
    // The blocks that are read first, with the name, are at the top end of the column.
    view->scrollToTop();
    columns_.push_back(view);
    // A column that needs no bar adds null here, so that an index means the same column in both
    // lists.
    scrollBars_.push_back(addScrollBar(*view, at + Point{column->width() - scrollBarInset, 0}, z));
    return view;
}

Node* GameArticleInfo::addScrollBar(ScrollView& view, Point at, int z) {
    // The lines past the panel's foot are read by dragging: the bar says that there are more, and how many.
    const float content = view.contentSize().height, shown = view.height();
    // Content that fits the panel gets neither a bar nor a scroll handler.
    if (content <= shown) return nullptr;
    const float trackHeight = shown - 2 * scrollBarMargin;
    auto* track = holder_->add(make<ColorLayer>(scrollTrack, Size{scrollBarWidth, trackHeight}),
                               {.at = at + Point{0, scrollBarMargin}, .z = z + scrollBarZ});
    // The thumb is to the track as the visible part is to the whole. A panel of 268 has a track of
    // 260, and content 536 high gives a thumb of 130.
    auto* thumb = track->add(make<ColorLayer>(scrollThumb, Size{scrollBarWidth, trackHeight * shown / content}));
    // The view is held by reference in a handler that the view itself owns, and the track and
    // thumb are its neighbours under holder_, so makeFrame() removes them all together.
    const auto follow = [&view, track, thumb] {
        // The lowest offset is the top of the text. Between -268 and 0, an offset of -268 puts the
        // thumb of 130 at y 130, the upper end of its track, -134 puts it at 65 and 0 at the
        // bottom.
        const float lowest = view.minOffset().y, highest = view.maxOffset().y;
        const float fromTop =
            highest > lowest ? std::clamp((view.offset().y - lowest) / (highest - lowest), 0.f, 1.f) : 0;
        thumb->setPosition({0, (track->height() - thumb->height()) * (1 - fromTop)});
    };
    // Called once by hand, because the view was scrolled to the top before it had this handler.
    follow();
    view.onScroll = follow;
    return track;
}

void GameArticleInfo::makeItemForm() {
    form_ = Form::item;
    makeFrame(singleFrameWidth);
    holder_->setSize(panelSize);
    holder_->add(makePanel(Panel::content, panelSize), {.at = panelSize.center(), .tag = 0});

    auto* column = make<Node>();
    column->setSize({panelSize.width, 0});
    Stack stack(*column, (panelSize.width - textWidth - 4) / 2);
    // Only the first record is shown. With none, the frame still appears with two empty text boxes
    // and no item sign.
    const ArticleInfo* info = articleInfoVtr_.empty() ? nullptr : &articleInfoVtr_.front();
    std::string use = info ? info->use : "";
    // The second text goes on a line of its own in the same box, and an empty one adds no blank
    // line.
    if (info && !info->useExt.empty()) use += "\n" + info->useExt;
    stack.block(makeContentForm(use, 60));
    stack.separator();
    stack.heading(1292);
    stack.block(makeContentForm(info ? info->des : "", 60));
    stack.separator();
    stack.heading(1290);
    if (info) {
        stack.block(makeItemSignForm(*info, false, priority_));
        stack.pad(signTopGap);
    }
    // The height is read only after the last block, when the stack has reached its full size.
    addColumn(column, {}, stack.height());
}

void GameArticleInfo::makeEquipForm() {
    form_ = Form::equipment;
    const int count = static_cast<int>(articleInfoVtr_.size());
    // A reply without records still gets the narrow frame, with no panels in it but with its way
    // to close.
    makeFrame(count >= 2 ? pairFrameWidth : singleFrameWidth);

    const float step = panelSize.width + panelGap;
    // Each column owns 180 points, its panel of 176 and half the gap on either side. The panels'
    // centres therefore fall at 90 and 270, and the scrolling columns start at 0 and 180.
    holder_->setSize({count * step, panelSize.height});
    for (int index = 0; index < count; ++index) {
        holder_->add(makePanel(Panel::content, panelSize),
                     {.at = {panelSize.width / 2 + panelGap / 2 + index * step, panelSize.height / 2}, .tag = index});
    }
    for (int index = 0; index < count; ++index) {
        // One step wide rather than one panel wide, so that the blocks are centred over the panel
        // behind them.
        auto* column = make<Node>();
        column->setSize({step, 0});
        const float height = makeItemInfoForm(*column, articleInfoVtr_[index], priority_);
        addColumn(column, {index * step, 0}, height);
    }
}

}  // namespace nimbo
