/*
 * Searches a grid by growing a list of steps, each linked to the one before it, while a priority
 * queue picks the step to extend next. Once the goal comes out of the queue, the links are walked
 * back and reversed into a route. A search also stores its grid size, which the cell queries rely
 * on afterwards.
 */
#include "world/map/BStarFinderKK.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

namespace nimbo {
namespace {

constexpr int noStep = -1;

/// The last cell of a route, linked to the step before it.
struct Step {
    int x;
    int y;
    int previous;
};

struct Candidate {
    int score;
    int step;

    /// Whether `other` goes first: the lower score, and among equals the newer step.
    bool operator<(const Candidate& other) const {
        return score != other.score ? score > other.score : step < other.step;
    }
};

/// Up, right, down, left. The order decides between routes of one score.
constexpr std::pair<int, int> neighbours[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

std::vector<int> BStarFinderKK::find(int x1, int y1, int x2, int y2, int columns, int rows) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    const auto tileOf = [this](int x, int y) { return y * columns_ + x; };
    if (x1 == x2 && y1 == y2) return {tileOf(x1, y1)};

    std::vector<Step> steps{{x1, y1, noStep}};
    std::vector<bool> visited(columns_ * rows_);
    if (onGrid(x1, y1)) visited[tileOf(x1, y1)] = true;
    std::priority_queue<Candidate> open;
    open.push({0, 0});

    int last = noStep;
    while (!open.empty()) {
        const Candidate best = open.top();
        open.pop();
        const Step from = steps[best.step];
        if (from.x == x2 && from.y == y2) {
            last = best.step;
            break;
        }
        for (const auto& [dx, dy] : neighbours) {
            const int x = from.x + dx;
            const int y = from.y + dy;
            // The hit test must come first: a cell off the grid counts as closed, so `visited` is
            // not indexed out of range.
            if (isHit(x, y) || visited[tileOf(x, y)]) continue;
            visited[tileOf(x, y)] = true;
            // Scores add up along the route: with the goal three cells to the right, the straight
            // way scores 2, then 2 + 1 = 3, then 3 + 0 = 3.
            open.push({best.score + std::abs(x2 - x) + std::abs(y2 - y), static_cast<int>(steps.size())});
            steps.push_back({x, y, best.step});
        }
    }

    std::vector<int> route;
    for (int index = last; index != noStep; index = steps[index].previous) {
        const Step& step = steps[index];
        // Open cells with neither floor nor stairs can be crossed but are left out, so successive
        // entries may lie apart.
        if (isAisle(step.y, step.x) || isStairs(step.y, step.x)) route.push_back(tileOf(step.x, step.y));
    }
    std::ranges::reverse(route);
    return route;
}

std::vector<int> BStarFinderKK::find(int x1, int y1, int goalTile, int columns, int rows) {
    if (columns <= 0) return {};
    return find(x1, y1, goalTile % columns, goalTile / columns, columns, rows);
}

CellAttribute BStarFinderKK::cell(int x, int y) const {
    if (!onGrid(x, y)) return {};
    // Cells run by column, route tiles by row: with 10 columns and 5 rows, x 2 and y 3 is cell 13
    // but tile 32.
    const size_t index = x * rows_ + y;
    return index < cells_.size() ? cells_[index] : CellAttribute{};
}

}  // namespace nimbo
