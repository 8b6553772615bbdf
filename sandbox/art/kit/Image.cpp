/*
 * Implements drawing in points on a cairo surface of twice as many pixels, with solid and gradient
 * paints. Shape calls add to cairo's current path through pen(), and fill, stroke and clip use
 * that path but keep it, setting pathUsed_ so that the next shape begins afresh. Transforms and
 * clips live in cairo's state, which scoped() saves and restores; the path is not part of that
 * state and survives it.
 */
#include "kit/Image.h"

#include <charconv>
#include <stdexcept>

namespace sandbox::art {
namespace {

// 10.3 points make 20.6 and so 21 pixels. The minimum of 1 keeps a tiny or zero size from giving
// an empty surface.
int toPixels(double points) {
    return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
}

/// Takes the next blank-separated token off `text`.
std::string_view nextToken(std::string_view& text) {
    // With nothing but blanks left the search returns npos, which min turns into the whole length.
    // The token is then empty, and path() takes that as the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto token = text.substr(0, text.find(' '));
    text.remove_prefix(token.size());
    return token;
}

double nextNumber(std::string_view& text) {
    const auto token = nextToken(text);
    double number = 0;
    // An empty token fails here too, so a command cut short, such as "M 3", throws.
    if (std::from_chars(token.begin(), token.end(), number).ec != std::errc{}) {
        throw std::runtime_error("a path lacks a number");
    }
    return number;
}

}  // namespace

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes ownership of the pattern; copies of a Paint share it. A solid colour comes here with an
// empty list and gets no stops.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Color>& colors) : pattern_(pattern, cairo_pattern_destroy) {
    // Three colours sit at 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single
    // colour, which sits at 0.
    const double step = 1 / std::max(1.0, static_cast<double>(colors.size()) - 1);
    for (int i = 0; const Color& color : colors) {
        cairo_pattern_add_color_stop_rgba(pattern, step * i++, color.r, color.g, color.b, color.a);
    }
}

Paint Paint::linear(Point from, Point to, const std::vector<Color>& colors) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Paint Paint::vertical(Rect over, const std::vector<Color>& colors) {
    return linear(over.at(0, 0), over.at(0, 1), colors);
}

Paint Paint::horizontal(Rect over, const std::vector<Color>& colors) {
    return linear(over.at(0, 0), over.at(1, 0), colors);
}

Paint Paint::radial(Point centre, double radius, const std::vector<Color>& colors) {
    // The inner circle has radius 0, so the first colour is at the centre and the last at the
    // radius.
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colors};
}

