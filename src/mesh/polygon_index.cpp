#include "mesh/polygon_index.h"

#include <algorithm>
#include <cmath>

namespace nuv {

namespace {

// Below this a walk over every edge is as quick as a lookup.
constexpr int kSmallPolygon = 32;
// Edge entries allowed per edge over all bands; polygons whose edges span
// many bands get fewer, taller bands.
constexpr long long kEntriesPerEdge = 8;

}  // namespace

PolygonIndex::PolygonIndex(const TPOLYSHAPE& polygon) : PolygonIndex(polygon.PT.data(), polygon.NPOINT) {}

PolygonIndex::PolygonIndex(const TPOS* polygon, int n) : polygon_(polygon), n_(n) {
    if (n_ < kSmallPolygon) return;
    double ymin = polygon_[0].Y, ymax = polygon_[0].Y;
    for (int i = 0; i < n_; ++i) {
        const double y = polygon_[i].Y;
        if (!std::isfinite(y) || !std::isfinite(polygon_[i].X)) return;  // the plain walk decides
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    if (!(ymax > ymin) || !std::isfinite(ymax - ymin)) return;
    y0_ = ymin;
    ymax_ = ymax;
    // As many bands as edges, halved while the edges' spans overfill them.
    for (bands_ = n_; bands_ > 1; bands_ /= 2) {
        band_height_ = (ymax - ymin) / bands_;
        long long entries = 0;
        for (int i = 0; i < n_; ++i) {
            const double a = polygon_[i].Y, b = polygon_[(i + 1) % n_].Y;
            entries += band_of(std::max(a, b)) - band_of(std::min(a, b)) + 1;
        }
        if (entries <= kEntriesPerEdge * n_) break;
    }
    band_height_ = (ymax - ymin) / bands_;
    first_.assign(static_cast<size_t>(bands_) + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> next(first_.begin(), first_.end() - 1);
        for (int i = 0; i < n_; ++i) {
            const double a = polygon_[i].Y, b = polygon_[(i + 1) % n_].Y;
            for (int k = band_of(std::min(a, b)); k <= band_of(std::max(a, b)); ++k) {
                if (pass == 0) ++first_[static_cast<size_t>(k) + 1];
                else edges_[static_cast<size_t>(next[static_cast<size_t>(k)]++)] = i;
            }
        }
        if (pass == 0) {
            for (int k = 0; k < bands_; ++k) first_[static_cast<size_t>(k) + 1] += first_[static_cast<size_t>(k)];
            edges_.assign(static_cast<size_t>(first_.back()), 0);
        }
    }
    indexed_ = true;
}

int PolygonIndex::band_of(double y) const {
    const double k = std::floor((y - y0_) / band_height_);
    return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(bands_ - 1)));
}

int PolygonIndex::side(const TPOS& q) const {
    if (!indexed_ || !std::isfinite(q.Y)) return PointInPolygon(polygon_, n_, q);
    // No edge's Y range holds a point above or below the polygon.
    if (q.Y < y0_ || q.Y > ymax_) return kOutsidePolygon;
    // band_of grows with y, so every edge whose range holds q.Y is listed
    // in q's band.
    int crossings = 0;
    const int k = band_of(q.Y);
    for (int e = first_[static_cast<size_t>(k)]; e < first_[static_cast<size_t>(k) + 1]; ++e) {
        const int i = edges_[static_cast<size_t>(e)];
        if (PolygonEdgeCount(polygon_[i], polygon_[(i + 1) % n_], q, crossings)) return kOnPolygonBoundary;
    }
    return crossings % 2 == 1 ? kInsidePolygon : kOutsidePolygon;
}

double PolygonIndex::edges_per_query() const {
    if (!indexed_) return n_;
    return static_cast<double>(edges_.size()) / bands_;
}

}  // namespace nuv
