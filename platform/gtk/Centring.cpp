#include "platform/gtk/Centring.h"

#include <algorithm>

ScreenRect CentredOn(const ScreenRect& target, int width, int height, const ScreenRect& workArea) {
    int x = target.x + (target.width - width) / 2;
    int y = target.y + (target.height - height) / 2;
    if (!workArea.Empty()) {
        x = std::max(std::min(x, workArea.x + workArea.width - width), workArea.x);
        y = std::max(std::min(y, workArea.y + workArea.height - height), workArea.y);
    }
    return {x, y, width, height};
}

ScreenRect BesideOf(const ScreenRect& target, int width, int height, const ScreenRect& workArea) {
    const ScreenRect centred = CentredOn(target, width, height, workArea);
    if (workArea.Empty()) {
        return {target.x + target.width, target.y, width, height};
    }
    int x = target.x + target.width;
    if (x + width > workArea.x + workArea.width) {
        x = target.x - width;
        if (x < workArea.x) {
            return centred;
        }
    }
    const int y = std::max(std::min(target.y, workArea.y + workArea.height - height), workArea.y);
    return {x, y, width, height};
}
