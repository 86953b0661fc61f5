// Tabulates one data set of a material (property, phase, orientation) into
// its export record (SolidWorksProp) in the target database's units,
// temperature scale and names: a table over the data set's range, or one
// room-temperature value.  For the elastic modulus of the ZADAR formats the
// Poisson's ratio (and shear and bulk modulus) go with it, from the
// database or from a constant Poisson's ratio.
//
// Built on the stack for one write; the program-wide unit selection is
// switched to the target's units only for one getData call and restored on
// every way out.
#pragma once

#include <vector>

#include "catalog/OutputOptions.h"
#include "datasheet/DataSetOutputContext.h"
#include "export/SolidWorksProp.h"
#include "export/WriteXMLDatabases.h"
#include "model/Material.h"

class ZadarSolidWorksData {
public:
  static constexpr double ROOM_TEMPERATURE_K = 293.0;
  static constexpr int SOLIDWORKS_POINT_CAP = 5000;
  static constexpr int POINT_CAP = 100;
  static constexpr int FLOW_3D_DEGREE_POINT_CAP = 32000;

  /// What one getData call tabulates (the data sheet's choices).
  struct Request {
    bool temperatureDependent = true;  ///< "Temperature dependent data" chosen
    FXString zadarLabel;               ///< "EX", "KXX" ...: the direction list's text
    bool constantPoissonsRatio = false;
    FXString* databaseMaterialName = nullptr;  ///< filled when empty
    bool coefficientFlag = false;
    double increment = 5.0;  ///< kelvin
    double poissonsRatio = 0.33;
    int temperatureRange = WriteXMLDatabases::ALL_TEMPERATURES;
    int outputFormat = 12;  ///< UserOptionsEnums::EquationOutputFormatTypes 7, 10, 11, 12
    int property = 0;
    int phase = 0;
    int orientation = 0;
    bool shearAndBulk = false;
    bool* negativeModulus = nullptr;  ///< cleared when a derived modulus is negative
  };

  /// Records default to the program's export array.
  explicit ZadarSolidWorksData(SolidWorksProp* records = __global_solidWorksZadarXML_PropArray);

  void setData(int format, OutputOptions::Formatting formatting);
  /// Fills records[request.property]; it stays deselected when nothing was
  /// evaluated.
  void getData(const Material& material, const Request& request);

  /// G = E / (2 (1 + nu)), K = E / (3 (1 - 2 nu)); false when either is negative.
  static bool getGK(double E, double nu, double* G, double* K);

  /// The grid of a table: n points from lo to hi (n from the step, capped,
  /// at least 2), logarithmic for the ln-x fits; the last point is hi.
  static std::vector<double> grid(double lo, double hi, double step, int cap, bool logarithmic);

private:
  struct Companion;
  void tabulate(const Material& material, const Request& request, const DataSetZones& zones,
                Companion* companions, int numCompanions, int temperatureUnit, double factor,
                double correction, const int* slotUnits);
  /// The x values of the record (kelvin where x is temperature); none when
  /// the modulus and its companions share no range.
  std::vector<double> points(const Request& r, const DataSetZones& zones, const Companion* companions,
                             int numCompanions, int temperatureUnit, bool table) const;
  void setNames(int property, const Request& request, int temperatureUnit, const int* slotUnits,
                double referenceK);
  double step(const Request& request, const DataSetZones& zones, double lo, double hi,
              int temperatureUnit, int* cap) const;

  SolidWorksProp* records;
  int format = WriteXMLDatabases::SOLIDWORKS_DB;
  OutputOptions::Formatting formatting;
};
