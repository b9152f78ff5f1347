/*
 * Owns a cairo surface together with the context that draws on it.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "tools/bake/art/image.h"

namespace Bake {

/// A transparent cairo surface with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* Context() const { return context_.get(); }
    void Draw(const Image& image, int left, int top);
    Image ToImage() const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    // Must stay declared before context_, which is created from it and so has to be initialised
    // later and destroyed first.
    Surface surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace Bake
