// The modal "Output options" dialog: how equations are written as code, how
// numeric data are written, which warnings are shown, how references are
// written, which units appear in labels and notes, and the folder for the
// user's text files.  Every click goes straight into the caller's
// OutputOptions record; the value field is taken when the dialog is closed.
#pragma once

#include "catalog/OutputOptions.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class SelectionHighlighter;

class OptionsWindow : public FXDialogBox {
  FXDECLARE(OptionsWindow)

protected:
  OptionsWindow() {}

public:
  enum {
    ID_VALUE_FIELD = FXDialogBox::ID_LAST + 1,
    ID_VERIFY_VALUE,
    ID_RESET_DIRECTORY,
    ID_CHECK_BOX,
    ID_C_CPP_COMMENT,
    ID_FORTRAN_COMMENT,
    ID_OUTPUT_TYPE,
    ID_FILE_NAMING,
    ID_LMP_INPUT,
    ID_OUT_OF_RANGE,
    ID_DATA_SEPARATOR_FIRST,                          ///< + separator 0 to 3
    ID_TEMPERATURE_LABEL_FIRST = ID_DATA_SEPARATOR_FIRST + 4,  ///< + value 0 to 7
    ID_LENGTH_LABEL_FIRST = ID_TEMPERATURE_LABEL_FIRST + 8,    ///< + value 0 to 3
    ID_STRESS_LABEL_FIRST = ID_LENGTH_LABEL_FIRST + 4,         ///< + value 0 to 3
    ID_POWER_OF_TEN_FIRST = ID_STRESS_LABEL_FIRST + 4,         ///< + value 0 to 3
    ID_LAST = ID_POWER_OF_TEN_FIRST + 4
  };

  static constexpr int NUM_CHECK_BOXES = 8;  ///< "Use \"NA()\" for Excel", then "Other options"

  OptionsWindow(FXTopWindow* owner, UIColorsStruct colors, bool useUnicodeSymbols,
                OutputOptions* options);
  virtual ~OptionsWindow();

  /// Fills the controls from the record (replacing values the dialog does
  /// not offer) and highlights the selection.
  void setData(const FXString& defaultDirectory, bool useBoldFont, bool useColors);
  /// Nothing to copy: every choice is already in the record.
  void getData(OutputOptions* options) const { (void)options; }

  /// The caption of a temperature label choice.
  static FXString getLabelsNoteTemperaturesOrderNames(int value, bool unicode);

  long onCmdVerifyValue(FXObject*, FXSelector, void*);
  long onCmdResetDirectory(FXObject*, FXSelector, void*);
  long onCmdCheckBoxOptions(FXObject*, FXSelector, void*);
  long onCmdCCppCommentSymbols(FXObject*, FXSelector, void*);
  long onCmdFortranCommentSymbols(FXObject*, FXSelector, void*);
  long onCmdOutputType(FXObject*, FXSelector, void*);
  long onCmdFileNamingOrderType(FXObject*, FXSelector, void*);
  long onCmdLMPInputType(FXObject*, FXSelector, void*);
  long onCmdOutOfRangeType(FXObject*, FXSelector, void*);
  long onCmdDataSeparatorType(FXObject*, FXSelector, void*);
  long onCmdTemperatureLabelType(FXObject*, FXSelector, void*);
  long onCmdLengthLabelType(FXObject*, FXSelector, void*);
  long onCmdStressLabelType(FXObject*, FXSelector, void*);
  long onCmdPowerOfTenLabelType(FXObject*, FXSelector, void*);

  // For the window tests.
  FXTextField* getValueField() const { return valueField; }
  FXLabel* getDirectoryLabel() const { return directoryLabel; }
  FXButton* getCloseButton() const { return closeButton; }
  FXCheckButton* getCheckBox(int i) const { return checkBoxes[i]; }
  FXRadioButton* getOutOfRangeRadio(int value) const { return outOfRangeRadios[value]; }
  FXRadioButton* getCCppRadio(int value) const { return cCppRadios[value]; }
  FXRadioButton* getTemperatureRadio(int value) const { return temperatureRadios[value]; }

private:
  void buildCommentAndFormatRow(FXComposite* parent);
  void buildMiddleGrid(FXComposite* parent);
  void buildLabelUnitGroups(FXComposite* parent);
  FXRadioButton* addRadio(FXComposite* parent, const FXString& text, int id);
  FXString withArrow(FXString caption) const;

  void selectOne(FXRadioButton* const* radios, int count, int selected);
  void setCCppCommentSymbols();
  void setFortranCommentSymbols();
  void setOutputType();
  void setDataSeparatorType();
  void setFileNamingOrderType();
  void setLMPInputType();
  void setOutOfRangeType();
  void setTemperatureLabelType();
  void setLengthLabelType();
  void setStressLabelType();
  void setPowerOfTenLabelType();
  void enableOutOfRangeValueTextField();
  void highLightWidgets();

  OutputOptions* options = nullptr;
  UIColorsStruct colors{};
  bool useUnicodeSymbols = false;
  bool useBoldFont = true;
  bool useColors = true;
  SelectionHighlighter* highlighter = nullptr;
  FXString defaultDirectory;
  FXIcon* icon = nullptr;

  FXRadioButton* cCppRadios[2] = {};
  FXRadioButton* fortranRadios[3] = {};
  FXRadioButton* outputTypeRadios[2] = {};
  FXRadioButton* separatorRadios[4] = {};
  FXRadioButton* fileNamingRadios[2] = {};
  FXRadioButton* lmpRadios[2] = {};
  FXRadioButton* outOfRangeRadios[2] = {};
  FXRadioButton* temperatureRadios[8] = {};  ///< by value
  FXRadioButton* lengthRadios[4] = {};       ///< by value
  FXRadioButton* stressRadios[4] = {};       ///< by value
  FXRadioButton* powerOfTenRadios[4] = {};   ///< by value
  FXCheckButton* checkBoxes[NUM_CHECK_BOXES] = {};
  FXTextField* valueField = nullptr;
  FXLabel* directoryLabel = nullptr;
  FXButton* resetButton = nullptr;
  FXButton* closeButton = nullptr;
};
