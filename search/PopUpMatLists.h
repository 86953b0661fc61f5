// The modal "Search results" window: the hits of a text or composition
// search in a one- or two-column list, with the composition, note,
// available properties and matching references of the highlighted hit;
// "Goto" returns the hit's material, "Search Again" asks for a new search,
// and in multi-plot mode the selected hits are collected for the multi-plot.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/OutputOptions.h"
#include "utilities/SearchResults.h"

class PopUpMatLists : public FXDialogBox {
  FXDECLARE(PopUpMatLists)

protected:
  PopUpMatLists() {}

public:
  /// The name of the multi-plot set in captions and messages.
  static constexpr const char* MULTI_PLOT_NAME = "Multi-plot";

  enum {
    ID_SEARCH_AGAIN = FXDialogBox::ID_LAST + 1,
    ID_ADD_TO_MULTI_PLOT,
    ID_SELECT_ALL,
    ID_GOTO,
    ID_CLEAR_SELECTIONS,
    ID_COPY_LIST,
    ID_LIST,
    ID_HEADER,
    ID_HEADER_BUTTON,
    ID_LAST
  };

  PopUpMatLists(FXTopWindow* owner, int numColumns, unsigned char unused, const int* columnWidths,
                bool showSearchAgain, bool showComposition, bool multiPlotMode,
                bool orderByFillerEnabled, const FXString* headers, UIColorsStruct colors);
  virtual ~PopUpMatLists();

  void setData(int countLimit, int numResults, const SearchResults* results,
               bool showReferencePane, unsigned char separator, int maxMultiPlot,
               int currentMultiPlot, FXString searchText, OutputOptions::Formatting formatting);
  /// The material of the selected hit (-1 for none), whether a new search is
  /// asked for, and the property the matching reference belongs to.
  void getData(long* materialIndex, bool* searchAgain, int* propertyIndex) const;
  FXString getMultiPlotData() const { return multiPlotSelection; }

  long onCmdResize(FXObject*, FXSelector, void*);
  long onCmdClickedHeader(FXObject*, FXSelector, void*);
  long onCmdClickedHeaderButton(FXObject*, FXSelector, void*);
  long onCmdSingleClickMatList(FXObject*, FXSelector, void*);
  long onCmdDoubleClickMatList(FXObject*, FXSelector, void*);
  long onCmdGotoMat(FXObject*, FXSelector, void*);
  long onCmdSelectAll(FXObject*, FXSelector, void*);
  long onCmdClearSelections(FXObject*, FXSelector, void*);
  long onCmdAddToMultiPlotData(FXObject*, FXSelector, void*);
  long onCmdSearchAgain(FXObject*, FXSelector, void*);
  long onCmdKeyPress(FXObject*, FXSelector, void*);
  long onCmdCopyList(FXObject*, FXSelector, void*);

  // For the window tests.
  FXList* getList() const { return list; }
  FXIconList* getTwoColumnList() const { return twoColumnList; }
  FXButton* getGotoButton() const { return gotoButton; }
  FXButton* getMultiPlotButton() const { return multiPlotButton; }
  FXTextField* getPropertiesField() const { return propertiesField; }
  FXTextField* getCompositionField() const { return compositionField; }
  FXTextField* getNoteField() const { return noteField; }
  int getSelectedRow() const { return selectedRow; }

private:
  int rowCount() const;
  int currentRow() const;
  FXString rowText(int row) const;
  void setButtonStates();
  void adjustReferenceTxHeight();
  void fillRows();
  void reorderLists(int column);
  void refreshMultiPlotCaption(int count);

  int numColumns = 1;
  bool showSearchAgain = false;
  bool multiPlotMode = false;
  bool orderByFillerEnabled = false;
  bool showReferencePane = false;
  bool searchAgain = false;
  int numResults = 0;
  int selectedRow = -1;
  /// The property found in a clicked hit's note; -1 until one is, so that
  /// the data sheet keeps the property the search found (a unique-ID hit
  /// opened on property 0).
  int propertyIndex = -1;
  int maxMultiPlot = 0;
  int currentMultiPlot = 0;
  unsigned char separator = ';';
  int lastSortColumn = 0;
  SearchResults::OrderType sortOrder = SearchResults::ALPHABETICAL_ASCENDING;
  OutputOptions::Formatting formatting;
  UIColorsStruct colors{};
  FXString multiPlotSelection;
  std::vector<SearchResults> hits;

  FXButton* headerButton = nullptr;
  FXList* list = nullptr;
  FXIconList* twoColumnList = nullptr;
  FXTextField* propertiesField = nullptr;
  FXTextField* compositionField = nullptr;
  FXTextField* noteField = nullptr;
  FXVerticalFrame* referenceFrame = nullptr;
  FXText* referencePane = nullptr;
  FXText* copyText = nullptr;
  FXButton* gotoButton = nullptr;
  FXButton* multiPlotButton = nullptr;
  FXButton* clearSelectionsButton = nullptr;
  FXButton* selectAllButton = nullptr;
  FXButton* copyListButton = nullptr;
  FXLabel* searchTextLabel = nullptr;
};
