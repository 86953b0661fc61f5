#include "app/ProgramFontFit.h"

#include <algorithm>

FXushort ProgramFontFit::largestSize(TallestMenu menu, int lineHeight, int screenHeight, FXushort smallest,
                                     FXushort largest, const std::function<int(FXushort)>& lineHeightOf) {
  const int lines = std::max(menu.textLines, 1);
  // Every line may grow by an equal share of the room the screen has left.
  const int room = screenHeight - menu.height;
  const int tallestLine = lineHeight + (room >= 0 ? room / lines : -((-room + lines - 1) / lines));
  if (lineHeightOf(largest) <= tallestLine) return largest;
  if (lineHeightOf(smallest) > tallestLine) return smallest;
  // Line heights grow with the size: the last size that fits, by halving.
  FXushort fits = smallest, tooLarge = largest;
  while (tooLarge - fits > 1) {
    const FXushort middle = (FXushort)((fits + tooLarge) / 2);
    if (lineHeightOf(middle) <= tallestLine) fits = middle;
    else tooLarge = middle;
  }
  return fits;
}
