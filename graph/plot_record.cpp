// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/plot_record.h"

#include <cstring>

#include "engine/engine.h"

namespace zentu {

// Keeps each plot step with the settings, surface state and model geometry it read, then runs
// those steps again through the same renderer. Add starts afresh on a preparation step and, for a
// graph step, keeps point arrays that match an earlier one bit for bit as one shared copy. Replay
// loads each entry into a throwaway model and runs it between save and restore. Footprint sums the
// capacities of the entries and the shared arrays.
void PlotRecord::Run(Step step, TPlotCanvas& canvas, TGraph& graph, const PlotSettings& settings) {
    if (step == Step::PrepareArea)
        canvas.PrepareArea(graph, settings);
    else
        canvas.DrawGraphXY(graph, settings);
}

// Two empty vectors always match, so drawing the same curve twice leaves kept at one array and
// both entries point to it.
template <class T>
PlotRecord::Shared<T> PlotRecord::Keep(const std::vector<T>& points, std::vector<Shared<T>>& kept) {
    // Compared bit for bit: the same bits draw the same pixels (a gap's NaN included).
    for (const Shared<T>& k : kept)
        if (k->size() == points.size() &&
            (points.empty() ||
             std::memcmp(k->data(), points.data(), points.size() * sizeof(T)) == 0))
            return k;
    kept.push_back(std::make_shared<const std::vector<T>>(points));
    return kept.back();
}

void PlotRecord::Add(Step step, const PlotSettings& settings, const SurfaceState& surface,
                     const TGraph& graph) {
    // Clearing comes before the push, so the preparation entry itself stays as the record's first.
    if (step == Step::PrepareArea) Clear();
    Drawing d{step,      settings,  surface,    graph.ox,   graph.oy, graph.DeltaX, graph.DeltaY,
              graph.ScX, graph.ScY, graph.DScX, graph.DScY, nullptr,  nullptr,      nullptr};
    // Only graph steps carry points; preparation entries keep the three pointers null, and Replay
    // reads them only for DrawGraph.
    if (step == Step::DrawGraph) {
        d.samples = Keep(graph.FXY, points_);
        d.series = Keep(graph.DataXY, points_);
        d.seriesPixels = Keep(graph.DataP, pixels_);
    }
    drawings_.push_back(std::move(d));
}

void PlotRecord::Clear() {
    drawings_.clear();
    points_.clear();
    pixels_.clear();
}

void PlotRecord::Replay(QPainter& painter, int width, int height) const {
    // A stand-in model holding what each step read; drawing evaluates nothing.
    Engine unused;
    TGraph graph(unused);
    for (const Drawing& d : drawings_) {
        graph.ox = d.ox;
        graph.oy = d.oy;
        graph.DeltaX = d.deltaX;
        graph.DeltaY = d.deltaY;
        graph.ScX = d.scX;
        graph.ScY = d.scY;
        graph.DScX = d.dScX;
        graph.DScY = d.dScY;
        if (d.step == Step::DrawGraph) {
            graph.FXY = *d.samples;
            graph.DataXY = *d.series;
            graph.DataP = *d.seriesPixels;
        }
        // A copy, so the kept entry stays as recorded whatever the canvas does with the surface.
        SurfaceState surface = d.surface;
        // Each step gets its own save and restore, so one step's painter state does not carry into
        // the next.
        painter.save();
        TPlotCanvas canvas(painter, surface, width, height);
        Run(d.step, canvas, graph, d.settings);
        painter.restore();
    }
}

std::size_t PlotRecord::Footprint() const {
    // Capacity rather than size, so reserved but unused slots count too.
    std::size_t bytes = drawings_.capacity() * sizeof(Drawing);
    for (const Shared<PointXY>& p : points_) bytes += p->capacity() * sizeof(PointXY);
    for (const Shared<ScreenPoint>& p : pixels_) bytes += p->capacity() * sizeof(ScreenPoint);
    return bytes;
}

}  // namespace zentu
