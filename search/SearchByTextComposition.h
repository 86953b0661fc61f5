// The modal "Search" dialog behind the main window's text search (name,
// designation, unique ID or literature reference) and composition search.
// The constructor's mode decides which half is shown.  The dialog only
// collects and checks the query; the caller reads it back with getData and
// runs the search itself.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UserLabels.h"
#include "model/MatsToExcludeEnum.h"
#include "search/CompositionQuery.h"
#include "search/CompositionTables.h"

// The class holds only a pointer to it, so a forward declaration is enough and the including files
// are spared that header.
class HighLightWidgets;

// The composition half keeps its state in the rows: a row's item is an index into the item table
// of the current base class, and the button caption is derived from it. After a change of item or
// class the captions must therefore be set again. Controls report by message ID; the numbered
// blocks in the enum let one handler serve a whole row of controls by subtracting the block's
// first ID.
class SearchByTextComposition : public FXDialogBox {
  FXDECLARE(SearchByTextComposition)

protected:
  // FXDECLARE's run-time class support needs a default constructor. It builds no widgets, so the
  // widget pointers stay null.
  SearchByTextComposition() {}

public:
  // Sizes both the block of search-type IDs and typeRadios, so the two stay in step.
  static constexpr int NUM_SEARCH_TYPES = 18;
  static constexpr int NUM_ROWS = CompositionQuery::MAX_ROWS;
  static constexpr int TEXT_MODE = 1;

  enum {
    // Starting after the base class's IDs keeps inherited commands such as ID_ACCEPT and ID_CANCEL
    // distinct from these.
    ID_SEARCH_FIELD = FXDialogBox::ID_LAST + 1,
    ID_MIN_MAX_FIELD,
    ID_CLEAR_SEARCH_FIELD,
    ID_CLEAR_START_YEAR,
    ID_CLEAR_END_YEAR,
    ID_START_YEAR,
    ID_END_YEAR,
    ID_SEARCH_COMPO,
    ID_CLEAR_COMPO,
    ID_UNDO_CLEAR_COMPO,
    // Shared by the base radio buttons; onCmdAlloyType tells them apart by the sender, not by the
    // ID.
    ID_BASE,
    ID_MOL_PCT,
    ID_SEARCH_OPTION_CHECK,
    ID_LIMIT_TO_LIST,
    ID_CLASS_EXCLUSION,
    ID_TEXT_SEARCH,
    ID_CASE_SENSITIVE,
    ID_SEARCH_ANYWHERE,
    ID_SEARCH_TYPE_FIRST,
    ID_SEARCH_TYPE_LAST = ID_SEARCH_TYPE_FIRST + NUM_SEARCH_TYPES - 1,
    // One ID per row, with the last one inclusive: the third addition button sends
    // ID_ADDITION_FIRST + 2.
    ID_ADDITION_FIRST,
    ID_ADDITION_LAST = ID_ADDITION_FIRST + NUM_ROWS - 1,
    // The item pane uses this block for each class, not just for salts, so no item table may have
    // more than NUM_SALT_ITEMS entries.
    ID_ITEM_FIRST,
    ID_ITEM_LAST = ID_ITEM_FIRST + CompositionTables::NUM_SALT_ITEMS - 1,
    ID_EXCLUDE_FIRST,
    ID_EXCLUDE_LAST = ID_EXCLUDE_FIRST + NUM_ROWS - 1,
    ID_RESET_FIRST,
    ID_RESET_LAST = ID_RESET_FIRST + NUM_ROWS - 1,
    // This block must stay behind the ID_RESET one: onCmdResetAlloyingElement takes any ID from
    // here on as "Reset & Clear".
    ID_RESET_CLEAR_FIRST,
    ID_RESET_CLEAR_LAST = ID_RESET_CLEAR_FIRST + NUM_ROWS - 1,
    ID_SALT_NAME_FIRST,
    ID_SALT_NAME_LAST = ID_SALT_NAME_FIRST + NUM_ROWS - 1,
    ID_RANGE_FIRST,
    // The last ID of the block belongs to the range pane's "Close" button, which leaves NUM_RANGES
    // - 1 IDs for the ranges themselves.
    ID_RANGE_LAST = ID_RANGE_FIRST + CompositionTables::NUM_RANGES - 1,
    ID_CLOSE_PANE,
    ID_LAST
  };

  /// mode 1 opens the text search; every other value the composition search.
  SearchByTextComposition(FXTopWindow* owner, int mode, UIColorsStruct colors);
  virtual ~SearchByTextComposition();

  /// The previous search and the options; listNames has numListNames entries.
  void setData(MaterialStandardsEnums::SearchTypeOptionTypes searchType, bool searchAnywhere,
               FXString searchText, FXString compoQuery, bool useBoldFont, bool useColors,
               bool caseSensitive, int startYear, int endYear,
               const bool exclude[MatsToExcludeEnum::NUM_GROUPS], bool wtPercent,
               bool includeUnknownFiller, bool subscripts, bool includeComplexOxides,
               const FXString* listNames, int numListNames, bool limitToList, int listIndex);