Image::Image(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toPixels(size.width), toPixels(size.height)),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A context made on a failed surface carries that surface's error, so one check covers both.
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
    cairo_scale(pen(), pixelsPerPoint, pixelsPerPoint);
    cairo_set_line_cap(pen(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
}

int Image::pixelWidth() const {
    return toPixels(size_.width);
}

int Image::pixelHeight() const {
    return toPixels(size_.height);
}

cairo_t* Image::pen() {
    // Clearing waits until a shape is added, which lets fill and stroke follow one another on the
    // same path. Those two use context_ directly, since pen() would discard the path they need.
    if (pathUsed_) cairo_new_path(context_.get());
    pathUsed_ = false;
    return context_.get();
}

Image& Image::rect(Rect rect, double cornerRadius) {
    // Limits the corners to half the short side: a 40 by 10 rectangle with radius 20 gets 5, and
    // its ends become half circles.
    const double radius = std::min(cornerRadius, rect.shortSide() / 2);
    if (radius <= 0) {
        cairo_rectangle(pen(), rect.x, rect.y, rect.width, rect.height);
        return *this;
    }
    const Rect inner = rect.inset(radius);
    cairo_new_sub_path(pen());
    // Goes clockwise from the bottom right, where the arc from 0 to 90 degrees belongs as y points
    // down. cairo_arc adds the straight edges between the arcs.
    for (int quarter = 0; const Point corner : {inner.at(1, 1), inner.at(0, 1), inner.at(0, 0), inner.at(1, 0)}) {
        cairo_arc(pen(), corner.x, corner.y, radius, quarter * pi / 2, (quarter + 1) * pi / 2);
        ++quarter;
    }
    return close();
}

Image& Image::circle(Point centre, double radius) {
    return arc(centre, radius, 0, 2 * pi).close();
}

Image& Image::ellipse(Rect within) {
    // A flat ellipse leaves just a point at its centre and skips the scaling.
    if (within.shortSide() <= 0) return moveTo(within.centre());
    // Cairo stores path points already transformed, so the stretched circle stays in place after
    // the scope ends, and a later stroke has an even width.
    return scoped([&] { translate(within.centre()).scale(within.width, within.height).circle({}, 0.5); });
}

Image& Image::arc(Point centre, double radius, double from, double to) {
    // Drops the current point; otherwise cairo_arc would draw a line from it to the start of the
    // arc.
    cairo_new_sub_path(pen());
    cairo_arc(pen(), centre.x, centre.y, radius, from, to);
    return *this;
}

Image& Image::polygon(const std::vector<Point>& corners) {
    return line(corners).close();
}

Image& Image::line(const std::vector<Point>& points) {
    cairo_new_sub_path(pen());
    // After a new sub-path there is no current point, so the first lineTo acts as a moveTo.
    for (const Point point : points) lineTo(point);
    return *this;
}

Image& Image::star(Point centre, double outerRadius, double innerRadius, int rays) {
    cairo_new_sub_path(pen());
    // Outer and inner corners alternate, starting straight up. Five rays give ten corners, 36
    // degrees apart.
    for (int i = 0; i < 2 * rays; ++i)
        lineTo(centre + polar(i % 2 ? innerRadius : outerRadius, pi * i / rays - pi / 2));
    return close();
}

Image& Image::path(std::string_view commands) {
    // Braces guarantee that x is read before y. The branches below name their earlier points for
    // the same reason, as the order of function arguments is not fixed.
    const auto point = [&] { return Point{nextNumber(commands), nextNumber(commands)}; };
    for (auto command = nextToken(commands); !command.empty(); command = nextToken(commands)) {
        if (command == "M") {
            moveTo(point());
        } else if (command == "L") {
            lineTo(point());
        } else if (command == "Q") {
            const Point control = point();
            curveTo(control, point());
        } else if (command == "C") {
            const Point first = point();
            const Point second = point();
            curveTo(first, second, point());
        } else if (command == "O") {
            const Point centre = point();
            circle(centre, nextNumber(commands));
        } else if (command == "R") {
            const Point corner = point();
            const Point size = point();
            rect({corner.x, corner.y, size.x, size.y}, nextNumber(commands));
        } else if (command == "Z") {
            close();
        } else {
            // A number in a command's place ends up here as well: "M 0 0 5 5" throws at the third
            // number, since commands do not repeat implicitly.
            throw std::runtime_error("unknown path command " + std::string(command));
        }
    }
    return *this;
}

Image& Image::moveTo(Point point) {
    cairo_move_to(pen(), point.x, point.y);
    return *this;
}

Image& Image::lineTo(Point point) {
    cairo_line_to(pen(), point.x, point.y);
    return *this;
}

Image& Image::curveTo(Point control, Point end) {
    Point start;
    cairo_get_current_point(pen(), &start.x, &start.y);
    // Raises the quadratic curve to the same cubic one. From 0,0 with control 3,3 to 6,0, the
    // controls become 2,2 and 4,2. On an empty path cairo reports the start as 0,0.
    return curveTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

Image& Image::curveTo(Point first, Point second, Point end) {
    cairo_curve_to(pen(), first.x, first.y, second.x, second.y, end.x, end.y);
    return *this;
}

Image& Image::close() {
    cairo_close_path(pen());
    return *this;
}

Image& Image::fill(const Paint& paint) {
    // Cairo ties the pattern to the transform in force now, so a gradient's points move with the
    // current translation, rotation and scale.
    cairo_set_source(context_.get(), paint.pattern());
    cairo_fill_preserve(context_.get());
    pathUsed_ = true;
    return *this;
}

Image& Image::stroke(const Paint& paint, double width) {
    cairo_set_source(context_.get(), paint.pattern());
    cairo_set_line_width(context_.get(), width);
    cairo_stroke_preserve(context_.get());
    pathUsed_ = true;
    return *this;
}

Image& Image::erase() {
    return scoped([&] {
        // The operator belongs to the saved state, so scoped() puts the normal one back. Clearing
        // ignores the source, so the colour given to fill has no effect.
        cairo_set_operator(context_.get(), CAIRO_OPERATOR_CLEAR);
        fill(palette::black);
    });
}

Image& Image::clip() {
    // Intersects with the clip already set, so the area can shrink but not grow within a scope.
    cairo_clip_preserve(context_.get());
    pathUsed_ = true;
    return *this;
}

Image& Image::translate(Point offset) {
    cairo_translate(context_.get(), offset.x, offset.y);
    return *this;
}

Image& Image::rotate(double angle) {
    cairo_rotate(context_.get(), angle);
    return *this;
}

Image& Image::scale(double x, double y) {
    // A scale of zero cannot be inverted, which would stop all further drawing.
    const auto invertible = [](double factor) { return std::abs(factor) < 1e-3 ? 1e-3 : factor; };
    // Zero becomes 0.001, and so does a tiny negative factor, which loses its sign.
    cairo_scale(context_.get(), invertible(x), invertible(y));
    return *this;
}

Image& Image::scoped(const std::function<void()>& draw) {
    cairo_save(context_.get());
    draw();
    cairo_restore(context_.get());
    return *this;
}

Image& Image::faded(double opacity, const std::function<void()>& draw) {
    // Full opacity needs no separate layer. Otherwise the group is drawn whole and then blended
    // once, so overlapping shapes do not show through each other. Pushing and popping the group
    // also saves and restores the state.
    if (opacity >= 1) return scoped(draw);
    cairo_push_group(context_.get());
    draw();
    cairo_pop_group_to_source(context_.get());
    cairo_paint_with_alpha(context_.get(), opacity);
    return *this;
}

Image& Image::draw(const Image& other, Point topLeft) {
    return scoped([&] {
        // Undoes the scale from points to pixels, so the other picture's pixels map one to one: 40
        // pixels cover 20 points.
        translate(topLeft).scale(1.0 / pixelsPerPoint, 1.0 / pixelsPerPoint);
        cairo_set_source_surface(context_.get(), other.surface_.get(), 0, 0);
        cairo_paint(context_.get());
    });
}

Image& Image::desaturate() {
    // Cairo must finish pending drawing before its pixels are read directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(surface_.get());
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    for (int i = 0, count = pixelWidth() * pixelHeight(); i < count; ++i) {
        const uint32_t pixel = pixels[i];
        // The weights add up to 232 of 256, so the result is also a little darker: opaque white
        // becomes 231. The channels are premultiplied, and the grey cannot exceed the alpha, so
        // the pixel stays valid.
        const uint32_t light = (70 * (pixel >> 16 & 0xff) + 136 * (pixel >> 8 & 0xff) + 26 * (pixel & 0xff)) >> 8;
        pixels[i] = (pixel & 0xff000000) | light * 0x010101;
    }
    cairo_surface_mark_dirty(surface_.get());
    return *this;
}

}  // namespace sandbox::art
