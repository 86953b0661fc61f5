/*
 * Keeps one font description, `selected`, and rebuilds four dependent lists from it: families,
 * then weights, styles and sizes. A click or a filter change writes into `selected`, relists what
 * depends on the change, and ends in previewFont, which builds a new font for the sample text.
 * Relisting also writes back: where the wanted value is not listed, the first entry usually
 * replaces it, so the order family, weight, style, size matters. The filter controls are refreshed
 * the other way, from `selected` through their update handlers. A typed size takes its own path,
 * through parsing and bounds, before it reaches `selected`.
 */
#include "widgets/FontSelector_zrk1.h"

#include <cstdio>
#include <cstring>

#include "base/TypedNumber.h"
#include "widgets/FallbackFont.h"
#include "widgets/PlainMessageBox.h"
#include "widgets/WidgetIcons.h"

// Only the filter controls have SEL_UPDATE entries, because they follow `selected` by themselves.
// The lists and text fields have none and must be set by the code that changes `selected`.
FXDEFMAP(FontSelector_zrk1) FontSelector_zrk1Map[] = {
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_FAMILY, FontSelector_zrk1::onCmdFamily),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_WEIGHT, FontSelector_zrk1::onCmdWeight),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_SIZE, FontSelector_zrk1::onCmdSize),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_SIZE_TEXT, FontSelector_zrk1::onCmdSizeText),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_STYLE, FontSelector_zrk1::onCmdStyle),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_STYLE_TEXT, FontSelector_zrk1::onCmdStyleText),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_CHARSET, FontSelector_zrk1::onCmdCharset),
    FXMAPFUNC(SEL_UPDATE, FontSelector_zrk1::ID_CHARSET, FontSelector_zrk1::onUpdCharset),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_SETWIDTH, FontSelector_zrk1::onCmdSetWidth),
    FXMAPFUNC(SEL_UPDATE, FontSelector_zrk1::ID_SETWIDTH, FontSelector_zrk1::onUpdSetWidth),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_PITCH, FontSelector_zrk1::onCmdPitch),
    FXMAPFUNC(SEL_UPDATE, FontSelector_zrk1::ID_PITCH, FontSelector_zrk1::onUpdPitch),
    FXMAPFUNC(SEL_UPDATE, FontSelector_zrk1::ID_SCALABLE, FontSelector_zrk1::onUpdScalable),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_SCALABLE, FontSelector_zrk1::onCmdScalable),
    FXMAPFUNC(SEL_UPDATE, FontSelector_zrk1::ID_ALLFONTS, FontSelector_zrk1::onUpdAllFonts),
    FXMAPFUNC(SEL_COMMAND, FontSelector_zrk1::ID_ALLFONTS, FontSelector_zrk1::onCmdAllFonts),
};

FXIMPLEMENT(FontSelector_zrk1, FXPacker, FontSelector_zrk1Map, ARRAYNUMBER(FontSelector_zrk1Map))

