#include "engine/draw/Pages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unordered_map>
#include <unordered_set>

#include "engine/Engine.h"

namespace nimbo {
namespace {

constexpr int border = 1;
constexpr int whiteSide = 4;
constexpr float texel = 1.f / Pages::side;

/// Free rectangles, each as large as it can be, so that they overlap; a picture goes where it leaves the least of the
/// shorter side. Small pictures and glyphs lie side by side on shelves, strips of one height cut from the free
/// rectangles: a font that lets go of thousands of glyphs at once gives each one's room back to its shelf, beside its
/// neighbours there, where scraps of every size would have made the free rectangles thousands that each later picture
/// and each given-back room is weighed against.
class Packer {
public:
    explicit Packer(TexelArea bounds = {0, 0, Pages::side, Pages::side}) : bounds_(bounds) { reset(); }

    std::optional<TexelArea> take(int width, int height) {
        return width <= shelfWidth && height <= shelfMost ? onShelf(width, height) : takeFree(width, height);
    }

    void giveBack(TexelArea area) {
        if (const auto held = onShelves_.find(key(area)); held != onShelves_.end()) {
            const auto shelf = held->second;
            onShelves_.erase(held);
            return offShelf(shelf, area);
        }
        giveBackFree(area);
    }

    bool empty() const { return takenFree_.empty(); }

private:
    /// Shelves are as tall as their pictures to the next step, and strips of them this wide, so that a height that is
    /// seldom asked for holds little.
    static constexpr int shelfStep = 4;
    static constexpr int shelfMost = 96;
    static constexpr int shelfWidth = 256;

    struct Shelf {
        TexelArea strip;
        /// The free runs of the strip, from its left edge, in order: where each begins and how wide it is.
        std::vector<std::pair<int, int>> runs;
        int held = 0;
    };
    using Shelves = std::list<Shelf>;

    static int64_t key(const TexelArea& area) { return static_cast<int64_t>(area.x) << 32 | area.y; }

    std::optional<TexelArea> onShelf(int width, int height) {
        const int tall = (height + shelfStep - 1) / shelfStep * shelfStep;
        Shelves& shelves = shelves_[tall];
        for (auto shelf = shelves.begin(); shelf != shelves.end(); ++shelf) {
            const auto run = std::ranges::find_if(shelf->runs, [&](const auto& free) { return free.second >= width; });
            if (run == shelf->runs.end()) continue;
            const TexelArea taken{shelf->strip.x + run->first, shelf->strip.y, width, height};
            run->first += width;
            run->second -= width;
            if (run->second == 0) shelf->runs.erase(run);
            ++shelf->held;
            onShelves_.emplace(key(taken), shelf);
            return taken;
        }
        // A new strip, or one just as wide as the picture where the page has no room for a whole one.
        auto strip = takeFree(shelfWidth, tall);
        if (!strip) strip = takeFree(width, tall);
        if (!strip) return std::nullopt;
        Shelf& shelf = shelves.emplace_back(Shelf{.strip = *strip, .held = 1});
        if (strip->width > width) shelf.runs.emplace_back(width, strip->width - width);
        const TexelArea taken{strip->x, strip->y, width, height};
        onShelves_.emplace(key(taken), std::prev(shelves.end()));
        return taken;
    }

    /// The run joins the free runs beside it; an empty shelf gives its strip back.
    void offShelf(Shelves::iterator shelf, const TexelArea& area) {
        if (--shelf->held == 0) {
            const TexelArea strip = shelf->strip;
            shelves_[strip.height].erase(shelf);
            return giveBackFree(strip);
        }
        auto& runs = shelf->runs;
        std::pair<int, int> freed{area.x - shelf->strip.x, area.width};
        auto after = std::ranges::lower_bound(runs, freed);
        if (after != runs.end() && freed.first + freed.second == after->first) {
            freed.second += after->second;
            after = runs.erase(after);
        }
        if (after != runs.begin()) {
            if (auto& before = *std::prev(after); before.first + before.second == freed.first) {
                before.second += freed.second;
                return;
            }
        }
        runs.insert(after, freed);
    }

