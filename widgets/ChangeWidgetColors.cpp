/*
 * Recolours a widget tree by walking it from the given window downwards and looking up each
 * window's class name in a table of styling functions. The four theme colours travel along
 * unchanged as one Theme, and text colours are derived from the background they stand on. Both
 * public overloads end in recolourTree, which applies at most one table entry to a window and then
 * visits its children. No state is kept between calls, so a new theme needs another walk.
 */
#include "widgets/ChangeWidgetColors.h"

#include <cstring>

#include "widgets/MenuTitleWin10Style.h"

namespace {

// Holds no text colour: the functions below work it out with textOn, so text follows its
// background when the theme changes.
struct Theme {
  FXColor W, G, S, H;
};

FXColor textOn(FXColor background) { return ChangeWidgetColors::getFontColor(background); }

// One function per kind of widget.  A window is handed to a function only
// when its class name is exactly that of the toolkit type named in the
// table (a subclass that registers no name of its own reports its base's
// name), so the static casts are safe.

void windowBack(FXWindow* w, const Theme& t) { w->setBackColor(t.W); }

void widgetBack(FXWindow* w, const Theme& t) { w->setBackColor(t.G); }

// A splitter's bare background is what shows between its panes, so it takes the contrasting black
// or white to stay visible against W.
void splitter(FXWindow* w, const Theme& t) { w->setBackColor(textOn(t.W)); }

// T is the class whose setTextColor is called, which may be a base of the window's own class:
// FXButton is handled as FXLabel and FXMenuCommand as FXMenuCaption.
template <class T>
void windowBackText(FXWindow* w, const Theme& t) {
  w->setBackColor(t.W);
  static_cast<T*>(w)->setTextColor(textOn(t.W));
}

// The counterpart for widgets that hold content, such as lists and fields: they lie on G, so their
// text must contrast with G and not with W.
template <class T>
void widgetBackText(FXWindow* w, const Theme& t) {
  w->setBackColor(t.G);
  static_cast<T*>(w)->setTextColor(textOn(t.G));
}

// Takes the concrete type because these setters are not members of FXWindow; the caller does the
// cast.
template <class T>
void shadowHilite(T* w, const Theme& t) {
  w->setShadowColor(t.S);
  w->setHiliteColor(t.H);
}

template <class T>
void framedText(FXWindow* w, const Theme& t) {
  windowBackText<T>(w, t);
  shadowHilite(static_cast<T*>(w), t);
}

// An arrow button carries no text, so it gets the framed look without a text colour.
void arrowButton(FXWindow* w, const Theme& t) {
  w->setBackColor(t.W);
  shadowHilite(static_cast<FXArrowButton*>(w), t);
}

// Menu check and radio items: their box, then like a menu caption.
template <class T, void (T::*setBox)(FXColor)>
void menuToggle(FXWindow* w, const Theme& t) {
  (static_cast<T*>(w)->*setBox)(t.G);
  windowBackText<T>(w, t);
}

// Radio and check buttons: box G with a mark that reads on it, then like a
// framed label on the window background.
template <class T, void (T::*setBox)(FXColor), void (T::*setMark)(FXColor)>
void toggleButton(FXWindow* w, const Theme& t) {
  // Two backgrounds meet in one widget: the mark sits on the box and contrasts with G, while the
  // caption sits beside it and contrasts with W.
  T* b = static_cast<T*>(w);
  (b->*setBox)(t.G);
  (b->*setMark)(textOn(t.G));
  windowBackText<T>(w, t);
  b->setBaseColor(t.W);
  shadowHilite(b, t);
}

void textField(FXWindow* w, const Theme& t) {
  FXTextField* f = static_cast<FXTextField*>(w);
  widgetBackText<FXTextField>(w, t);
  f->setBaseColor(t.W);
  // The cursor stands on the field's own background G, so it takes the same colour as the text.
  f->setCursorColor(textOn(t.G));
}

void text(FXWindow* w, const Theme& t) {
  FXText* x = static_cast<FXText*>(w);
  widgetBackText<FXText>(w, t);
  x->setCursorColor(textOn(t.G));
  // The bar lies beside the text area and is coloured like the surrounding window.
  x->setBarColor(t.W);
}

void treeListZrk1(FXWindow* w, const Theme& t) {
  w->setBackColor(t.W);
  static_cast<FXTreeList*>(w)->setTextColor(textOn(t.G));
}

void table(FXWindow* w, const Theme& t) {
  FXTable* table = static_cast<FXTable*>(w);
  widgetBackText<FXTable>(w, t);
  // The toolkit keeps cell colours by the parity of row and column, so the
  // first two rows and columns stand for every cell.
  const int rows = FXMIN(table->getNumRows(), 2), cols = FXMIN(table->getNumColumns(), 2);
  // With no rows or no columns the loops do not run, so no cell is addressed in an empty table.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) table->setCellColor(r, c, t.G);
}

void menuTitleWin10(FXWindow* w, const Theme& t) {
  // Text colour comes first, background second; both are the same type, so swapped arguments would
  // still compile.
  static_cast<MenuTitleWin10Style*>(w)->setTextAndBackColors(textOn(t.W), t.W);
}

// Pairs an exact class name with its function. The common signature is why each function takes an
// FXWindow and casts it itself.
struct ClassStyle {
  const char* name;
  void (*apply)(FXWindow*, const Theme&);
};

// The names are unique and compared whole, so the order of entries has no effect. In a new entry
// the template type must be the named class or one of its bases, since the cast is unchecked.
const ClassStyle CLASS_STYLES[] = {
    {"FXWindow", windowBack},
    {"FXDialogBox", windowBack},
    {"FXInputDialog", windowBack},
    {"FXFileDialog", windowBack},
    {"FXFileSelector", windowBack},
    {"FXDirBox", widgetBack},
    {"FXFileList", widgetBackText<FXIconList>},
    {"FXTreeList", windowBackText<FXTreeList>},
    {"FXHeader", windowBackText<FXHeader>},
    {"FXFrame", windowBack},
    {"FXMenuCheck", menuToggle<FXMenuCheck, &FXMenuCheck::setBoxColor>},
    {"FXMenuRadio", menuToggle<FXMenuRadio, &FXMenuRadio::setRadioColor>},
    {"FXRadioButton", toggleButton<FXRadioButton, &FXRadioButton::setDiskColor, &FXRadioButton::setRadioColor>},
    {"FXCheckButton", toggleButton<FXCheckButton, &FXCheckButton::setBoxColor, &FXCheckButton::setCheckColor>},
    {"FXMenuCaption", windowBackText<FXMenuCaption>},
    {"FXMenuSeparator", windowBack},
    {"FXMenuCommand", framedText<FXMenuCaption>},
    {"FXMenuCascade", windowBackText<FXMenuCaption>},
    {"FXTextField", textField},
    {"FXText", text},
    {"FXList", widgetBackText<FXList>},
    {"FXComboBox", widgetBackText<FXComboBox>},
    {"FXListBox", widgetBackText<FXListBox>},
    {"FXIconList", widgetBackText<FXIconList>},
    {"TreeList_zrk1", treeListZrk1},
    {"FXTabItem", windowBackText<FXLabel>},
    {"FXTable", table},
    {"FXVerticalSeparator", windowBack},
    {"FXHorizontalSeparator", windowBack},
    {"FXScrollWindow", windowBack},
    {"FXScrollBar", windowBack},
    {"FXColorWell", windowBack},
    {"FXTabBook", windowBack},
    {"FXHorizontalFrame", windowBack},
    {"FXVerticalFrame", windowBack},
    {"FXGroupBox", framedText<FXGroupBox>},
    {"FXMatrix", windowBack},
    {"FXMDIDeleteButton", framedText<FXLabel>},
    {"FXButton", framedText<FXLabel>},
    {"FXArrowButton", arrowButton},
    {"FXMenuButton", framedText<FXLabel>},
    {"FXToggleButton", framedText<FXLabel>},
    {"FXLabel", framedText<FXLabel>},
    {"FittedLabel", framedText<FXLabel>},
    {"FittedButton", framedText<FXLabel>},
    {"FXSplitter", splitter},
    {"FXToolBar", windowBack},
    {"FXMenuTitle", windowBackText<FXMenuCaption>},
    {"FXMenuPane", windowBack},
    {"FXMenuBar", windowBack},
    {"MenuTitleWin10Style", menuTitleWin10},
    {"MenuButtonWin10Style", windowBack},
};

void recolourTree(FXWindow* window, const Theme& t) {
  const char* name = window->getClassName();
  for (const ClassStyle& entry : CLASS_STYLES) {
    if (std::strcmp(entry.name, name) == 0) {
      entry.apply(window, t);
      break;
    }
  }
  // Children come after their parent, so where a parent's setter also colours its parts, the
  // part's own entry has the last word. The recursion goes as deep as the widgets are nested.
  for (FXWindow* child = window->getFirst(); child; child = child->getNext()) recolourTree(child, t);
}

}  // namespace

FXColor ChangeWidgetColors::getFontColor(FXColor background) {
  // The weights add up to 1, so the result runs from 0 to 255. Pure red gives about 76 and gets
  // white text, pure green about 150 and gets black.
  const double luminance = 0.299 * FXREDVAL(background) + 0.587 * FXGREENVAL(background) +
                           0.114 * FXBLUEVAL(background);
  return luminance > 100.0 ? FXRGB(0, 0, 0) : FXRGB(255, 255, 255);
}

void ChangeWidgetColors::changeWidgetColors(FXWindow* window, FXColor windowBack, FXColor widgetBack,
                                            FXColor shadow, FXColor hilite) {
  if (!window) return;
  // The order must match the fields W, G, S, H; all four share one type, so the compiler would not
  // notice a mix-up.
  recolourTree(window, Theme{windowBack, widgetBack, shadow, hilite});
}

void ChangeWidgetColors::changeWidgetColors(FXWindow* window, UIColorsStruct colors) {
  // Unpacks the struct for the overload above, which also handles a null window.
  changeWidgetColors(window, colors.windowBackgroundColor, colors.widgetBackgroundColor,
                     colors.widgetShadowColor, colors.widgetHiliteColor);
}
