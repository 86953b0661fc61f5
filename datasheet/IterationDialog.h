// "Iteration control": the modal dialog in which the user confirms how a
// numeric table of a data set is sampled and written (increment or points
// per decade, separator, decimal symbol, column order, and the Abaqus and
// ZADAR choices) before the data sheet or the Larson-Miller form writes it.
//
// Protocol: construct on the stack, setData, execute, getData when accepted.
// The decimal and order radios and the Poisson's-ratio arrows write into
// the record at once; the rest is taken by getData.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/IterationIncrementRules.h"
#include "numeric/IterationOptions.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class HighLightWidgets;

class IterationDialog : public FXDialogBox {
  FXDECLARE(IterationDialog)
protected:
  IterationDialog() : rules(0, 0, 0, 1, 1, 0) {}

public:
  enum {
    ID_OK = FXDialogBox::ID_LAST + 2,
    ID_SEPARATOR,
    ID_ORDER,
    ID_DECIMAL,
    ID_ABAQUS_HEADERS,
    ID_POISSON_RANGE,
    ID_INCREMENT_FIELD,
    ID_INCREMENT_DOWN,
    ID_INCREMENT_UP,
    ID_SPECIFIER_X,
    ID_SPECIFIER_Y,
    ID_SPECIFIER_Z,
    ID_POISSON_DOWN_TENTH = ID_SPECIFIER_Z + 2,
    ID_POISSON_UP_TENTH,
    ID_POISSON_DOWN_HUNDREDTH,
    ID_POISSON_UP_HUNDREDTH,
    ID_LAST
  };

  /// rangeText starts with the lowest and highest x ("%le %le", kelvin for
  /// temperature); abaqusText with the test temperature (K) and the strain
  /// rate.  With hideIncrement the increment row is left out and a
  /// non-empty xLabel names the x of the order radios.
  IterationDialog(FXWindow* owner, FXString rangeText, FXString abaqusText,
                  EquationTypeEnums::EquationFitTypes type, bool hideIncrement, FXString xLabel,
                  bool zadarThreeColumns, UserOptionsEnums::EquationOutputFormatTypes format,
                  int property, UIColorsStruct colors, bool useUnicode);
  virtual ~IterationDialog();

  void setData(bool printAbaqusHeaders, bool poissonsRatioAvailable,
               UserOptionsEnums::DataSeperatorTypes separator, bool hideIterations,
               bool disableIncrement, bool boldHighlighting, bool colorHighlighting,
               IterationOptions* options);
  void getData(bool* printAbaqusHeaders, UserOptionsEnums::DataSeperatorTypes* separator);
  /// The table is written in blocks that keep the rows the increment gives,
  /// however few; the widest runs from lo to hi (as stored).  After setData.
  void keepFewRows(double lo, double hi);

  long onCmdOK(FXObject*, FXSelector, void*);
  long onCmdSeparator(FXObject*, FXSelector, void*);
  long onCmdOrder(FXObject*, FXSelector, void*);
  long onCmdDecimal(FXObject*, FXSelector, void*);
  long onCmdCheck(FXObject*, FXSelector, void*);
  long onCmdIncrementArrow(FXObject*, FXSelector, void*);
  long onMouseWheelIncrement(FXObject*, FXSelector, void*);
  long onChangedIncrement(FXObject*, FXSelector, void*);
  long onCmdSpecifier(FXObject*, FXSelector, void*);
  long onCmdPoissonArrow(FXObject*, FXSelector, void*);

  /// The increment field and the note on a shrunk increment, for the window tests.
  FXTextField* getIncrementField() const { return incrementField; }
  FXTextField* getPoissonField() const { return poissonField; }
  FXTextField* getMaterialNumberField() const { return materialNumberField; }
  FXLabel* getShrunkIncrementNote() const { return shrunkNote; }

private:
  IterationDialog(const IterationDialog&) = delete;
  IterationDialog& operator=(const IterationDialog&) = delete;

  void buildLeftColumn(FXComposite* parent, bool hideIncrement);
  void buildRightColumn(FXComposite* parent, const FXString& xLabel, bool hideIncrement);
  void buildBottom(FXComposite* parent);
  void applyFormatVisibility();
  void refreshSample();
  void refreshShrunkNote();
  void highlight();
  void checkOnly(FXRadioButton* const* group, int n, int chosen);
  double fieldValue() const;
  /// Whether the table takes the increment field (it is shown and enabled).
  bool incrementUsed() const;

  IterationOptions* options = nullptr;
  IterationIncrementRules rules;
  int property = 0;
  int format = 0;
  bool zadarThreeColumns = false;
  bool poissonsRatioAvailable = false;
  bool boldHighlighting = false;
  bool colorHighlighting = false;
  bool abaqusOutputChecks = false;
  bool useUnicodeSymbols = false;
  int tableIndex = 0;
  int zadarOrientation = 0;
  int separator = UserOptionsEnums::TAB_SEPARATOR;
  double testTemperatureK = 0;
  double strainRate = 0;
  UIColorsStruct colors{};
  HighLightWidgets* highlighter = nullptr;
  FXFont* boldFont = nullptr;

  FXGroupBox* iterationsGroup = nullptr;
  FXHorizontalFrame* incrementRow = nullptr;
  FXTextField* incrementField = nullptr;
  FXArrowButton* incrementUp = nullptr;
  FXArrowButton* incrementDown = nullptr;
  FXLabel* rangeLabel = nullptr;
  FXLabel* shrunkNote = nullptr;  ///< shown only while the increment gives too few rows
  FXGroupBox* sampleGroup = nullptr;
  FXLabel* sampleLabel = nullptr;
  FXGroupBox* poissonGroup = nullptr;
  FXTextField* poissonField = nullptr;
  FXGroupBox* separatorGroup = nullptr;
  FXRadioButton* separatorRadios[4] = {};
  FXGroupBox* decimalGroup = nullptr;
  FXRadioButton* decimalRadios[2] = {};
  FXGroupBox* orderGroup = nullptr;
  FXRadioButton* orderRadios[2] = {};
  FXGroupBox* abaqusOutputGroup = nullptr;
  FXCheckButton* temperatureCheck = nullptr;
  FXCheckButton* strainRateCheck = nullptr;
  FXCheckButton* abaqusHeadersCheck = nullptr;
  FXGroupBox* specifierGroup = nullptr;
  FXRadioButton* specifierRadios[3] = {};
  FXCheckButton* poissonRangeCheck = nullptr;
  FXHorizontalFrame* materialNumberRow = nullptr;
  FXTextField* materialNumberField = nullptr;
  FXButton* okButton = nullptr;
};
