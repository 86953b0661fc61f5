// A button whose caption breaks into as many lines as its width needs, such
// as the main window's tab buttons at a large font: it asks for no width of
// its own, and for the height of the lines its width gives.  A caption
// written in lines that no longer fit is broken anew as a whole.
#pragma once

#include "base/FoxCompat.h"

class FittedButton : public FXButton {
  FXDECLARE(FittedButton)

public:
  /// Lines a caption may take before the rest is cut with "...".
  static constexpr int MOST_LINES = 6;

  FittedButton(FXComposite* parent, const FXString& caption, FXObject* target, FXSelector selector,
               FXuint options);

  /// The caption as it came ("&" and tabs are shown as such).
  void setFullText(const FXString& caption);
  const FXString& getFullText() const { return fullText; }

  enum { ID_REFIT = FXButton::ID_LAST, ID_LAST };
  ~FittedButton() override;

  FXint getDefaultWidth() override;
  void layout() override;
  /// The layout after one that changed the lines.
  long onChoreRefit(FXObject*, FXSelector, void*);

protected:
  FittedButton() {}

private:
  FXString fullText;
  FXString shownText;  ///< what the button was last given
};
