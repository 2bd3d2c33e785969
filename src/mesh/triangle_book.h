#pragma once
// Bookkeeping beside the triangulator's slot array: every triangle gets a
// lasting id (slots change when the last triangle fills a freed slot), its
// state, and a place in the queue of triangles to retire and in the circle
// index once its circumcircle is known. With these an insertion can find the
// triangles it changes without visiting every open one.

#include <cstddef>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "mesh/circle_index.h"

namespace nuv {

class TriangleBook {
public:
    enum State : unsigned char { kOpen, kComplete, kGone };

    TriangleBook(double xmin, double ymin, double xmax, double ymax, int points)
        : circles(xmin, ymin, xmax, ymax, points) {
        id_of.assign(1, 0);
        slot_of.assign(1, 0);
        state.assign(1, kGone);
        flat.assign(1, 0);
        mark.assign(1, 0);
    }

    // A new open triangle in `slot`; `is_flat` when its corners share one y.
    int create(int slot, bool is_flat) {
        const int id = static_cast<int>(slot_of.size());
        slot_of.push_back(slot);
        state.push_back(kOpen);
        flat.push_back(is_flat);
        mark.push_back(0);
        if (static_cast<std::size_t>(slot) >= id_of.size()) id_of.resize(id_of.size() * 2 + slot + 1);
        id_of[slot] = id;
        open_flat += is_flat;
        return id;
    }

    void close(int id, State to) {
        if (state[id] == kOpen) open_flat -= flat[id];
        state[id] = to;
    }

    // The triangle in slot `from` now lives in slot `to`.
    void move(int from, int to) {
        id_of[to] = id_of[from];
        slot_of[id_of[to]] = to;
    }

    // Its circumcircle is now known.
    void circle_known(int id, double xc, double yc, double r) {
        retire_queue.push({xc + r, id});
        circles.add({id, xc, yc, r});
    }

    bool is_open(int id) const { return state[id] == kOpen; }

    std::vector<int> id_of;    // by slot
    std::vector<int> slot_of;  // by id
    std::vector<unsigned char> state;
    std::vector<unsigned char> flat;
    std::vector<int> mark;  // insertion number for which the triangle is due
    int open_flat = 0;      // open triangles whose corners share one y
    // (xc + r, id): a triangle retires once a point lies right of its circle.
    std::priority_queue<std::pair<double, int>, std::vector<std::pair<double, int>>, std::greater<>> retire_queue;
    CircleIndex circles;
};

}  // namespace nuv
