#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/screen.h"

namespace velmora {

/// Shows a part of the window's back buffer and leaves the whole back buffer as it is, which a
/// swap does not: after one the back buffer holds nothing known. Only a window whose context
/// comes from GLX, on a display that offers the copy, has it.
class SubBufferCopy {
public:
    /// For the context current on this thread.
    static std::optional<SubBufferCopy> find();

    void show(const PixelBox& part) const;

private:
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                          int height);

    SubBufferCopy(std::shared_ptr<void> library, GetDisplay display, GetDrawable drawable,
                  Copy copy)
        : library(std::move(library)), display(display), drawable(drawable), copy(copy) {}

    /// Held, so that the addresses below stay.
    std::shared_ptr<void> library;
    GetDisplay display;
    GetDrawable drawable;
    Copy copy;
};

}  // namespace velmora
