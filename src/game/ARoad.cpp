#include "game/ARoad.h"

#include <optional>

#include "game/battle/Spread.h"

namespace {

/// The open list. A step either keeps a way's estimated length or adds two to it, so two queues
/// hold every open cell. Their entries count cells in the order found, and stay sorted.
class OpenCells {
public:
    void add(int order, bool keepsEstimate) {
        if (!keepsEstimate) return longer_.push_back(order);
        auto place = best_.end();
        while (place != best_.begin() + head_ && place[-1] > order) --place;
        best_.insert(place, order);
    }

    /// Takes out the cell whose way has the shortest estimate.
    std::optional<int> getMinF() {
        if (head_ == best_.size()) {
            best_.swap(longer_);
            longer_.clear();
            head_ = 0;
        }
        return best_.empty() ? std::nullopt : std::optional(best_[head_++]);
    }

private:
    std::vector<int> best_;
    std::vector<int> longer_;
    size_t head_ = 0;
};

struct Found {
    Cell cell;
    int G = 0;       ///< Steps from the start.
    int father = 0;  ///< The cell before it.
    bool closed = false;
};

std::vector<Cell> wayBack(const std::vector<Found>& found, int from) {
    std::vector<Cell> road;
    road.reserve(found[from].G);
    for (int each = from; each != 0; each = found[each].father) road.push_back(found[each].cell);
    return road;
}

}  // namespace

std::vector<Cell> ARoad::searchRoad(Cell start, Cell end) const {
    // The first entry is the mover rather than its cell, which can still be found like any other.
    std::vector<Found> found{{start}};
    found.reserve(grid_.rows() * grid_.cols() + 1);
    Grid<int> orderOf(grid_.rows(), grid_.cols());
    OpenCells open;

    for (std::optional<int> current = 0; current; current = open.getMinF()) {
        // A cell whose way was shortened is queued twice.
        if (std::exchange(found[*current].closed, true)) continue;
        const Cell cell = found[*current].cell;
        if (*current != 0 && cell == end) return wayBack(found, *current);

        const int G = found[*current].G + 1;
        const int H = distance(cell, end);
        for (const Cell next : neighbours(cell)) {
            if (!grid_.has(next)) continue;
            int& order = orderOf[next];
            if (order != 0 && (found[order].closed || found[order].G < G)) continue;
            if (!mayStep(cell, next)) continue;
            const bool isTie = order != 0 && found[order].G == G;
            if (order == 0) {
                order = static_cast<int>(found.size());
                found.emplace_back();
            }
            found[order] = {next, G, *current};
            if (!isTie) open.add(order, distance(next, end) < H);
        }
    }
    return {};
}