    std::optional<TexelArea> takeFree(int width, int height) {
        const TexelArea* best = nullptr;
        std::pair<int, int> bestFit{bounds_.width + 1, bounds_.height + 1};
        for (const TexelArea& space : free_) {
            if (space.width < width || space.height < height) continue;
            const int across = space.width - width, down = space.height - height;
            const std::pair fit{std::min(across, down), std::max(across, down)};
            if (fit < bestFit) best = &space, bestFit = fit;
        }
        if (!best) {
            if (!joinedSinceRebuilt_) return std::nullopt;
            rebuild();
            return takeFree(width, height);
        }
        const TexelArea taken{best->x, best->y, width, height};
        takenFree_.emplace(key(taken), taken);
        cut(taken);
        return taken;
    }

    /// The room joins the free rectangles beside it where they line up. That misses some of the largest rectangles,
    /// which are found again when a picture finds no room.
    void giveBackFree(TexelArea area) {
        takenFree_.erase(key(area));
        if (takenFree_.empty()) return reset();
        joinedSinceRebuilt_ = true;
        for (bool joined = true; joined;) {
            joined = false;
            for (auto space = free_.begin(); space != free_.end() && !joined; ++space) {
                if (const auto both = joint(area, *space)) {
                    area = *both;
                    free_.erase(space);
                    joined = true;
                }
            }
        }
        if (std::ranges::none_of(free_, [&](const TexelArea& space) { return space.contains(area); })) {
            std::erase_if(free_, [&](const TexelArea& space) { return area.contains(space); });
            free_.push_back(area);
        }
    }

    void reset() {
        free_ = {bounds_};
        if (bounds_.contains({0, 0, whiteSide, whiteSide})) cut({0, 0, whiteSide, whiteSide});
        joinedSinceRebuilt_ = false;
    }

    /// The largest free rectangles again, cut around all that is taken: when a picture finds no room otherwise.
    void rebuild() {
        reset();
        for (const auto& [at, taken] : takenFree_) cut(taken);
    }

    /// Replaces every free rectangle that the taken one overlaps with the parts of it on each side. No free rectangle
    /// contains another, and none of the others can lie inside such a part, so that only the parts are weighed against
    /// the rest: a page of thousands of pictures takes the next in linear time.
    void cut(const TexelArea& taken) {
        std::vector<TexelArea> parts;
        std::erase_if(free_, [&](const TexelArea& space) {
            if (!space.overlaps(taken)) return false;
            if (taken.x > space.x) parts.push_back({space.x, space.y, taken.x - space.x, space.height});
            if (taken.right() < space.right())
                parts.push_back({taken.right(), space.y, space.right() - taken.right(), space.height});
            if (taken.y > space.y) parts.push_back({space.x, space.y, space.width, taken.y - space.y});
            if (taken.bottom() < space.bottom())
                parts.push_back({space.x, taken.bottom(), space.width, space.bottom() - taken.bottom()});
            return true;
        });
        // Of two that contain each other only the larger stays.
        std::ranges::sort(parts, std::greater{}, [](const TexelArea& space) { return space.width * space.height; });
        for (const TexelArea& part : parts) {
            if (std::ranges::none_of(free_, [&](const TexelArea& larger) { return larger.contains(part); }))
                free_.push_back(part);
        }
    }

    /// The rectangle that the two make when they share a whole side.
    static std::optional<TexelArea> joint(const TexelArea& a, const TexelArea& b) {
        if (a.y == b.y && a.height == b.height && (a.right() == b.x || b.right() == a.x))
            return TexelArea{std::min(a.x, b.x), a.y, a.width + b.width, a.height};
        if (a.x == b.x && a.width == b.width && (a.bottom() == b.y || b.bottom() == a.y))
            return TexelArea{a.x, std::min(a.y, b.y), a.width, a.height + b.height};
        return std::nullopt;
    }

    TexelArea bounds_;
    std::vector<TexelArea> free_;
    /// Taken from the free rectangles, by where each lies: a shelf's strip counts once.
    std::unordered_map<int64_t, TexelArea> takenFree_;
    /// Joining given-back room to its neighbours misses the larger rectangles that it makes with the free ones around
    /// it, so that a page mostly empty after pictures of every size came and went could take no large one more.
    bool joinedSinceRebuilt_ = false;
    std::map<int, Shelves> shelves_;                            ///< By height.
    std::unordered_map<int64_t, Shelves::iterator> onShelves_;  ///< By where each picture on a shelf lies.
};

}  // namespace

/// A page's pixels, and the large pictures decoded beside them, come and go with the windows. The C library hands
/// out so large a block from the heap once one of its size has been freed, where a freed one stays in the process
/// among smaller ones: a fixed threshold keeps every block of a megabyte or more mapped on its own, so that it goes
/// back to the system as soon as it is freed.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    [[maybe_unused]] static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
#endif
}

