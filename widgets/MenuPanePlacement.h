// Where a menu title's pane opens: below the title when the whole pane
// fits there, above it when it fits there, else beside the title, so that
// a pane never lies over the title that opened it (a second click on the
// title would otherwise land on one of its items).
#pragma once

class MenuPanePlacement {
public:
  struct Box {
    int x, y, width, height;
  };

  /// Screen position of a pane of the given size for a title at `title`
  /// (screen coordinates) on a screen of screenWidth x screenHeight.
  static Box place(const Box& title, int paneWidth, int paneHeight, int screenWidth, int screenHeight);
};
