// The search dialog: construction, the text half and the data exchange.
// The composition rows are in SearchByTextCompositionRows.cpp.
#include "search/SearchByTextComposition.h"

#include <climits>
#include <ctime>

#include <fxkeys.h>

#include "base/TypedNumber.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/LimitedTextField.h"
#include "widgets/Win10StyleColors.h"

// FXMAPFUNCS entries cover a whole range of IDs with one handler, which finds the row or type
// again from the ID's distance to the first of the range. A widget added to such a group must
// therefore get its ID inside the range and in the order of its index.
FXDEFMAP(SearchByTextComposition) SearchByTextCompositionMap[] = {
    FXMAPFUNC(SEL_KEYRELEASE, SearchByTextComposition::ID_SEARCH_FIELD, SearchByTextComposition::onCmdReturnKey),
    FXMAPFUNC(SEL_KEYRELEASE, SearchByTextComposition::ID_MIN_MAX_FIELD, SearchByTextComposition::onCmdReturnKey),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CLEAR_SEARCH_FIELD, SearchByTextComposition::onCmdClearQuickSearch),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CLEAR_START_YEAR, SearchByTextComposition::onCmdClearStartingYearField),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CLEAR_END_YEAR, SearchByTextComposition::onCmdClearEndingYearField),
    FXMAPFUNC(SEL_KEYRELEASE, SearchByTextComposition::ID_START_YEAR, SearchByTextComposition::onKeyPressYear),
    FXMAPFUNC(SEL_KEYRELEASE, SearchByTextComposition::ID_END_YEAR, SearchByTextComposition::onKeyPressYear),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_SEARCH_COMPO, SearchByTextComposition::onCmdSearchCompo),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CLEAR_COMPO, SearchByTextComposition::onCmdClearCompo),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_UNDO_CLEAR_COMPO, SearchByTextComposition::onCmdUndoClearCompo),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_BASE, SearchByTextComposition::onCmdAlloyType),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_MOL_PCT, SearchByTextComposition::onCmdUseWtPctForSalts),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_SEARCH_OPTION_CHECK, SearchByTextComposition::onCmdUpdateHighLighting),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_LIMIT_TO_LIST, SearchByTextComposition::onCmdMaterialListboxCheck),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CLASS_EXCLUSION, SearchByTextComposition::onCmdUpdateHighLighting),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CASE_SENSITIVE, SearchByTextComposition::onCmdUpdateHighLighting),
    FXMAPFUNC(SEL_MOUSEWHEEL, SearchByTextComposition::ID_MIN_MAX_FIELD, SearchByTextComposition::onMouseWheelMinMaxTextFields),
    FXMAPFUNCS(SEL_COMMAND, SearchByTextComposition::ID_SEARCH_TYPE_FIRST, SearchByTextComposition::ID_SEARCH_TYPE_LAST, SearchByTextComposition::onCmdSearchType),
    FXMAPFUNCS(SEL_LEFTBUTTONRELEASE, SearchByTextComposition::ID_ADDITION_FIRST, SearchByTextComposition::ID_ADDITION_LAST, SearchByTextComposition::onCmdAlloyingElementTypeLeftClick),
    FXMAPFUNCS(SEL_RIGHTBUTTONRELEASE, SearchByTextComposition::ID_ADDITION_FIRST, SearchByTextComposition::ID_ADDITION_LAST, SearchByTextComposition::onCmdAlloyingElementTypeRightClick),
    FXMAPFUNCS(SEL_COMMAND, SearchByTextComposition::ID_ITEM_FIRST, SearchByTextComposition::ID_ITEM_LAST, SearchByTextComposition::onCmdAlloyingElement),
    FXMAPFUNCS(SEL_COMMAND, SearchByTextComposition::ID_EXCLUDE_FIRST, SearchByTextComposition::ID_EXCLUDE_LAST, SearchByTextComposition::onCmdExcludeAlloyingElement),
    FXMAPFUNCS(SEL_COMMAND, SearchByTextComposition::ID_RESET_FIRST, SearchByTextComposition::ID_RESET_CLEAR_LAST, SearchByTextComposition::onCmdResetAlloyingElement),
    FXMAPFUNCS(SEL_COMMAND, SearchByTextComposition::ID_SALT_NAME_FIRST, SearchByTextComposition::ID_SALT_NAME_LAST, SearchByTextComposition::onCmdEnterSaltName),
    FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, SearchByTextComposition::ID_MIN_MAX_FIELD, SearchByTextComposition::onCmdAlloyingElementMinMaxRightClick),
    FXMAPFUNCS(SEL_COMMAND, SearchByTextComposition::ID_RANGE_FIRST, SearchByTextComposition::ID_RANGE_LAST, SearchByTextComposition::onCmdPredefinedCompoSearchRanges),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_TEXT_SEARCH, SearchByTextComposition::onCmdVerifyValue),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_SEARCH_ANYWHERE, SearchByTextComposition::onCmdSearchAnywhere),
    FXMAPFUNC(SEL_COMMAND, SearchByTextComposition::ID_CLOSE_PANE, SearchByTextComposition::onCmdClosePane),
};