namespace {
uint32_t givenBack = 0;
}  // namespace

void giveBackFreeMemory() {
    ++givenBack;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

uint32_t freeMemoryGivenBack() {
    return givenBack;
}

/// The first page's room, by kind: the window's pictures, which come and go, in one part, what the game keeps for
/// long (the actors' sheets, the font's glyphs) in parts of their own, so that what stays never splits the room that
/// the next window's pictures take, and a later round finds the room that the first found.
constexpr TexelArea firstPageZone(PageKind kind) {
    constexpr int half = Pages::side / 2;
    switch (kind) {
        case PageKind::kept: return {0, half, half, half};
        case PageKind::glyphs: return {half, half, half, half};
        case PageKind::shown: break;
    }
    return {0, 0, Pages::side, half};
}

class Page {
public:
    /// The first page is shared by every kind, each in a part of its own; the others each hold one kind.
    Page(PageKind kind, bool first) : kind_(kind) {
        if (first) {
            for (const PageKind each : {PageKind::shown, PageKind::kept, PageKind::glyphs})
                packers_[static_cast<size_t>(each)] = Packer(firstPageZone(each));
            zoned_ = true;
        }
        keepLargeBlocksApart();
        auto state = std::make_unique<Texture::State>();
        state->isPage = true;
        state->image = {Pages::side, Pages::side, std::vector<uint8_t>(Pages::side * Pages::side * bytesPerPixel)};
        texture_ = std::make_shared<Texture>(std::move(state));
        for (int y = 0; y < whiteSide; ++y) std::memset(row(y), 255, whiteSide * bytesPerPixel);
    }

    const TexturePtr& texture() const { return texture_; }
    Packer& packer(PageKind kind) { return packers_[static_cast<size_t>(kind)]; }
    PageKind kind() const { return kind_; }
    bool zoned() const { return zoned_; }
    const PageUse& use() const { return use_; }

    /// Those placed on it, for `Pages::gather`.
    std::unordered_set<PagePiece*>& pieces() { return pieces_; }

    void hold(PageKind kind, const TexelArea& room, int change) {
        use_.pieces[static_cast<size_t>(kind)] += change;
        use_.texels[static_cast<size_t>(kind)] += change * static_cast<int64_t>(room.width) * room.height;
    }

    /// To be sent again.
    void changed(const TexelArea& area) { texture_->state().stale.push_back(area); }

    uint8_t* row(int y, int x = 0) {
        Image& image = texture_->state().image;
        return &image.pixels[y * image.rowBytes() + x * bytesPerPixel];
    }

    const uint8_t* row(int y, int x = 0) const {
        const Image& image = texture_->state().image;
        return &image.pixels[y * image.rowBytes() + x * bytesPerPixel];
    }

private:
    PageKind kind_;
    bool zoned_ = false;
    TexturePtr texture_;
    /// By kind, on the first page; else the first serves.
    std::array<Packer, 3> packers_;
    PageUse use_{.kind = kind_};
    std::unordered_set<PagePiece*> pieces_;
};

PagePiece::PagePiece(std::shared_ptr<Page> page, TexelArea area, TexelArea source, int width, int height, PageKind kind)
    : source_(source), sourceWidth_(width), sourceHeight_(height), pageTexture_(nullptr), kind_(kind) {
    place(std::move(page), area);
}

void PagePiece::place(std::shared_ptr<Page> page, TexelArea area) {
    page_ = std::move(page);
    pageTexture_ = page_->texture().get();
    area_ = area;
    window_ = {.corner = {area.x * texel, area.bottom() * texel},
               .across = {area.width * texel, 0},
               .up = {0, -area.height * texel}};
    fromSource_ = {sourceWidth_ * texel,        0, 0, sourceHeight_ * texel, (area.x - source_.x) * texel,
                   (area.y - source_.y) * texel};
    page_->hold(kind_, area_, 1);
    page_->pieces().insert(this);
}

TexelArea PagePiece::room() const {
    return {area_.x - border, area_.y - border, area_.width + 2 * border, area_.height + 2 * border};
}

PagePiece::~PagePiece() {
    page_->hold(kind_, area_, -1);
    page_->pieces().erase(this);
    page_->packer(page_->zoned() ? kind_ : PageKind::shown).giveBack(room());
}

Image PagePiece::pixels() const {
    Image image{area_.width, area_.height};
    image.pixels.resize(image.rowBytes() * area_.height);
    for (int y = 0; y < area_.height; ++y) {
        const uint8_t* from = page_->row(area_.y + y, area_.x);
        std::copy(from, from + image.rowBytes(), &image.pixels[y * image.rowBytes()]);
    }
    return image;
}

const PagePiece* Pages::partOf(Texture::State& picture, const Rect& part) {
    if (picture.isPage || picture.paintings || !takePictures()) return nullptr;
    const auto texels = [&](float points) { return static_cast<int>(std::lround(points * picture.pixelsPerPoint)); };
    const TexelArea area{texels(part.origin.x), texels(part.origin.y), texels(part.size.width),
                         texels(part.size.height)};
    if (const auto known = picture.parts.find(area); known != picture.parts.end()) return known->second.get();
    const Image& image = picture.image;
    if (!fits(area.width, area.height) || !TexelArea{0, 0, image.width, image.height}.contains(area)) return nullptr;
    // The frames of a sheet are cut from its pixels, which are kept while it lives.
    if (image.pixels.empty()) {
        auto decoded = decodeImage(picture.encoded);
        if (decoded && decoded->width == image.width && decoded->height == image.height) {
            picture.image = std::move(*decoded);
            picture.encoded = {};
        }
    }
    PiecePtr& piece = picture.parts[area];
    if (!picture.image.pixels.empty()) piece = getInstance().add(picture.image, area, picture.pageKind);
    return piece.get();
}

bool Pages::takePictures() {
    return Engine::current().setup().sharedPages;
}

bool Pages::fits(int width, int height) {
    constexpr int share = side * side / 16;
    return width > 0 && height > 0 && width <= side / 2 && height <= side / 2 && width * height <= share;
}

TextureWindow Pages::white() {
    return {{whiteSide / 2.f * texel, whiteSide / 2.f * texel}, {}, {}};
}

const TexturePtr& Pages::anyPage() {
    if (!first_) first_ = std::make_shared<Page>(PageKind::shown, true);
    return first_->texture();
}

size_t Pages::pageCount() const {
    return (first_ ? 1 : 0) +
           static_cast<size_t>(std::ranges::count_if(pages_, [](const auto& page) { return !page.expired(); }));
}

size_t Pages::pageCount(PageKind kind) const {
    const auto live = std::ranges::count_if(pages_, [&](const auto& page) {
        const auto held = page.lock();
        return held && held->kind() == kind;
    });
    return (first_ && kind == PageKind::shown ? 1 : 0) + static_cast<size_t>(live);
}

void Pages::gather() {
    if (!first_) return;
    std::erase_if(pages_, [](const auto& page) { return page.expired(); });
    // The newest first: the older pages, and the first above all, are where the room is wanted.
    for (size_t at = pages_.size(); at-- > 0;) {
        const std::shared_ptr<Page> page = pages_[at].lock();
        if (!page) continue;
        std::vector<PagePiece*> pieces(page->pieces().begin(), page->pieces().end());
        if (std::ranges::any_of(pieces, [](PagePiece* piece) { return piece->weak_from_this().use_count() > 1; }))
            continue;
        // The largest first, so that the small fill in around them; all of them or none.
        std::ranges::sort(pieces, std::greater{}, [](const PagePiece* piece) {
            return static_cast<int64_t>(piece->area_.width) * piece->area_.height;
        });
        std::vector<std::pair<std::shared_ptr<Page>, TexelArea>> rooms;
        const auto findRoom =
            [&](const PagePiece& piece) -> std::optional<std::pair<std::shared_ptr<Page>, TexelArea>> {
            const TexelArea room = piece.room();
            if (const auto area = first_->packer(piece.kind_).take(room.width, room.height)) return {{first_, *area}};
            for (size_t before = 0; before < at; ++before) {
                const auto other = pages_[before].lock();
                if (!other || other->kind() != page->kind()) continue;
                if (const auto area = other->packer(PageKind::shown).take(room.width, room.height))
                    return {{other, *area}};
            }
            return std::nullopt;
        };
        for (const PagePiece* piece : pieces) {
            auto found = findRoom(*piece);
            if (!found) break;
            rooms.push_back(std::move(*found));
        }
        if (rooms.size() < pieces.size()) {
            for (size_t i = 0; i < rooms.size(); ++i)
                rooms[i]
                    .first->packer(rooms[i].first->zoned() ? pieces[i]->kind_ : PageKind::shown)
                    .giveBack(rooms[i].second);
            continue;
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            PagePiece& piece = *pieces[i];
            const auto& [target, room] = rooms[i];
            const TexelArea from = piece.room();
            for (int y = 0; y < room.height; ++y)
                std::copy_n(page->row(from.y + y, from.x), room.width * bytesPerPixel, target->row(room.y + y, room.x));
            target->changed(room);
            page->hold(piece.kind_, piece.area_, -1);
            page->pieces().erase(&piece);
            page->packer(PageKind::shown).giveBack(from);
            piece.place(target, {room.x + border, room.y + border, piece.area_.width, piece.area_.height});
        }
        ++moves_;
    }
    std::erase_if(pages_, [](const auto& page) { return page.expired(); });
}

std::vector<PageUse> Pages::use() const {
    std::vector<PageUse> pages;
    if (first_) {
        pages.push_back(first_->use());
        pages.back().first = true;
    }
    for (const auto& known : pages_) {
        if (const auto page = known.lock()) pages.push_back(page->use());
    }
    return pages;
}

std::pair<std::shared_ptr<Page>, TexelArea> Pages::room(int width, int height, PageKind kind) {
    anyPage();
    std::erase_if(pages_, [](const auto& page) { return page.expired(); });
    // The first page stays, so that whatever holds a place in it strands nothing: every kind goes there while its part
    // of it has room, and shares one draw call with fills.
    if (const auto area = first_->packer(kind).take(width, height)) return {first_, *area};
    for (const auto& known : pages_) {
        const auto page = known.lock();
        if (page->kind() != kind) continue;
        if (const auto area = page->packer(PageKind::shown).take(width, height)) return {page, *area};
    }
    auto page = std::make_shared<Page>(kind, false);
    pages_.push_back(page);
    if (onNewPage_) onNewPage_(kind, width, height);
    const auto area = page->packer(PageKind::shown).take(width, height);
    return {std::move(page), *area};
}

PiecePtr Pages::add(const Image& image, TexelArea area, PageKind kind) {
    if (!fits(area.width, area.height) || !TexelArea{0, 0, image.width, image.height}.contains(area)) return nullptr;
    const auto [page, room] = this->room(area.width + 2 * border, area.height + 2 * border, kind);
    const auto clamped = [](int value, int high) { return std::clamp(value, 0, high - 1); };
    for (int y = 0; y < room.height; ++y) {
        const uint8_t* source = &image.pixels[clamped(area.y - border + y, image.height) * image.rowBytes()];
        uint8_t* target = page->row(room.y + y, room.x);
        const auto copy = [&](int column, int count = 1) {
            target = std::copy_n(source + column * bytesPerPixel, count * bytesPerPixel, target);
        };
        for (int x = area.x - border; x < area.x; ++x) copy(clamped(x, image.width));
        copy(area.x, area.width);
        for (int x = area.right(); x < area.right() + border; ++x) copy(clamped(x, image.width));
    }
    page->changed(room);
    return std::make_shared<PagePiece>(page, TexelArea{room.x + border, room.y + border, area.width, area.height}, area,
                                       image.width, image.height, kind);
}

PiecePtr Pages::add(const Coverage& shape) {
    if (shape.values.empty() || !fits(shape.width, shape.height)) return nullptr;
    const auto [page, room] = this->room(shape.width + 2 * border, shape.height + 2 * border, PageKind::glyphs);
    for (int y = 0; y < room.height; ++y) std::memset(page->row(room.y + y, room.x), 0, room.width * bytesPerPixel);
    const uint8_t* value = shape.values.data();
    for (int y = 0; y < shape.height; ++y) {
        uint8_t* target = page->row(room.y + border + y, room.x + border);
        for (int x = 0; x < shape.width; ++x, target += bytesPerPixel) std::memset(target, *value++, bytesPerPixel);
    }
    page->changed(room);
    const TexelArea area{room.x + border, room.y + border, shape.width, shape.height};
    return std::make_shared<PagePiece>(page, area, TexelArea{0, 0, shape.width, shape.height}, shape.width,
                                       shape.height, PageKind::glyphs);
}

}  // namespace nimbo