  /// The query after an accepted run.  compoQuery is written only in
  /// composition mode and only when the rows make a valid query; the list
  /// values only in text mode.
  void getData(bool* textMode, MaterialStandardsEnums::SearchTypeOptionTypes* searchType,
               bool* searchAnywhere, FXString* searchText, FXString* compoQuery, char* separator,
               FXString* noElement, bool* caseSensitive, int* startYear, int* endYear,
               bool exclude[MatsToExcludeEnum::NUM_GROUPS], bool showErrors, bool* wtPercent,
               bool* includeUnknownFiller, bool* includeComplexOxides, bool* limitToList,
               int* listIndex);

  /// Builds the query from the rows; false (with *query empty) when they
  /// make none, after a message when showErrors is set.
  bool getAndCheckCompoSearchStr(FXString* query, bool showErrors);
  // A row outside 0 to NUM_ROWS - 1 gives the no-element text.
  FXString getSearchText(int row) const;
  // A row outside 0 to NUM_ROWS - 1 gives CompositionQuery::EMPTY_VALUE, not an error.
  double getMinMax(int row, bool minimum) const;
  static FXString getGlassKeyWord() { return CompositionTables::GLASSES_STR; }
  static FXString getSaltKeyWord() { return CompositionTables::SALTS_STR; }
  static FXString getFilledPolymerKeyWord() { return CompositionTables::FILLED_POLYMERS_STR; }

  // The handlers follow the FOX convention: 1 means the message has been dealt with, 0 that it has
  // not, so the sending widget may go on with its own handling.
  long onCmdReturnKey(FXObject*, FXSelector, void*);
  long onCmdClearQuickSearch(FXObject*, FXSelector, void*);
  long onCmdClearStartingYearField(FXObject*, FXSelector, void*);
  long onCmdClearEndingYearField(FXObject*, FXSelector, void*);
  long onKeyPressYear(FXObject*, FXSelector, void*);
  long onCmdSearchCompo(FXObject*, FXSelector, void*);
  long onCmdClearCompo(FXObject*, FXSelector, void*);
  long onCmdUndoClearCompo(FXObject*, FXSelector, void*);
  long onCmdAlloyType(FXObject*, FXSelector, void*);
  long onCmdUseWtPctForSalts(FXObject*, FXSelector, void*);
  long onCmdUpdateHighLighting(FXObject*, FXSelector, void*);
  long onCmdMaterialListboxCheck(FXObject*, FXSelector, void*);
  long onCmdSearchType(FXObject*, FXSelector, void*);
  long onCmdAlloyingElementTypeLeftClick(FXObject*, FXSelector, void*);
  long onCmdAlloyingElementTypeRightClick(FXObject*, FXSelector, void*);
  long onCmdAlloyingElement(FXObject*, FXSelector, void*);
  long onCmdExcludeAlloyingElement(FXObject*, FXSelector, void*);
  long onCmdResetAlloyingElement(FXObject*, FXSelector, void*);
  long onCmdEnterSaltName(FXObject*, FXSelector, void*);
  long onCmdAlloyingElementMinMaxRightClick(FXObject*, FXSelector, void*);
  long onCmdPredefinedCompoSearchRanges(FXObject*, FXSelector, void*);
  long onMouseWheelMinMaxTextFields(FXObject*, FXSelector, void*);
  long onCmdVerifyValue(FXObject*, FXSelector, void*);
  long onCmdSearchAnywhere(FXObject*, FXSelector, void*);
  long onCmdClosePane(FXObject*, FXSelector, void*);

  // For the window tests.
  FXTextField* getSearchField() const { return searchField; }
  FXTextField* getStartYearField() const { return startYearField; }
  FXTextField* getEndYearField() const { return endYearField; }
  // Indexes the array without a check, so type must lie in 0 to NUM_SEARCH_TYPES - 1. The base and
  // row getters below ask the same of their arguments.
  FXRadioButton* getSearchTypeButton(int type) const { return typeRadios[type]; }
  FXCheckButton* getSearchAnywhereCheck() const { return searchAnywhereCheck; }
  FXRadioButton* getBaseButton(int base) const { return baseRadios[base]; }
  FXButton* getAdditionButton(int row) const { return rows[row].addButton; }
  FXTextField* getMinField(int row) const { return rows[row].minField; }
  FXTextField* getMaxField(int row) const { return rows[row].maxField; }
  FXCheckButton* getExcludeCheck(int row) const { return rows[row].excludeCheck; }
  FXButton* getTextSearchButton() const { return textSearchButton; }
  FXButton* getCompoSearchButton() const { return compoSearchButton; }
  FXButton* getUndoClearButton() const { return undoClearButton; }
  // Null until a pane has been opened. After a right click on a limit field it is the pane of
  // ranges, not that of items.
  FXPopup* getItemPane() const { return itemPane; }
  int getSearchType() const { return searchType; }
  int getCurrentBase() const { return currentBase; }
  /// Chooses an item of a row as the item pane does.
  void chooseItem(int row, int item);
  /// The salt-name step after OK: picks the salt (letter case ignored) or
  /// remembers the text and says it was not found.
  void enterSaltName(int row, const FXString& typed);

private:
  // The widgets belong to their FOX parent windows, which delete them; a Row only points at them.
  struct Row {
    FXButton* addButton = nullptr;
    FXLabel* minLabel = nullptr;
    FXTextField* minField = nullptr;
    FXLabel* maxLabel = nullptr;
    FXTextField* maxField = nullptr;
    FXCheckButton* excludeCheck = nullptr;
    // Index into the current class's item table. 0 is the state of a cleared or reset row and is
    // left out of the check for duplicates.
    int item = 0;
  };
  // Keeps the limits as typed text rather than as numbers, so an undo brings back exactly what
  // stood in the fields, even if it was no number.
  struct UndoRow {
    FXString minText, maxText;
    bool exclude = false;
    int item = 0;
  };

