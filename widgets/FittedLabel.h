// A label for a text of any length, such as a status line naming materials
// and properties: the text is broken into the lines the label's width
// holds, up to a few, and cut with "..." after them; the tip holds it whole.
// It asks for no width of its own, so a long text never widens its window.
#pragma once

#include "base/FoxCompat.h"

class FittedLabel : public FXLabel {
  FXDECLARE(FittedLabel)

public:
  FittedLabel(FXComposite* parent, int maxLines, FXuint options = JUSTIFY_LEFT | LAYOUT_FILL_X);

  /// The text as it came (outside text too: "&" and tabs are shown as such).
  void setFullText(const FXString& text);
  const FXString& getFullText() const { return fullText; }

  enum { ID_REFIT = FXLabel::ID_LAST, ID_LAST };
  ~FittedLabel() override;

  FXint getDefaultWidth() override;
  void layout() override;
  /// The layout after one that changed the lines.
  long onChoreRefit(FXObject*, FXSelector, void*);

protected:
  FittedLabel() {}

private:
  FXString fullText;
  FXString shownText;  ///< what the label was last given
  int maxLines = 1;
};
