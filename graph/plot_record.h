// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings on the plot area since its last preparation, kept for the SVG export.
//
// A drawing is kept as what the renderer draws it from: the step (preparing the area or
// drawing the graph), the settings, the surface's pen, brush and position when it began,
// and the model's geometry, scale factors and points. Replay runs each step again through
// the renderer, so the export gets every drawing as vectors, exactly as the kept image got
// it, while the record holds no drawing itself: drawing the same plot again adds a small
// entry, and drawings of the same points share one copy of them.
#pragma once

#include <QPainter>
#include <cstddef>
#include <memory>
#include <vector>

#include "graph/graph_model.h"
#include "graph/plot_canvas.h"

namespace zentu {

class PlotRecord {
  public:
    enum class Step {
        PrepareArea,  // background, border, grid and axes
        DrawGraph,    // the curve, the series and the Bezier
    };

    // Runs a step on a canvas: what the window draws and what Replay draws again.
    static void Run(Step step, TPlotCanvas& canvas, TGraph& graph, const PlotSettings& settings);

    // Keeps a step that is about to be drawn from this surface and model. A preparation of
    // the area covers everything drawn before it: the record starts afresh with it.
    void Add(Step step, const PlotSettings& settings, const SurfaceState& surface,
             const TGraph& graph);
    void Clear();

    // Draws every kept step again onto the painter, as the kept image got it, in the
    // area's logical pixels (width × height).
    void Replay(QPainter& painter, int width, int height) const;

    std::size_t Drawings() const { return drawings_.size(); }
    // The bytes the record holds: its entries and the points they share.
    std::size_t Footprint() const;

  private:
    template <class T>
    using Shared = std::shared_ptr<const std::vector<T>>;

    struct Drawing {
        Step step;
        PlotSettings settings;
        SurfaceState surface;
        std::uint16_t ox, oy, deltaX, deltaY;
        double scX, scY, dScX, dScY;
        Shared<PointXY> samples;  // the curve and the series: for drawing the graph only
        Shared<PointXY> series;
        Shared<ScreenPoint> seriesPixels;  // DataP as the step found it (the Bezier reads it)
    };

    // The kept copy of `points` that equals it, or a new one.
    template <class T>
    Shared<T> Keep(const std::vector<T>& points, std::vector<Shared<T>>& kept);

    std::vector<Drawing> drawings_;
    // The distinct point arrays that the drawings share.
    std::vector<Shared<PointXY>> points_;
    std::vector<Shared<ScreenPoint>> pixels_;
};

}  // namespace zentu