FXIMPLEMENT(SearchByTextComposition, FXDialogBox, SearchByTextCompositionMap,
            ARRAYNUMBER(SearchByTextCompositionMap))

namespace {

const int SEARCH_FIELD_CHARACTERS = 100;
/// The search field shows fewer characters than it holds: it scrolls.
const int SEARCH_FIELD_COLUMNS = 60;
// Serves both as the visible width and as the most characters a year field takes, so no typed year
// goes above 9999.
const int YEAR_DIGITS = 4;
/// An end year left empty stands for this year.
const int OPEN_END_YEAR = 5000;
// A unique ID has exactly this many CompositionQuery::SECTION_SEPARATOR characters, which means
// four sections.
const int UNIQUE_ID_SEPARATORS = 3;

// A year field: empty, or a whole number (*whole false for any other text,
// which then reads as 0).
int readYear(FXTextField* field, bool* empty, bool* whole = nullptr) {
  // `empty` must point to a bool, while `whole` may be null. An empty field counts as whole and
  // reads as 0, so a caller that must tell it from a typed 0 has to look at *empty.
  FXString t = field->getText();
  t.trim();
  *empty = t.empty();
  long year = 0;
  // The limits passed here are those of int, so the cast from long below cannot change an accepted
  // year.
  const bool read = t.empty() || TypedNumber::readInteger(t, {INT_MIN, INT_MAX}, &year) == TypedNumber::ACCEPTED;
  if (whole) *whole = read;
  return read ? (int)year : 0;
}

int currentYear() {
  const time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  // tm_year counts from 1900, so a value of 125 means 2025.
  return local.tm_year + 1900;
}

}  // namespace

SearchByTextComposition::SearchByTextComposition(FXTopWindow* owner, int mode,
                                                 UIColorsStruct theme)
    : FXDialogBox(owner, "Search", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE, 0, 0, 0, 0, 8, 8, 8,
                  8, 4, 4),
      textMode(mode == TEXT_MODE),
      colors(theme) {
  // The owner may be null, or may have no icon to share.
  if (owner && owner->getIcon()) setIcon(owner->getIcon());
  FXVerticalFrame* body = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  // Both halves are built whatever the mode, because setData, getData and the highlighting use
  // widgets of both. The half that is not wanted is just hidden.
  buildTextHalf(body);
  buildCompositionHalf(body);
  if (textMode) compositionHalf->hide();
  else textHalf->hide();
  ChangeWidgetColors::changeWidgetColors(this, colors);
  alternateColor = Win10StyleColors::getEnterColor(colors.windowBackgroundColor);
  // The dialog owns this font and deletes it in the destructor. The highlighter made in setData is
  // handed the same pointer.
  boldFont = Utilities_voru::getBoldFont(getApp());
  // The list can be chosen from only while the limit box is checked, and that box starts
  // unchecked.
  listBox->disable();
  updateClearButtons();
  // No highlighter exists yet, so the highlight() call inside only reaches the element buttons.
  // setData makes the highlighter and runs this again.
  setTextSearchType();
}

SearchByTextComposition::~SearchByTextComposition() {
  deletePanes();
  // The highlighter goes before the font, as it was given a pointer to it. The child widgets need
  // no delete here: FOX destroys them with their parent.
  delete highlighter;
  delete boldFont;
}

