// The "Write data" step of the export property selection, without widgets:
// checks the choices, settles where the elastic modulus takes its Poisson's
// ratio from, tabulates every ticked property into the export records and,
// for ZADAR Classic, appends the material to the open file.  Questions and
// messages go through Prompts, so the dialog shows them and tests answer them.
#pragma once

#include <utility>
#include <vector>

#include "catalog/OutputOptions.h"
#include "export/MultiplePropOutputOptions.h"
#include "export/SolidWorksProp.h"
#include "model/Material.h"

class ZadarClassicFile;
class ZadarSolidWorksData;

class ExportMaterialWriter {
public:
  static constexpr int NUM_PROPERTIES = 52;
  static constexpr double DEFAULT_POISSONS_RATIO = 0.33;

  /// The user's choice for one property.
  struct Choice {
    bool include = false;
    FXString caption;         ///< the property's caption, for messages
    FXString phaseText;       ///< the phase list's text
    int phase = 0;            ///< its phase index
    bool orientationEnabled = false;
    FXString orientationText;
    int orientation = 0;
    FXString direction;       ///< ZADAR Classic direction ("EX")
    int directionIndex = 0;   ///< its position in the direction list
  };

  class Prompts {
  public:
    virtual ~Prompts() {}
    virtual void message(const FXString& title, const FXString& text) = 0;
    /// Asks for a constant Poisson's ratio starting from *value; false when
    /// the user cancels.  Called again until a valid value comes back.
    virtual bool askConstantPoissonsRatio(double* value, bool* valid) = 0;
  };

  /// What the write settles about the Poisson's ratio of the modulus.
  struct PoissonsRatio {
    bool pairs = false;          ///< the modulus's data set has one at its place
    bool singlePoint = false;    ///< that one is a single value
    double value = DEFAULT_POISSONS_RATIO;
    bool useDatabase = false;    ///< the database source is chosen
  };

  struct Settings {
    int format = 0;  ///< WriteXMLDatabases::FEA_DatabaseFormatTypes
    int outputFormat = 12;
    OutputOptions::Formatting formatting;
    bool temperatureDependent = true;
    bool coefficientFlag = false;
    double increment = 5.0;
    int temperatureRange = 0;
    bool shearAndBulk = false;
    ZadarClassicFile* classicFile = nullptr;
  };

  ExportMaterialWriter(const Material& material, const Settings& settings,
                       MultiplePropOutputOptions* options,
                       SolidWorksProp* records = __global_solidWorksZadarXML_PropArray);

  /// The Poisson's ratio found at the modulus's choice; databaseChosen:
  /// the database radio or the always-use-database check is set.
  PoissonsRatio findPoissonsRatio(const Choice& modulus, bool databaseChosen) const;
  /// Runs the write; false when it stopped early (a message says why, or
  /// the prompt was cancelled).  Without a Poisson's ratio at the modulus's
  /// place the constant source becomes the record's choice.
  bool write(const Choice* choices, bool databaseChosen, Prompts* prompts);
  /// What the last write that went through holds, in one line for the
  /// user: where the data went, the properties written (by the captions
  /// of the choices) and those the ZADAR Classic file holds already.
  FXString writtenText(const Choice* choices) const;

private:
  void tabulate(ZadarSolidWorksData* tabulator, int property, const Choice& choice, bool constant,
                double constantValue, bool* positive);
  void fillConstantPoissonsRatio(double value, const FXString& direction);
  /// The position in the property's Classic direction list of the label
  /// its record carries.
  int classicDirectionIndex(int property, const Choice& choice) const;
  void checkClassicRepeat(int property, int directionIndex, Prompts* prompts);
  void markClassicWritten();
  bool settleConstant(const Choice* choices, bool databaseChosen, Prompts* prompts, bool* constant,
                      double* value);

  const Material& material;
  Settings settings;
  MultiplePropOutputOptions* options;
  SolidWorksProp* records;
  std::vector<int> written;        ///< the properties whose records the last write left filled
  double writtenConstant = -1.0;   ///< the constant Poisson's ratio it used, -1 for none
  /// The ZADAR Classic properties it refused as repeats, with their labels.
  std::vector<std::pair<int, FXString>> repeated;
  /// The ZADAR Classic property and direction pairs this write adds to the
  /// file, marked as written once the file has taken them.
  std::vector<std::pair<int, int>> classicAdded;
};
