// A scroll window over rows of buttons: a click on a scroll arrow moves by
// one row and a step of the mouse wheel by a few rows, where the toolkit's
// own scroll window moves by a single pixel; the wheel scrolls it over any
// of its rows, a disabled button among them, and sideways when all its rows
// show but not all its columns.  It may ask for its content's size, so that
// a window with room shows the content unscrolled.
#pragma once

#include "base/FoxCompat.h"

class RowScrollWindow : public FXScrollWindow {
  FXDECLARE(RowScrollWindow)

protected:
  RowScrollWindow() {}

public:
  /// Rows a step of the wheel moves: FEWEST_WHEEL_ROWS, or as many as the
  /// user's wheel setting asks for lines when that is more, up to
  /// MOST_WHEEL_ROWS (the most the program's setting offers).  The toolkit's
  /// own ten lines, set for text where no one chose, would move a pane of
  /// controls a page a notch: a number above the setting's counts as none.
  static constexpr int FEWEST_WHEEL_ROWS = 3;
  static constexpr int MOST_WHEEL_ROWS = 5;
  static int wheelRows(int wheelLines);

  enum { ID_ASK_AGAIN = FXScrollWindow::ID_LAST, ID_LAST };

  RowScrollWindow(FXComposite* parent, FXuint options);
  virtual ~RowScrollWindow();

  /// The height of one row of the content, in pixels (at least 1).
  void setRowHeight(int pixels);
  int getRowHeight() const { return rowHeight; }

  /// Pixels one wheel step moves: wheelRows rows, never more than a page.
  static int wheelStep(int rowHeight, int wheelLines, int page);

  /// Whether the window asks its parent for the height of all its rows (and
  /// of the horizontal scroll bar when they are wider than it), so that a
  /// layout with room shows them without scrolling; off, it asks for the
  /// little a scroll window needs.
  void setAsksForContentHeight(bool asks) { asksForContentHeight = asks; }
  /// Whether it asks for the width of all its columns too, and so for no
  /// horizontal scroll bar: with both, a window with room shows it as if it
  /// held its content itself (one with less gives it what it has).
  void setAsksForContentWidth(bool asks) { asksForContentWidth = asks; }
  /// Whether, asking for its content's width, it asks for its vertical
  /// scroll bar's too once its content is taller than it: a column made
  /// to scroll keeps its whole width beside the bar.
  void setWidensForScrollBar(bool widens) { widensForScrollBar = widens; }

  virtual void create();
  virtual FXint getDefaultWidth();
  virtual FXint getDefaultHeight();
  virtual void layout();
  long onVMouseWheel(FXObject*, FXSelector, void*);
  long onChoreAskAgain(FXObject*, FXSelector, void*);

private:
  int rowHeight = 1;
  bool asksForContentHeight = false;
  bool asksForContentWidth = false;
  bool widensForScrollBar = false;
  bool widenedForScrollBar = false;  ///< what it asked for at the last layout
};
