#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "kit/Color.h"
#include "kit/Geometry.h"

namespace sandbox::art {

/// A colour or a gradient. Gradients spread their colours evenly.
class Paint {
public:
    Paint(Color color);  // NOLINT(google-explicit-constructor): a colour is a paint

    static Paint linear(Point from, Point to, const std::vector<Color>& colors);
    static Paint vertical(Rect over, const std::vector<Color>& colors);
    static Paint horizontal(Rect over, const std::vector<Color>& colors);
    static Paint radial(Point centre, double radius, const std::vector<Color>& colors);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Color>& colors);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

/// A transparent picture to draw on, in points from its top left corner.
///
/// Shapes gather into a path, which can be filled, stroked and clipped to any number of times; the next shape
/// then starts a new one: `image.circle({8, 8}, 6).fill(palette::gold).stroke(palette::ink, 1)`.
class Image {
public:
    explicit Image(Size size);

    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    int pixelWidth() const;
    int pixelHeight() const;

    Image& rect(Rect rect, double cornerRadius = 0);
    Image& circle(Point centre, double radius);
    Image& ellipse(Rect within);
    /// Clockwise between two angles in radians.
    Image& arc(Point centre, double radius, double from, double to);
    Image& polygon(const std::vector<Point>& corners);
    Image& line(const std::vector<Point>& points);
    Image& star(Point centre, double outerRadius, double innerRadius, int rays = 5);
    /// Absolute SVG commands M, L, Q, C and Z with blanks between all tokens: "M 0 0 Q 5 9 10 0 Z".
    /// Also "O x y radius" for a circle and "R x y width height cornerRadius" for a rectangle.
    Image& path(std::string_view commands);
    Image& moveTo(Point point);
    Image& lineTo(Point point);
    Image& curveTo(Point control, Point end);
    Image& curveTo(Point first, Point second, Point end);
    Image& close();

    Image& fill(const Paint& paint);
    /// With round ends and joins.
    Image& stroke(const Paint& paint, double width);
    /// Makes the inside of the path transparent again.
    Image& erase();
    /// Lasts until the enclosing `scoped` ends, as do the transforms.
    Image& clip();

    Image& translate(Point offset);
    /// Clockwise, in radians.
    Image& rotate(double angle);
    Image& scale(double x, double y);
    /// Runs `draw`, then undoes its transforms and clips.
    Image& scoped(const std::function<void()>& draw);
    /// As `scoped`, and what is drawn goes on as one layer of the given opacity.
    Image& faded(double opacity, const std::function<void()>& draw);

    Image& draw(const Image& other, Point topLeft);
    /// Takes the colour out of everything drawn so far.
    Image& desaturate();

    std::string png() const;
    std::string jpeg() const;

    /// For what the operations above lack; call it before adding to the path.
    cairo_t* pen();

private:
    Size size_;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
    bool pathUsed_ = false;
};

}  // namespace sandbox::art