  void buildTextHalf(FXComposite* parent);
  void buildCompositionHalf(FXComposite* parent);
  void setTextSearchType();
  void applySearchAnywhere();
  void setAlloyType(bool force);
  void setSearchUnits();
  void assignAlloyingElmButtonText();
  void applyExcludeRule(int row);
  void clearRows(bool fromButton);
  void setAlloyingElementHighlights();
  void updateClearButtons();
  void highlight();
  void showMessage(const FXString& title, const FXString& text);
  void deletePanes();
  /// Themes, creates and runs a pop-up pane at the pointer (or the dialog's corner).
  void popUpAtPointer(FXPopup* pane, bool atDialogCorner);
  // Gives -1 when the sender is not one of the limit fields.
  int rowOfField(FXObject* sender) const;
  FXString getButtonText(const FXString& name) const;
  // The item table, the rows in use and the units depend on this class, not on the base itself, so
  // two bases of one class can share the same row contents.
  CompositionTables::BaseClass currentClass() const {
    return CompositionTables::baseClass(currentBase);
  }

  // Set to false by the composition search just before it accepts the dialog.
  bool textMode = false;
  int searchType = 0;
  bool useColors = true;
  bool useBoldFont = true;
  bool subscripts = false;
  UserLabels::Encoding encoding = UserLabels::PLAIN_TEXT_ENCODING;
  UIColorsStruct colors{};
  // The second background of the salt pane, used in turn with the window background.
  FXColor alternateColor = 0;
  // May be null; setAlloyingElementHighlights tests it before use.
  HighLightWidgets* highlighter = nullptr;
  FXFont* boldFont = nullptr;
  FXIcon* icon = nullptr;

  FXVerticalFrame* textHalf = nullptr;
  FXVerticalFrame* compositionHalf = nullptr;
  FXTextField* searchField = nullptr;
  FXButton* clearSearchButton = nullptr;
  FXRadioButton* typeRadios[NUM_SEARCH_TYPES] = {};
  FXCheckButton* searchAnywhereCheck = nullptr;
  FXCheckButton* caseSensitiveCheck = nullptr;
  FXCheckButton* excludeChecks[MatsToExcludeEnum::NUM_GROUPS] = {};
  FXTextField* startYearField = nullptr;
  FXTextField* endYearField = nullptr;
  FXButton* clearStartButton = nullptr;
  FXButton* clearEndButton = nullptr;
  FXCheckButton* limitCheck = nullptr;
  FXListBox* listBox = nullptr;
  FXButton* textSearchButton = nullptr;

  FXRadioButton* baseRadios[CompositionTables::NUM_BASES] = {};
  FXCheckButton* complexOxideCheck = nullptr;
  FXCheckButton* molPctCheck = nullptr;
  FXCheckButton* fillerCheck = nullptr;
  Row rows[NUM_ROWS];
  // A single level of undo: a later snapshot replaces this one.
  UndoRow undo[NUM_ROWS];
  int currentBase = CompositionTables::FE_BASE;
  // The base at the end of the last setAlloyType, kept so that the next call can tell whether the
  // class has changed.
  int previousBase = CompositionTables::FE_BASE;
  // The row whose item or range pane was opened last, which is where a choice in that pane is
  // written. It is -1 until then.
  int openRow = -1;
  // Offered again in the next salt-name box, so a mistyped name can be corrected; a name that is
  // found empties it.
  FXString lastSaltNotFound;
  // Holds either the pane of items or the pane of ranges. It must never equal menuPane, because
  // deletePanes deletes both.
  FXPopup* itemPane = nullptr;
  // Point into itemPane and die with it. Slots beyond the current class's table stay null, so
  // loops over the array must test each one.
  FXRadioButton* itemRadios[CompositionTables::NUM_SALT_ITEMS] = {};
  FXPopup* menuPane = nullptr;
  FXButton* compoSearchButton = nullptr;
  FXButton* undoClearButton = nullptr;
};
