#include "common/WindowFit.h"

#include <algorithm>
#include <cmath>

#include "common/WindowLimits.h"

namespace {

// The room for the window's inside along one side of the work area; none when unknown.
double Room(int32_t workSide, int32_t frameBefore, int32_t frameAfter) {
    return static_cast<double>(int64_t{workSide} - frameBefore - frameAfter);
}

// A side of the window at the scale, whole pixels, within the sides a window may have.
int32_t ScaledSide(int32_t logicalSide, double scale) {
    const double side = std::floor(logicalSide * scale + 1e-9);
    return static_cast<int32_t>(
        std::clamp(side, double{kSmallestWindowSide}, double{kLargestWindowSide}));
}

// Where a window of `outer` pixels, frame included, starts so that it is centred in the work
// area; its start edge wins when it is larger.
int32_t CentredStart(int32_t areaStart, int32_t areaSide, int64_t outer) {
    return static_cast<int32_t>(std::max<int64_t>(areaStart, areaStart + (areaSide - outer) / 2));
}

}  // namespace

WindowFit FitWindow(const DesktopScreen& screen, int32_t logicalWidth, int32_t logicalHeight) {
    const double width = std::max(logicalWidth, kSmallestWindowSide);
    const double height = std::max(logicalHeight, kSmallestWindowSide);
    double scale = screen.scale > 0 && std::isfinite(screen.scale) ? screen.scale : 1.0;
    const ScreenRect& area = screen.workArea;
    const FrameExtents& frame = screen.frame;
    if (!area.Empty()) {
        const double roomX = Room(area.width, frame.left, frame.right);
        const double roomY = Room(area.height, frame.top, frame.bottom);
        if (roomX > 0 && roomY > 0) {
            scale = std::min({scale, roomX / width, roomY / height});
        }
    }
    scale = std::min({scale, kLargestWindowSide / width, kLargestWindowSide / height});

    WindowFit fit;
    fit.scale = scale;
    fit.width = ScaledSide(logicalWidth, scale);
    fit.height = ScaledSide(logicalHeight, scale);
    fit.x = CentredStart(area.x, area.width, int64_t{fit.width} + frame.left + frame.right);
    fit.y = CentredStart(area.y, area.height, int64_t{fit.height} + frame.top + frame.bottom);
    return fit;
}
