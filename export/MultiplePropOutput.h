// The property-selection dialog of the CAD/FEA exports, opened from the
// data sheet while a database is open: the user ticks the properties of the
// material to export and picks phase, orientation and (ZADAR Classic)
// direction of each; "Write data" tabulates them into the export records
// (ExportMaterialWriter) and, for ZADAR Classic, adds them to the open file.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/OutputOptions.h"
#include "export/ExportMaterialWriter.h"
#include "export/ExportPropertyChoices.h"
#include "export/MultiplePropOutputOptions.h"
#include "model/Material.h"

class ComboBox_zrk1;
class FittedLabel;
class HighLightWidgets;
class ZadarClassicFile;

class MultiplePropOutput : public FXDialogBox {
  FXDECLARE(MultiplePropOutput)

public:
  static constexpr int NUM_PROPERTIES = 52;
  static constexpr int MIN_WIDTH = 700;
  static constexpr int MIN_HEIGHT = 500;
  enum {
    ID_WRITE = FXDialogBox::ID_LAST,
    ID_CLOSE,
    ID_CHECK_PROP,
    ID_PHASE,
    ID_ORIENTATION,
    ID_DIRECTION,
    ID_SELECT_ALL,
    ID_DESELECT_ALL,
    ID_POISSONS_TYPE,
    ID_USE_DATABASE_POISSONS,
    ID_LAST
  };

  /// What the data sheet hands over (the values of the main window).
  struct Setup {
    int flow3DUnits = 0;
    bool temperatureDependent = true;
    bool coefficientFlag = false;
    double increment = 5.0;
    int temperatureRange = 0;
    bool sheetFlag = false;  ///< given back by getData
    ZadarClassicFile* classicFile = nullptr;
    int outputFormat = 12;
    bool boldHighlighting = false;
    bool colorHighlighting = false;
    bool shearAndBulk = true;
    MultiplePropOutputOptions* options = nullptr;
    int temperatureUnit = 0;
  };

  MultiplePropOutput(FXTopWindow* owner, const Material& material, int format, UIColorsStruct colors,
                     OutputOptions::Formatting formatting, bool unicodeSymbols);
  ~MultiplePropOutput() override;

  void setData(const Setup& setup);
  /// Shown within the screen it opens on (the property groups scroll).
  void show(FXuint placement) override;
  using FXDialogBox::show;
  void getData(bool* sheetFlag, int* width, int* height) const;
  /// Where the write's questions and messages go (the dialog itself by default).
  void setPrompts(ExportMaterialWriter::Prompts* p) { prompts = p; }

  long onCmdWriteData(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);
  long onCmdCheckProp(FXObject*, FXSelector, void*);
  long onCmdPhaseCombo(FXObject*, FXSelector, void*);
  long onCmdSelectAll(FXObject*, FXSelector, void*);
  long onCmdDeSelectAll(FXObject*, FXSelector, void*);
  long onCmdPoissonsRatioType(FXObject*, FXSelector, void*);
  long onCmdUseDatabasesPoissons(FXObject*, FXSelector, void*);

  FXCheckButton* getInclude(int p) const { return rows[p].include; }
  ComboBox_zrk1* getPhaseList(int p) const { return rows[p].phase; }
  ComboBox_zrk1* getOrientationList(int p) const { return rows[p].orientation; }
  ComboBox_zrk1* getDirectionList(int p) const { return rows[p].direction; }
  FXButton* getWriteButton() const { return writeButton; }
  /// The line that says what the last "Write data" wrote.
  FittedLabel* getWrittenLabel() const { return writtenLabel; }
  FXRadioButton* getDatabaseRadio() const { return databaseRadio; }
  FXRadioButton* getConstantRadio() const { return constantRadio; }
  /// The choices as the write reads them.
  std::vector<ExportMaterialWriter::Choice> choices() const;

protected:
  MultiplePropOutput() {}

private:
  struct Row {
    FXGroupBox* box = nullptr;
    FXCheckButton* include = nullptr;
    ComboBox_zrk1* direction = nullptr;
    ComboBox_zrk1* phase = nullptr;
    ComboBox_zrk1* orientation = nullptr;
    std::vector<ExportPropertyChoices::Entry> phases;
    std::vector<ExportPropertyChoices::Entry> orientations;
  };
  class DialogPrompts;

  void buildRow(FXComposite* parent, int p, bool unicodeSymbols);
  void fillInOrientations(int p);
  void disableControls(int p);
  void setPoissonsRatioType();
  void highLight();
  int selectedPhaseIndex(int p) const;
  int selectedOrientationIndex(int p) const;

  Material material;
  int format = 0;
  UIColorsStruct colors{};
  OutputOptions::Formatting formatting;
  ExportPropertyChoices lists{nullptr, 0, OutputOptions::Formatting()};
  Setup setup;
  Row rows[NUM_PROPERTIES];
  FXRadioButton* databaseRadio = nullptr;
  FXRadioButton* constantRadio = nullptr;
  FXCheckButton* alwaysDatabase = nullptr;
  FXButton* writeButton = nullptr;
  FittedLabel* writtenLabel = nullptr;
  FXFont* boldFont = nullptr;
  HighLightWidgets* highlighter = nullptr;
  DialogPrompts* ownPrompts = nullptr;
  ExportMaterialWriter::Prompts* prompts = nullptr;
  bool pairs = false;
};
