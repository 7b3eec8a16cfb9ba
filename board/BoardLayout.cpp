#include "board/BoardLayout.h"

#include "common/Clamp32.h"

WindowPoint CellOrigin(CellIndex cell, const Settings& layout) {
    return {ClampTo32(layout.FieldXOffset + int64_t{cell % kBoardSide} * layout.CellWidth),
            ClampTo32(layout.FieldYOffset + int64_t{cell / kBoardSide} * layout.CellHeight)};
}

CellIndex CellAtPoint(WindowPoint point, const Settings& layout) {
    if (point.x < layout.FieldXOffset || point.x > layout.FieldRight ||
        point.y < layout.FieldYOffset || point.y > layout.FieldBottom) {
        return kNoCell;
    }
    // A settings file may give a cell no size at all; then no point lies on a territory.
    if (layout.CellWidth <= 0 || layout.CellHeight <= 0) {
        return kNoCell;
    }
    // In 64 bits: the distance from an offset far below zero does not fit in 32.
    const int64_t column = (int64_t{point.x} - layout.FieldXOffset) / layout.CellWidth;
    const int64_t row = (int64_t{point.y} - layout.FieldYOffset) / layout.CellHeight;
    if (column >= kBoardSide || row >= kBoardSide) {
        return kNoCell;
    }
    return static_cast<CellIndex>(row * kBoardSide + column);
}