namespace {

// One row of a filter combo: the text shown and the number stored as item data. In the tables
// below 0 goes with "Any".
struct Entry {
  const char* text;
  FXuint data;
};

// The number goes straight into selected.encoding, an FXushort; the largest here, 9999, fits.
const Entry CHARSETS[] = {
    {"Any", 0},          {"West European", 1},   {"East European", 2},
    {"South European", 3}, {"North European", 4}, {"Cyrillic", 5},
    {"Arabic", 6},       {"Greek", 7},           {"Hebrew", 8},
    {"Turkish", 9},      {"Nordic", 10},         {"Thai", 11},
    {"Baltic", 13},      {"Celtic", 14},         {"Russian", 17},
    {"Central European (cp1250)", 1250}, {"Russian (cp1251)", 1251}, {"Latin1 (cp1252)", 1252},
    {"Greek (cp1253)", 1253},   {"Turkish (cp1254)", 1254}, {"Hebrew (cp1255)", 1255},
    {"Arabic (cp1256)", 1256},  {"Baltic (cp1257)", 1257},  {"Vietnam (cp1258)", 1258},
    {"Thai (cp874)", 874},      {"UNICODE", 9999},
};

const Entry SETWIDTHS[] = {
    {"Any", 0},              {"Ultra condensed", 50}, {"Extra condensed", 63}, {"Condensed", 75},
    {"Semi condensed", 87},  {"Normal", 100},         {"Semi expanded", 113},  {"Expanded", 125},
    {"Extra expanded", 150}, {"Ultra expanded", 200},
};

// The numbers serve twice: onCmdPitch ORs them into the flags, so 1 and 2 must equal FLAG_FIXED
// and FLAG_VARIABLE, and onUpdPitch uses them as item positions, so the order of the rows must
// stay.
const Entry PITCHES[] = {{"Any", 0}, {"Fixed", 1}, {"Variable", 2}};

// Builds a combo from a table whose length N is deduced from the array. The list is static, so the
// user can choose only from the rows, and the first row starts as current.
template <size_t N>
FXComboBox* comboOf(FXComposite* parent, FXObject* target, FXSelector id, int columns, int visible,
                    const Entry (&entries)[N]) {
  FXComboBox* combo = new FXComboBox(parent, columns, target, id,
                                     COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  combo->setNumVisible(visible);
  // The number itself is stored in the pointer-sized item data, not the address of anything;
  // dataOf and selectByData cast it back the same way.
  for (const Entry& e : entries) combo->appendItem(e.text, (void*)(FXuval)e.data);
  combo->setCurrentItem(0);
  return combo;
}

FXuint dataOf(FXComboBox* combo) {
  const FXint i = combo->getCurrentItem();
  // No current item gives 0, the same as choosing "Any".
  return i < 0 ? 0 : (FXuint)(FXuval)combo->getItemData(i);
}

// Makes the item with this data current. If no item carries it, the combo keeps the item it shows.
void selectByData(FXComboBox* combo, FXuint data) {
  for (FXint i = 0; i < combo->getNumItems(); ++i) {
    if ((FXuint)(FXuval)combo->getItemData(i) == data) {
      // Update handlers call this repeatedly, so an item that is already current is not set again.
      if (combo->getCurrentItem() != i) combo->setCurrentItem(i);
      return;
    }
  }
}

// One decimal shows a size in tenths exactly: 90 becomes "9.0" and 125 becomes "12.5".
FXString sizeText(FXuint tenths) { return FXStringFormat("%.1f", tenths / 10.0); }

// Lists the installed fonts for the hints; false (with nothing to free)
// when the toolkit lists none.
struct FontList {
  FXFontDesc* fonts = nullptr;
  FXuint count = 0;
  // Passes the filters of `sel` as hints, with face, weight and slant given separately so that
  // each list can leave open what it is about to offer; an empty face or a 0 leaves that hint
  // open.
  FontList(const FXString& face, FXuint weight, FXuint slant, const FXFontDesc& sel) {
    if (!FXFont::listFonts(fonts, count, face, weight, slant, sel.setwidth, sel.encoding, sel.flags)) {
      // After a failed listing the count must be 0, so that the callers' loops do not run, and the
      // pointer null, so that the destructor has nothing to free.
      fonts = nullptr;
      count = 0;
    }
  }
  ~FontList() { FXFREE(&fonts); }
  // The object owns the array, and a copy would free it a second time.
  FontList(const FontList&) = delete;
  FontList& operator=(const FontList&) = delete;
};

// Selects the last item whose data equals `wanted`, else the first, shows
// its text and returns its data (or `wanted` when the list is empty).
FXuint selectLastEqual(FXList* list, FXTextField* field, FXuint wanted) {
  // Returning `wanted` lets the callers assign the result without a check: an empty list leaves
  // the selection as it was.
  if (list->getNumItems() == 0) return wanted;
  // Position 0 is the fallback. With items 40 and 70 and a wanted 60, the item 40 is selected and
  // 40 is returned.
  FXint index = 0;
  for (FXint i = 0; i < list->getNumItems(); ++i)
    if ((FXuint)(FXuval)list->getItemData(i) == wanted) index = i;
  list->setCurrentItem(index);
  list->makeItemVisible(index);
  field->setText(list->getItemText(index));
  return (FXuint)(FXuval)list->getItemData(index);
}

// Takes the data and text of the clicked list item (its index in `ptr`).
void takeItem(FXList* list, FXTextField* field, void* ptr, FXushort& value) {
  const FXint index = (FXint)(FXival)ptr;
  // An index outside the list leaves both the value and the field unchanged.
  if (index < 0 || index >= list->getNumItems()) return;
  value = (FXushort)(FXuval)list->getItemData(index);
  field->setText(list->getItemText(index));
}

}  // namespace

// Sets a starting description and builds the widgets, but lists no fonts; create() does that.
// Children are laid out in the order they are made, so moving a block here also moves it on
// screen.
FontSelector_zrk1::FontSelector_zrk1(FXComposite* parent, FXObject* target, FXSelector selector,
                                     FXuint options, FXint x, FXint y, FXint w, FXint h)
    : FXPacker(parent, options, x, y, w, h, 4, 4, 4, 4, 4, 4) {
  this->target = target;
  message = selector;
  std::memset(&selected, 0, sizeof(selected));
  // The copy stops one byte short of the array, and the memset above left that byte zero, so the
  // name is always terminated.
  std::strncpy(selected.face, "helvetica", sizeof(selected.face) - 1);
  // In tenths of a point, so 9.0 points.
  selected.size = 90;
  selected.weight = FXFont::Bold;
  selected.encoding = FONTENCODING_WESTEUROPE;

  // Made first so that it gets the bottom edge; the preview area, also packed at the bottom, then
  // takes the space above it.
  FXHorizontalFrame* buttons =
      new FXHorizontalFrame(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  const FXuint buttonStyle = BUTTON_DEFAULT | FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_X | LAYOUT_CENTER_Y;
  // Neither button gets a target here. The owner reaches them through acceptButton() and
  // cancelButton() to connect them.
  accept = new FXButton(buttons, tr("&Accept"), nullptr, nullptr, 0, BUTTON_INITIAL | buttonStyle, 0, 0,
                        0, 0, 20, 20, 2, 2);
  unicodeCaption = new FXLabel(buttons, tr("You should see these\nUnicode characters: "), nullptr,
                               LAYOUT_CENTER_Y);
  // Stays hidden until setUnicodeImage supplies the picture it announces.
  unicodeCaption->hide();
  unicodePicture = new FXLabel(buttons, FXString(), nullptr, ICON_BEFORE_TEXT | LAYOUT_CENTER_Y);
  cancel = new FXButton(buttons, tr("&Cancel"), nullptr, nullptr, 0, buttonStyle, 0, 0, 0, 0, 20, 20, 2, 2);

  FXMatrix* lists = new FXMatrix(this, 3, MATRIX_BY_ROWS | LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT, 0, 0, 0,
                                 320, 4, 4, 4, 4, 4, 0);
  // Adds one column: caption, field and framed list. The matrix has three rows and fills column by
  // column, so exactly three children must be added per call or the later columns shift.
  auto column = [&](const char* caption, int columns, FXTextField*& field, FXList*& list,
                    FXSelector listId, bool editable) {
    new FXLabel(lists, tr(caption), nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN);
    const FXuint fieldStyle = FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN;
    // Only the editable field reports to the panel, and with TEXTFIELD_ENTER_ONLY it does so on
    // Enter, not on leaving the field.
    field = editable ? new FXTextField(lists, columns, this, ID_SIZE_TEXT, TEXTFIELD_ENTER_ONLY | fieldStyle)
                     : new FXTextField(lists, columns, nullptr, 0, TEXTFIELD_READONLY | fieldStyle);
    FXPacker* frame = new FXPacker(lists, LAYOUT_FILL_X | LAYOUT_FILL_Y | LAYOUT_FILL_ROW |
                                              LAYOUT_FILL_COLUMN | FRAME_SUNKEN | FRAME_THICK,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    list = new FXList(frame, this, listId,
                      LIST_BROWSESELECT | LAYOUT_FILL_X | LAYOUT_FILL_Y | HSCROLLER_NEVER | VSCROLLER_ALWAYS);
  };
  column("&Family:", 10, family, familylist, ID_FAMILY, false);
  column("&Weight:", 4, weight, weightlist, ID_WEIGHT, false);
  column("&Style:", 6, style, stylelist, ID_STYLE, false);
  column("Si&ze:", 2, size, sizelist, ID_SIZE, true);
  familylist->setFocus();

  // Two rows filled column by column: a label above its combo.
  FXMatrix* filters = new FXMatrix(this, 2, MATRIX_BY_ROWS | LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FXLabel(filters, tr("Character Set:"), nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN);
  charset = comboOf(filters, this, ID_CHARSET, 8, 10, CHARSETS);
  new FXLabel(filters, tr("Set Width:"), nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN);
  setwidth = comboOf(filters, this, ID_SETWIDTH, 9, 10, SETWIDTHS);
  new FXLabel(filters, tr("Pitch:"), nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN);
  pitch = comboOf(filters, this, ID_PITCH, 5, 3, PITCHES);
  // An empty frame takes the upper row, so that the check button lands in the lower one, level
  // with the combos.
  new FXFrame(filters, FRAME_NONE | LAYOUT_FILL_COLUMN);
  scalable = new FXCheckButton(filters, tr("Scalable:"), this, ID_SCALABLE,
                               JUSTIFY_NORMAL | ICON_AFTER_TEXT | LAYOUT_CENTER_Y | LAYOUT_FILL_COLUMN);
  new FXFrame(filters, FRAME_NONE | LAYOUT_FILL_COLUMN);
  allfonts = new FXCheckButton(filters, tr("All Fonts:"), this, ID_ALLFONTS,
                               JUSTIFY_NORMAL | ICON_AFTER_TEXT | LAYOUT_CENTER_Y | LAYOUT_FILL_COLUMN);

  FXVerticalFrame* area = new FXVerticalFrame(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X | LAYOUT_FILL_Y,
                                              0, 0, 0, 0, 4, 4, 4, 4, 0, 0);
  new FXLabel(area, tr("Preview:"), nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  FXHorizontalFrame* border = new FXHorizontalFrame(area, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y,
                                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXScrollWindow* scroll = new FXScrollWindow(border, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  preview = new FXLabel(scroll, "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n0123456789", nullptr,
                        JUSTIFY_CENTER_X | JUSTIFY_CENTER_Y | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  preview->setBackColor(getApp()->getBackColor());
}

// The preview font belongs to the panel; the child widgets are deleted by the base class.
FontSelector_zrk1::~FontSelector_zrk1() { delete previewfont; }

// The base class creates the child widgets first; then the lists are filled and the first preview
// font is set.
void FontSelector_zrk1::create() {
  FXPacker::create();
  relistAll();
  previewFont();
}

// The stream holds no names, so load must read the same members in exactly this order.
void FontSelector_zrk1::save(FXStream& store) const {
  FXPacker::save(store);
  store << family << familylist << weight << weightlist << style << stylelist << size << sizelist;
  store << charset << setwidth << pitch << scalable << allfonts << accept << cancel << preview;
  store << previewfont;
}

void FontSelector_zrk1::load(FXStream& store) {
  FXPacker::load(store);
  store >> family >> familylist >> weight >> weightlist >> style >> stylelist >> size >> sizelist;
  store >> charset >> setwidth >> pitch >> scalable >> allfonts >> accept >> cancel >> preview;
  store >> previewfont;
}

void FontSelector_zrk1::setExampleText(const FXString& text) { preview->setText(text); }

void FontSelector_zrk1::setUnicodeImage(FXIcon* icon) {
  if (!icon) return;
  WidgetIcons::setIcon(unicodePicture, icon);
  unicodeCaption->show();
  // The caption was hidden and the picture empty, so the layout has to be worked out again to give
  // them room.
  recalc();
}

// The limits only cap values from above, as the fields are unsigned; the size alone also has a
// lower bound. The relisting may then change the result again, for instance to the first family if
// the face is not installed, so getFontDesc() can differ from `desc`.
void FontSelector_zrk1::setFontDesc(const FXFontDesc& desc) {
  selected = desc;
  // A caller's name may fill the whole array. Later copies into it stop one byte short, so this
  // terminator stays in place.
  selected.face[sizeof(selected.face) - 1] = '\0';
  selected.encoding = FXMIN(selected.encoding, (FXushort)FONTENCODING_UNICODE);
  selected.slant = FXMIN(selected.slant, (FXushort)FXFont::Oblique);
  selected.weight = FXMIN(selected.weight, (FXushort)FXFont::Black);
  selected.setwidth = FXMIN(selected.setwidth, (FXushort)FXFont::UltraExpanded);
  selected.size = boundedSize(selected.size, largestSize);
  selected.flags &= ~FLAG_ALL_FONTS;
  relistAll();
  previewFont();
}

// The order is required: each step lists with the values that the steps before it have settled in
// `selected`.
void FontSelector_zrk1::relistAll() {
  listFontFaces();
  listWeights();
  listSlants();
  listFontSizes();
}

// Lists the families that pass the filters, with weight and slant left open, and settles
// selected.face on one of them.
void FontSelector_zrk1::listFontFaces() {
  familylist->clearItems();
  family->setText(FXString());
  FontList listed("", 0, 0, selected);
  FXint index = -1;
  for (FXuint f = 0; f < listed.count; ++f) {
    familylist->appendItem(listed.fonts[f].face, nullptr, (void*)(FXuval)listed.fonts[f].flags);
    // One item is appended per font, so the position in the listing is also the position in the
    // list. The comparison is exact, including case.
    if (std::strcmp(selected.face, listed.fonts[f].face) == 0) index = (FXint)f;
  }
  // With no family listed the field stays empty, but selected.face is kept, so looser filters can
  // find it again.
  if (familylist->getNumItems() == 0) return;
  if (index < 0) index = 0;
  familylist->setCurrentItem(index);
  familylist->makeItemVisible(index);
  family->setText(familylist->getItemText(index));
  std::strncpy(selected.face, familylist->getItemText(index).text(), sizeof(selected.face) - 1);
}

// Offers the weights of the selected face and settles selected.weight on one of them.
void FontSelector_zrk1::listWeights() {
  weightlist->clearItems();
  weight->setText(FXString());
  FontList listed(selected.face, 0, 0, selected);
  FXuint last = 0;
  for (FXuint f = 0; f < listed.count; ++f) {
    const FXuint w = listed.fonts[f].weight;
    // Drops repeats that follow each other: 40, 40, 70 gives two items. The test on f lets the
    // first font through even if its weight is 0, the starting value of `last`.
    if (f > 0 && w == last) continue;
    weightlist->appendItem(weightName(w), nullptr, (void*)(FXuval)w);
    last = w;
  }
  selected.weight = (FXushort)selectLastEqual(weightlist, weight, selected.weight);
}

// Works like listWeights, but lists with the weight just settled, so it must run after it.
void FontSelector_zrk1::listSlants() {
  stylelist->clearItems();
  style->setText(FXString());
  FontList listed(selected.face, selected.weight, 0, selected);
  FXuint last = 0;
  for (FXuint f = 0; f < listed.count; ++f) {
    const FXuint s = listed.fonts[f].slant;
    if (f > 0 && s == last) continue;
    stylelist->appendItem(slantName(s), nullptr, (void*)(FXuval)s);
    last = s;
  }
  selected.slant = (FXushort)selectLastEqual(stylelist, style, selected.slant);
}

// Treats two kinds of font differently, judged by the first one listed. A font that is not
// scalable forces selected.size to one of its own sizes; a scalable one keeps selected.size, and
// the list only marks a size near it.
void FontSelector_zrk1::listFontSizes() {
  sizelist->clearItems();
  showSize(FXString());
  FontList listed(selected.face, selected.weight, selected.slant, selected);
  if (listed.count == 0) return;
  if (!(listed.fonts[0].flags & FLAG_SCALABLE)) {
    FXuint last = 0;
    FXint index = 0;
    for (FXuint f = 0; f < listed.count; ++f) {
      const FXuint s = listed.fonts[f].size;
      // Besides repeats, this skips sizes that the bounds would change: with largestSize 400, a
      // size of 480 becomes 400 and is left out.
      if ((f > 0 && s == last) || s != boundedSize(s, largestSize)) continue;
      // The item is appended on the next line, so the present count is its position. If no size
      // matches, the index stays 0, the first one offered.
      if (s == selected.size) index = sizelist->getNumItems();
      sizelist->appendItem(sizeText(s), nullptr, (void*)(FXuval)s);
      last = s;
    }
    if (sizelist->getNumItems() == 0) return;  // every size of the font out of bounds
    sizelist->setCurrentItem(index);
    sizelist->makeItemVisible(index);
    showSize(sizelist->getItemText(index));
    selected.size = (FXushort)(FXuval)sizelist->getItemData(index);
    return;
  }
  std::vector<FXushort> offered;
  for (FXushort s : standardSizes())
    if (s == boundedSize(s, largestSize)) offered.push_back(s);
  for (FXushort s : offered) sizelist->appendItem(sizeText(s), nullptr, (void*)(FXuval)s);
  // For a selected size of 130 this marks 140, the first above it, while the field below still
  // shows "13.0".
  const FXint index = nearestSizeIndex(offered, selected.size);
  if (index >= 0) {
    sizelist->setCurrentItem(index);
    sizelist->makeItemVisible(index);
  }
  showSize(sizeText(selected.size));
}

// Writes the field and its remembered copy together. takeTypedSize compares the two to tell
// whether the user typed something, so text the panel sets must go into both.
void FontSelector_zrk1::showSize(const FXString& text) {
  size->setText(text);
  shownSize = text;
}

void FontSelector_zrk1::previewFont() {
  FXFont* font = FallbackFont::make(getApp(), selected);
  // The label gets the new font before the old one is deleted, so that it does not keep a pointer
  // to a deleted font in between.
  preview->setFont(font);
  delete previewfont;
  previewfont = font;
}

FXushort FontSelector_zrk1::boundedSize(FXuint tenths, FXushort largest) {
  // The upper limit is itself bounded first, so it cannot fall below SMALLEST_SIZE. With largest
  // 400 a size of 500 gives 400; with largest 30 the limit becomes 60, and every size gives 60.
  const FXuint top = FXCLAMP((FXuint)SMALLEST_SIZE, (FXuint)largest, (FXuint)LARGEST_SIZE);
  return (FXushort)FXCLAMP((FXuint)SMALLEST_SIZE, tenths, top);
}

bool FontSelector_zrk1::sizeFromText(const FXString& text, FXushort* tenths, FXushort largest) {
  double points = 0.0;
  if (!TypedNumber::parse(FXString(text).trim(), &points)) return false;
  const double typed = 10.0 * points;
  // Written as a negated test so that a value that is not a number also ends here. Negative values
  // do too, and so never reach the cast to unsigned below.
  if (!(typed >= SMALLEST_SIZE)) *tenths = SMALLEST_SIZE;
  else if (typed >= LARGEST_SIZE) *tenths = boundedSize(LARGEST_SIZE, largest);
  else *tenths = boundedSize((FXuint)typed, largest);
  return true;
}

// Names the limits actually in force: a largest of 400 gives "from 6.0 to 40.0".
FXString FontSelector_zrk1::sizeRefusal(FXushort largest) {
  return FXStringFormat("The font size must be a number of points from %.1f to %.1f.", SMALLEST_SIZE / 10.0,
                        boundedSize(LARGEST_SIZE, largest) / 10.0);
}

// Families, weights and styles do not depend on the limit, so only the sizes are listed again. The
// selected size is cut first, because listFontSizes keeps it for a scalable font.
void FontSelector_zrk1::setLargestSize(FXushort tenths) {
  largestSize = boundedSize(tenths);
  selected.size = boundedSize(selected.size, largestSize);
  listFontSizes();
  previewFont();
}

// Gives only the text shown. Unknown weights also read "normal", so two items may look alike, but
// the item data still holds the real number.
const char* FontSelector_zrk1::weightName(FXuint w) {
  switch (w) {
    case 10: return "thin";
    case 20: return "extra light";
    case 30: return "light";
    case 40: return "normal";
    case 50: return "medium";
    case 60: return "demibold";
    case 70: return "bold";
    case 80: return "extra bold";
    case 90: return "black";
    default: return "normal";
  }
}

const char* FontSelector_zrk1::slantName(FXuint s) {
  switch (s) {
    case 1: return "reverse oblique";
    case 2: return "reverse italic";
    case 5: return "regular";
    case 8: return "italic";
    case 9: return "oblique";
    default: return "normal";
  }
}

// Built once on the first call and kept, so the reference stays valid. Keep the values ascending,
// since nearestSizeIndex takes the first one that is large enough.
const std::vector<FXushort>& FontSelector_zrk1::standardSizes() {
  static const std::vector<FXushort> sizes = {60,  80,  90,  100, 110, 120, 140, 160,
                                              200, 240, 300, 360, 420, 480, 640};
  return sizes;
}

// An exact match anywhere wins over the first larger size. A wanted 700 is above all the standard
// sizes and gives the last index, that of 640.
FXint FontSelector_zrk1::nearestSizeIndex(const std::vector<FXushort>& sizes, FXushort wanted) {
  if (sizes.empty()) return -1;
  for (size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i] == wanted) return (FXint)i;
  for (size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i] >= wanted) return (FXint)i;
  return (FXint)sizes.size() - 1;
}

// Takes the face from the item's text, since the item data holds the font's flags. The families
// themselves stay as listed; everything below them is listed again, even when the index is out of
// range.
long FontSelector_zrk1::onCmdFamily(FXObject*, FXSelector, void* ptr) {
  const FXint index = (FXint)(FXival)ptr;
  if (index >= 0 && index < familylist->getNumItems()) {
    std::strncpy(selected.face, familylist->getItemText(index).text(), sizeof(selected.face) - 1);
    family->setText(selected.face);
  }
  listWeights();
  listSlants();
  listFontSizes();
  previewFont();
  return 1;
}

// Relists only the styles and sizes, which depend on the weight.
long FontSelector_zrk1::onCmdWeight(FXObject*, FXSelector, void* ptr) {
  takeItem(weightlist, weight, ptr, selected.weight);
  listSlants();
  listFontSizes();
  previewFont();
  return 1;
}

long FontSelector_zrk1::onCmdStyle(FXObject*, FXSelector, void* ptr) {
  takeItem(stylelist, style, ptr, selected.slant);
  listFontSizes();
  previewFont();
  return 1;
}

// Returning 1 marks the message as handled; nothing changes.
long FontSelector_zrk1::onCmdStyleText(FXObject*, FXSelector, void*) { return 1; }

long FontSelector_zrk1::onCmdSize(FXObject*, FXSelector, void* ptr) {
  takeItem(sizelist, size, ptr, selected.size);
  // takeItem writes the field directly, so the remembered text must be brought up to date here, or
  // the click would later pass for typing.
  shownSize = size->getText();
  previewFont();
  return 1;
}

long FontSelector_zrk1::onCmdSizeText(FXObject*, FXSelector, void*) {
  takeTypedSize();
  return 1;
}

// Enter in the size field leads here, and it can also be called directly to take a size typed
// without Enter.
bool FontSelector_zrk1::takeTypedSize() {
  if (size->getText() == shownSize) return true;  // nothing typed since the panel showed it
  if (!sizeFromText(size->getText(), &selected.size, largestSize)) {
    // What is no number is refused, and the size kept shows again.
    showSize(sizeText(selected.size));
    PlainMessageBox::information(getShell(), "Font size", sizeRefusal(largestSize), colors);
    return false;
  }
  showSize(sizeText(selected.size));  // a size beyond the bounds shows as the one taken
  // Marks the taken size in the list if it is there; otherwise the list keeps its current item.
  for (FXint i = 0; i < sizelist->getNumItems(); ++i)
    if ((FXushort)(FXuval)sizelist->getItemData(i) == selected.size) {
      sizelist->setCurrentItem(i);
      sizelist->makeItemVisible(i);
    }
  previewFont();
  return true;
}

// The filters restrict which families are listed at all, so a change starts again from the top
// list.
long FontSelector_zrk1::onCmdCharset(FXObject*, FXSelector, void*) {
  selected.encoding = (FXushort)dataOf(charset);
  relistAll();
  previewFont();
  return 1;
}

// Brings the combo in line with `selected`, so setFontDesc need not touch it.
long FontSelector_zrk1::onUpdCharset(FXObject*, FXSelector, void*) {
  selectByData(charset, selected.encoding);
  return 1;
}

long FontSelector_zrk1::onCmdSetWidth(FXObject*, FXSelector, void*) {
  selected.setwidth = (FXushort)dataOf(setwidth);
  relistAll();
  previewFont();
  return 1;
}

long FontSelector_zrk1::onUpdSetWidth(FXObject*, FXSelector, void*) {
  selectByData(setwidth, selected.setwidth);
  return 1;
}

long FontSelector_zrk1::onCmdPitch(FXObject*, FXSelector, void*) {
  // Clears both pitch bits before setting the new one, as they exclude each other. Flags 513 with
  // "Variable" chosen give 512 | 2 = 514; "Any" leaves 512.
  selected.flags = (FXushort)((selected.flags & ~(FLAG_FIXED | FLAG_VARIABLE)) | dataOf(pitch));
  relistAll();
  previewFont();
  return 1;
}

long FontSelector_zrk1::onUpdPitch(FXObject*, FXSelector, void*) {
  // The results are positions in PITCHES. If both bits are set, fixed wins.
  const FXint want = (selected.flags & FLAG_FIXED) ? 1 : (selected.flags & FLAG_VARIABLE) ? 2 : 0;
  if (pitch->getCurrentItem() != want) pitch->setCurrentItem(want);
  return 1;
}

// Changes one bit and leaves the other filters alone, then relists everything, since the flags are
// a hint for all four lists.
void FontSelector_zrk1::setFlag(FXushort flag, bool on) {
  selected.flags = (FXushort)(on ? (selected.flags | flag) : (selected.flags & ~flag));
  relistAll();
  previewFont();
}

long FontSelector_zrk1::onUpdScalable(FXObject* sender, FXSelector, void*) {
  // The check button is told its state by message, so it follows `selected.flags` even when
  // setFontDesc changed them.
  sender->handle(this, FXSEL(SEL_COMMAND, (selected.flags & FLAG_SCALABLE) ? ID_CHECK : ID_UNCHECK), nullptr);
  return 1;
}

long FontSelector_zrk1::onCmdScalable(FXObject*, FXSelector, void*) {
  // FOX has toggled the button before it sends the command, so getCheck() is already the new
  // state.
  setFlag(FLAG_SCALABLE, scalable->getCheck() == TRUE);
  return 1;
}

long FontSelector_zrk1::onUpdAllFonts(FXObject* sender, FXSelector, void*) {
  sender->handle(this, FXSEL(SEL_COMMAND, (selected.flags & FLAG_ALL_FONTS) ? ID_CHECK : ID_UNCHECK), nullptr);
  return 1;
}

long FontSelector_zrk1::onCmdAllFonts(FXObject*, FXSelector, void*) {
  setFlag(FLAG_ALL_FONTS, allfonts->getCheck() == TRUE);
  return 1;
}