void SearchByTextComposition::buildTextHalf(FXComposite* parent) {
  textHalf = new FXVerticalFrame(parent, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(textHalf, "Enter the characters you wish to search for:");
  FXHorizontalFrame* line = new FXHorizontalFrame(textHalf, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  searchField = new LimitedTextField(line, SEARCH_FIELD_COLUMNS, SEARCH_FIELD_CHARACTERS, this, ID_SEARCH_FIELD,
                                     FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  clearSearchButton = new FXButton(line, " x \tClear the search field", nullptr, this, ID_CLEAR_SEARCH_FIELD);
  FXGroupBox* group = new FXGroupBox(textHalf, "Search field", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXMatrix* grid = new FXMatrix(group, 6, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  // The ID of a radio button is the first ID plus its search type, and onCmdSearchType subtracts
  // it again. The index in typeRadios, the ID offset and the enum value must stay the same number.
  for (int t = 0; t < NUM_SEARCH_TYPES; ++t)
    typeRadios[t] = new FXRadioButton(
        grid, MaterialStandardsEnums::getSearchTypeLabel((MaterialStandardsEnums::SearchTypeOptionTypes)t),
        this, ID_SEARCH_TYPE_FIRST + t);
  new FXHorizontalSeparator(group);
  searchAnywhereCheck = new FXCheckButton(group, "Search anywhere in name/number/standards", this, ID_SEARCH_ANYWHERE);
  caseSensitiveCheck = new FXCheckButton(group, "Case sensitive reference search (good for author names)", this, ID_CASE_SENSITIVE);

  FXHorizontalFrame* side = new FXHorizontalFrame(textHalf, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXVerticalFrame* left = new FXVerticalFrame(side, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXGroupBox* classes = new FXGroupBox(left, "Material classes to exclude from search", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* classLine = new FXHorizontalFrame(classes);
  // Box i stands for group i of MatsToExcludeEnum, the same index that the exclude arrays of
  // setData and getData use.
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    excludeChecks[i] = new FXCheckButton(classLine, FXString(MatsToExcludeEnum::MAT_CLASS_LABELS[i]), this, ID_CLASS_EXCLUSION);
  FXHorizontalFrame* years = new FXHorizontalFrame(left);
  new FXLabel(years, "Start year for reference search");
  // A change of text reaches the dialog through SEL_KEYRELEASE, which updates the clear button and
  // lets Return start the search.
  startYearField = new LimitedTextField(years, YEAR_DIGITS, YEAR_DIGITS, this, ID_START_YEAR,
                                        TypedNumber::INTEGER_FIELD_STYLE | FRAME_SUNKEN | FRAME_THICK);
  startYearField->setTipText("Starting year for reference search\nIf empty all years before the ending year will be accepted");
  clearStartButton = new FXButton(years, " x \tClear the starting year field", nullptr, this, ID_CLEAR_START_YEAR);
  new FXLabel(years, "End year for reference search");
  endYearField = new LimitedTextField(years, YEAR_DIGITS, YEAR_DIGITS, this, ID_END_YEAR,
                                      TypedNumber::INTEGER_FIELD_STYLE | FRAME_SUNKEN | FRAME_THICK);
  endYearField->setTipText("Ending year for reference search\nIf empty all years after the starting year will be accepted");
  clearEndButton = new FXButton(years, " x \tClear the ending year field", nullptr, this, ID_CLEAR_END_YEAR);
  FXGroupBox* lists = new FXGroupBox(side, "Material list to search (default is all)", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  limitCheck = new FXCheckButton(lists, "Limit search to material list", this, ID_LIMIT_TO_LIST);
  listBox = new FXListBox(lists, nullptr, 0, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);

  FXGroupBox* tips = new FXGroupBox(textHalf, "Search tips", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXText* tipsText = new FXText(tips, nullptr, 0, TEXT_READONLY | TEXT_WORDWRAP | LAYOUT_FILL_X);
  tipsText->setVisibleRows(9);
  FXString tip =
      "- The search is case-insensitive, spaces and special characters are ignored, only letters "
      "and numbers are used in the search. If \"HT-9\" or \"HT 9\" is entered \"ht9\" is searched "
      "for.\n\n";
  // The tips quote the labels from the widgets themselves, so a changed label changes the tip with
  // it. The check box and the radio buttons therefore have to be built before this text.
  tip += FXString().format(
      "- If \"%s\" is not checked only the leading characters in a material's name will be "
      "compared. It is recommended to keep this checked.\n\n- If \"%s\" or \"%s\" are selected "
      "the properties in the \"( )\" in the results window are the ones which match the reference "
      "search text.\n\n",
      searchAnywhereCheck->getText().text(), typeRadios[16]->getText().text(),
      typeRadios[17]->getText().text());
  tipsText->setText(tip);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(textHalf, LAYOUT_CENTER_X | PACK_UNIFORM_WIDTH);
  textSearchButton = new FXButton(buttons, "Search", nullptr, this, ID_TEXT_SEARCH, BUTTON_NORMAL | BUTTON_DEFAULT);
  new FXButton(buttons, "Close", nullptr, this, ID_CANCEL, BUTTON_NORMAL);
  // After the theme, the tips take their group's colour (see setData too).
  tipsText->setBackColor(colors.windowBackgroundColor);
}

// Fills the dialog before it is shown. Most of the flags only switch a box on, so a false leaves
// the box as it stands, and list names are appended to those already there: the method counts on a
// newly built dialog. The order matters: encoding before list names, the base before the rows, and
// the highlighter before the last highlight().
void SearchByTextComposition::setData(
    MaterialStandardsEnums::SearchTypeOptionTypes type, bool searchAnywhere, FXString text,
    FXString compoQuery, bool bold, bool colours, bool caseSensitive, int startYear, int endYear,
    const bool exclude[MatsToExcludeEnum::NUM_GROUPS], bool wtPercent, bool includeUnknownFiller,
    bool withSubscripts, bool includeComplexOxides, const FXString* listNames, int numListNames,
    bool limitToList, int listIndex) {
  if (searchAnywhere) searchAnywhereCheck->setCheck(TRUE);
  if (!wtPercent) molPctCheck->setCheck(TRUE);
  for (int i = 0; exclude && i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    if (exclude[i]) excludeChecks[i]->setCheck(TRUE);
  // Taken as given here; setTextSearchType below turns a value out of range into type 0.
  searchType = type;
  useBoldFont = bold;
  useColors = colours;
  subscripts = withSubscripts;
  encoding = subscripts ? (UserLabels::Encoding)2 : UserLabels::PLAIN_TEXT_ENCODING;
  previousBase = 0;
  // The query starts with the name of its base, followed by the separator and then the elements.
  const FXString base = compoQuery.before(CompositionQuery::SECTION_SEPARATOR).trim();
  const int minYear = CompositionQuery::getMinYearForSearching();
  // A year not above the minimum leaves its field empty, which the search reads as an open end of
  // the range.
  if (startYear > minYear) startYearField->setText(FXString().format("%d", startYear));
  if (endYear > minYear) endYearField->setText(FXString().format("%d", endYear));
  const int found = CompositionTables::findBase(base);
  // An unknown base name leaves currentBase as it was.
  if (found >= 0) currentBase = found;
  if (caseSensitive) caseSensitiveCheck->setCheck(TRUE);
  if (textMode) {
    for (int i = 0; listNames && i < numListNames; ++i)
      listBox->appendItem(FoxCompat::drawableText(UserLabels::getCompoWithSubScripts(encoding, listNames[i])));
    // Between 1 and 20 rows drop down: no names give 1, 7 names give 7, and 35 names give 20 with
    // scrolling.
    listBox->setNumVisible(numListNames < 20 ? (numListNames > 0 ? numListNames : 1) : 20);
    if (listIndex >= 0 && listIndex < numListNames) listBox->setCurrentItem(listIndex);
    if (limitToList) limitCheck->setCheck(TRUE);
  }
  text.trim();
  searchField->setText(text);
  searchField->selectAll();
  // May reset searchType to 0, so it has to run before setTextSearchType below sets the radio
  // buttons from it.
  applySearchAnywhere();
  setAlloyType(true);
  // The previous query back into the rows.
  const int n = CompositionQuery::getNumElements(compoQuery);
  if (n >= 1) {
    FXString names[NUM_ROWS];
    double mins[NUM_ROWS], maxs[NUM_ROWS];
    bool excludes[NUM_ROWS];
    // Fills at most NUM_ROWS entries, the size of the local arrays, and k tells how many of them
    // are valid.
    const int k = CompositionQuery::getElementsAndRanges(true, compoQuery, NUM_ROWS, names, mins, maxs, excludes);
    const char* const* items = CompositionTables::items(currentClass());
    const int count = CompositionTables::getNumItems(currentClass());
    for (int r = 0; r < k; ++r) {
      int item = -1;
      for (int i = 0; i < count && item < 0; ++i)
        if (names[r] == items[i]) item = i;
      // An element that the current class does not list is left out. Its row stays unfilled and
      // the later elements keep their own rows, so a gap can remain between filled rows.
      if (item < 0) continue;
      rows[r].item = item;
      // Only a limit above -5 is written. A minimum of 0 thus shows as 0.000, while -5 or less
      // leaves the field empty.
      if (mins[r] > -5) rows[r].minField->setText(FXString().format("%.3lf", mins[r]));
      if (maxs[r] > -5) rows[r].maxField->setText(FXString().format("%.2lf", maxs[r]));
      rows[r].excludeCheck->setCheck(excludes[r] ? TRUE : FALSE);
      // Runs after the row's limits and check box are set, so that the rule sees the restored
      // state.
      applyExcludeRule(r);
    }
  }
  assignAlloyingElmButtonText();
  updateClearButtons();
  if (includeUnknownFiller) fillerCheck->setCheck(TRUE);
  if (includeComplexOxides) complexOxideCheck->setCheck(TRUE);
  // A highlighter from an earlier call is updated in place, so a repeated setData does not leak
  // it.
  if (highlighter)
    highlighter->updateColorsAndFonts(useColors, useBoldFont, colors.windowBackgroundColor,
                                      colors.highlight_color, getApp()->getNormalFont(), boldFont);
  else
    highlighter = new HighLightWidgets(useColors, useBoldFont, colors.windowBackgroundColor,
                                       colors.highlight_color, getApp()->getNormalFont(), boldFont);
  setTextSearchType();
  setSearchUnits();
  if (limitCheck->getCheck()) listBox->enable();
  else listBox->disable();
  highlight();
}

// Each pointer may be null, and its value is then skipped. Some values are written only under a
// condition, so the caller should set its variables beforehand.
void SearchByTextComposition::getData(
    bool* mode, MaterialStandardsEnums::SearchTypeOptionTypes* type, bool* searchAnywhere,
    FXString* text, FXString* compoQuery, char* separator, FXString* noElement,
    bool* caseSensitive, int* startYear, int* endYear, bool exclude[MatsToExcludeEnum::NUM_GROUPS],
    bool showErrors, bool* wtPercent, bool* includeUnknownFiller, bool* includeComplexOxides,
    bool* limitToList, int* listIndex) {
  if (mode) *mode = textMode;
  if (type) *type = (MaterialStandardsEnums::SearchTypeOptionTypes)searchType;
  if (searchAnywhere) *searchAnywhere = searchAnywhereCheck->getCheck() == TRUE;
  if (text) *text = searchField->getText();
  if (!textMode && compoQuery) {
    FXString built;
    // A composition that fails its check leaves the caller's query untouched. With showErrors the
    // check may also tell the user why.
    if (getAndCheckCompoSearchStr(&built, showErrors)) *compoQuery = built;
  }
  if (separator) *separator = CompositionQuery::SECTION_SEPARATOR;
  if (noElement) *noElement = CompositionQuery::NO_ELEMENT_STR;
  if (caseSensitive) *caseSensitive = caseSensitiveCheck->getCheck() == TRUE;
  bool empty = false;
  // An empty field gives 0 here, not the open end year that onCmdVerifyValue puts in for its own
  // comparisons.
  if (startYear) *startYear = readYear(startYearField, &empty);
  if (endYear) *endYear = readYear(endYearField, &empty);
  for (int i = 0; exclude && i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    exclude[i] = excludeChecks[i]->getCheck() == TRUE;
  // The box stands for mol percent and the flag for weight percent, so the value is turned round,
  // as in setData.
  if (wtPercent) *wtPercent = molPctCheck->getCheck() != TRUE;
  if (includeUnknownFiller) *includeUnknownFiller = fillerCheck->getCheck() == TRUE;
  if (includeComplexOxides) *includeComplexOxides = complexOxideCheck->getCheck() == TRUE;
  if (textMode) {
    if (limitToList) *limitToList = limitCheck->getCheck() == TRUE;
    // Without the limit the caller's index keeps its old value, so limitToList has to be read
    // before the index is used.
    if (listIndex && limitCheck->getCheck()) *listIndex = listBox->getCurrentItem();
  }
}

void SearchByTextComposition::setTextSearchType() {
  // Brings searchType back into range first, so that the loop below checks exactly one radio
  // button.
  if (searchType < 0 || searchType >= NUM_SEARCH_TYPES) searchType = 0;
  for (int t = 0; t < NUM_SEARCH_TYPES; ++t) typeRadios[t]->setCheck(t == searchType ? TRUE : FALSE);
  // Case and years matter only to the two reference searches. For other types these widgets are
  // disabled but keep their contents, which return when a reference type is chosen again.
  const bool references = searchType == MaterialStandardsEnums::SEARCH_REFERENCES ||
                          searchType == MaterialStandardsEnums::SEARCH_ALL_WITH_REFERENCES;
  FXWindow* referenceWidgets[] = {caseSensitiveCheck, startYearField, endYearField};
  for (FXWindow* w : referenceWidgets) {
    if (references) w->enable();
    else w->disable();
  }
  highlight();
}

void SearchByTextComposition::applySearchAnywhere() {
  const bool on = searchAnywhereCheck->getCheck() == TRUE;
  // The types from SEARCH_ALL_NO_REFERENCES up to the last can be chosen only while the search
  // goes anywhere in the text. The loop relies on the enum keeping them at its end.
  for (int t = MaterialStandardsEnums::SEARCH_ALL_NO_REFERENCES; t < NUM_SEARCH_TYPES; ++t) {
    if (on) typeRadios[t]->enable();
    else typeRadios[t]->disable();
  }
  // A type that was just disabled cannot stay chosen. Only the number changes here, so the caller
  // must run setTextSearchType afterwards to move the radio mark.
  if (!on && searchType >= MaterialStandardsEnums::SEARCH_ALL_NO_REFERENCES) searchType = 0;
}

void SearchByTextComposition::highlight() {
  // The highlighter is made in setData, so calls from the constructor find none.
  if (highlighter) highlighter->highLightWidgets(this);
  setAlloyingElementHighlights();
}

void SearchByTextComposition::showMessage(const FXString& title, const FXString& text) {
  Utilities_voru::ThemedMessageBox(this, colors, title, text);
}

void SearchByTextComposition::updateClearButtons() {
  struct Pair {
    FXTextField* field;
    FXButton* button;
  } pairs[] = {{searchField, clearSearchButton},
               {startYearField, clearStartButton},
               {endYearField, clearEndButton}};
  for (const Pair& p : pairs) {
    // Looks at the raw text, without trimming, so a field holding a single blank can still be
    // cleared.
    if (p.field->getText().empty()) p.button->disable();
    else p.button->enable();
  }
}

// Shared by the search field and the minimum and maximum fields; the sender decides which search
// Return starts.
long SearchByTextComposition::onCmdReturnKey(FXObject* sender, FXSelector, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  // The key may have emptied the field or put in its first character, so the buttons are brought
  // up to date before anything else.
  updateClearButtons();
  if (e && (e->code == KEY_Return || e->code == KEY_KP_Enter)) {
    if (sender == searchField) onCmdVerifyValue(nullptr, 0, nullptr);
    else onCmdSearchCompo(nullptr, 0, nullptr);
  }
  // Zero lets the text field finish its own handling of the key release.
  return 0;
}

long SearchByTextComposition::onKeyPressYear(FXObject*, FXSelector, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  updateClearButtons();
  // Return in a year field starts the text search, as both years belong to that half.
  if (e && (e->code == KEY_Return || e->code == KEY_KP_Enter)) onCmdVerifyValue(nullptr, 0, nullptr);
  return 0;
}

long SearchByTextComposition::onCmdClearQuickSearch(FXObject*, FXSelector, void*) {
  searchField->setText("");
  searchField->setFocus();
  // Setting the text from code releases no key, so onCmdReturnKey does not run and the button has
  // to be disabled here.
  clearSearchButton->disable();
  return 1;
}

long SearchByTextComposition::onCmdClearStartingYearField(FXObject*, FXSelector, void*) {
  startYearField->setText("");
  clearStartButton->disable();
  return 1;
}

long SearchByTextComposition::onCmdClearEndingYearField(FXObject*, FXSelector, void*) {
  endYearField->setText("");
  clearEndButton->disable();
  return 1;
}

long SearchByTextComposition::onCmdSearchType(FXObject*, FXSelector sel, void*) {
  // The message for ID_SEARCH_TYPE_FIRST + 3, for example, chooses type 3.
  searchType = FXSELID(sel) - ID_SEARCH_TYPE_FIRST;
  setTextSearchType();
  return 1;
}

long SearchByTextComposition::onCmdSearchAnywhere(FXObject*, FXSelector, void*) {
  // This order matters: the first call may drop the chosen type, and the second then shows the
  // result in the radio buttons.
  applySearchAnywhere();
  setTextSearchType();
  return 1;
}

long SearchByTextComposition::onCmdUpdateHighLighting(FXObject*, FXSelector, void*) {
  highlight();
  return 1;
}

long SearchByTextComposition::onCmdMaterialListboxCheck(FXObject*, FXSelector, void*) {
  if (limitCheck->getCheck()) listBox->enable();
  else listBox->disable();
  highlight();
  return 1;
}

// Checks the years and then the text, and accepts the dialog only if all of it passes. Each
// failure returns early with the dialog still open and the focus on the field to correct. The
// result is 1 in every case, as the command has been dealt with.
long SearchByTextComposition::onCmdVerifyValue(FXObject*, FXSelector, void*) {
  bool startEmpty = true, endEmpty = true, startWhole = true, endWhole = true;
  int start = readYear(startYearField, &startEmpty, &startWhole);
  int end = readYear(endYearField, &endEmpty, &endWhole);
  // A year that is no whole number (the fields once dropped the letters:
  // 1e99 became 199) is no year to search by.
  if (!startWhole || !endWhole) {
    Utilities_voru::ThemedMessageBox(this, colors, "Error", "Check your search years.");
    (startWhole ? endYearField : startYearField)->setFocus();
    return 1;
  }
  // From here on the range has two numbers, so an open side needs no case of its own: start 1990
  // with no end is compared as 1990 to 5000.
  if (endEmpty) end = OPEN_END_YEAR;
  if (startEmpty) start = 0;
  if (end < start) {
    // Years typed the wrong way round are swapped in the fields too, because getData reads the
    // fields and not these variables. Start 2010 with end 1990 becomes 1990 and 2010.
    startYearField->setText(FXString().format("%d", end));
    endYearField->setText(FXString().format("%d", start));
    std::swap(start, end);
  }
  // Only the start is held against the current year: 1990 to 3000 passes, while a start in the
  // future could match no reference. An empty start is 0 and passes.
  if ((!startEmpty || !endEmpty) && start > currentYear()) {
    Utilities_voru::ThemedMessageBox(this, colors, "Error", "Check your search years.");
    startYearField->setFocus();
    return 1;
  }
  // An empty end stands for 5000 by now, so this concerns a typed end year.
  if (end < CompositionQuery::getMinYearForSearching()) {
    showMessage("Warning", "Check your end year for the search, it must be greater than 1800.");
    endYearField->setFocus();
    return 1;
  }
  FXString text = searchField->getText();
  // Only this copy is trimmed for the checks; getData hands out the text of the field as it was
  // typed.
  text.trim();
  if (searchType == MaterialStandardsEnums::SEARCH_UNIQUE_ID &&
      text.contains(CompositionQuery::SECTION_SEPARATOR) != UNIQUE_ID_SEPARATORS) {
    showMessage("Warning", "This is not a valid unique ID number.");
    searchField->setFocus();
    return 1;
  }
  // With nothing to search for, the dialog stays open without a message and the cursor goes back
  // to the field.
  if (text.empty()) {
    searchField->setFocus();
    return 1;
  }
  // getData reports this flag as the mode and reads the material list choice only when it is set,
  // so it is set before the dialog closes.
  textMode = true;
  // FXDialogBox handles ID_ACCEPT by hiding the dialog and ending its modal run with a true
  // result, after which the caller can use getData.
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}
