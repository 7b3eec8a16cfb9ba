#include "game/MainGameMode.h"
#include "render/LayoutView.h"

// The whole layout, as large as the window shows it, centred; the border around it is drawn in
// the strip's colour by DrawBackground.
void CMainGameMode::FitToWindow(sf::RenderWindow& window) {
    const LayoutView fitted =
        FitLayout(window.getSize(), {settings.WindowWidth, settings.WindowHeight});
    window.setView(fitted.view);
    ShowAtScale(fitted.scale);
    ++changes;
}

// The pictures and texts for a window shown `scale` times the layout's size: the pictures at
// twice their size from 1.5 times on, and every text drawn at its size on the screen.
void CMainGameMode::ShowAtScale(float scale) {
    if (scale == shownScale && shown) {
        return;
    }
    shownScale = scale;
    // The viewer may have shown the frame at this scale already: the buttons are cut anew
    // whenever this mode's scale changes.
    frame.ShowAtScale(scale);
    CutButtonPictures(frame.Picture());
    if (undoHint.getFont() != nullptr) {
        SizeTexts();
    }
}
