// What each place a data set's values leave the program gives for one data
// set of a material, read back as points (kelvin, value in that place's
// units): the data sheet itself, its plot, the multi-material plot,
// Search/Report, and the SOLIDWORKS, ZADAR Workbench, ZADAR Classic and
// FLOW-3D files as those programs read them.  Each goes the program's own
// way from the material's tree to its output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitSlots.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSetCollector.h"
#include "datasheet/PlotSampling.h"
#include "export/ExportMaterialWriter.h"
#include "export/ExportPropertyChoices.h"
#include "export/WriteXMLDatabases.h"
#include "export/ZadarClassicFile.h"
#include "numeric/GetNumericData.h"
#include "plot/MultiMaterialsCurveCollector.h"
#include "search/SearchReportEngine.h"
#include "tests/export/ExportFileChecks.h"

namespace UserDataSetReadings {

using UO = UserOptionsEnums;
using W = WriteXMLDatabases;
using DP = DefinePropNames;

/// Where a data set sits: property, orientation (-1 the phase's own), phase 0.
struct Place {
  int property = 0;
  int orientation = -1;
};

/// One value an output gives, at x (kelvin).  xPrinted: how far the x the
/// output printed may lie from the x its value belongs to (its last digit).
struct Point {
  double kelvin = 0;
  double value = 0;
  double xPrinted = 0;
};

/// The program-wide unit selection set for a while, and put back.
class UnitsFor {
public:
  explicit UnitsFor(const UnitsIndexClass& units)
      : before(__global_unitsIndexClass), beforeDatabases(__global_unitsIndexClassDatabases) {
    __global_unitsIndexClass = units;
  }
  ~UnitsFor() {
    __global_unitsIndexClass = before;
    __global_unitsIndexClassDatabases = beforeDatabases;
  }
  UnitsFor(const UnitsFor&) = delete;
  UnitsFor& operator=(const UnitsFor&) = delete;

private:
  UnitsIndexClass before, beforeDatabases;
};

inline int temperatureUnit() { return __global_unitsIndexClass.getTemperatureUnits(); }

inline MaterialDataFormOptions formAt(const Place& at, int format = UO::DATA_FORMAT) {
  MaterialDataFormOptions form;
  form.iMaterialProperty = at.property;
  form.iPhaseToGetDataFor = 0;
  form.iOrientationToGetDataFor = at.orientation;
  form.equationOutputFormat = format;
  return form;
}

/// The set as the data sheet takes it for an output format.
inline DataSetCollector::Collected collected(const Material& m, const Place& at, int format) {
  DataSetCollector collector(&m, "");
  DataSetCollector::Collected c;
  EXPECT_TRUE(collector.collect(formAt(at, format), false, &c)) << c.errorText.text();
  return c;
}

/// The data sheet's value at x, in the units of the moment.
inline double sheetValue(const Material& m, const Place& at, double kelvin) {
  const DataSetCollector::Collected c = collected(m, at, UO::DATA_FORMAT);
  const DataSetZones& z = c.zones;
  GetNumericData engine(OutputOptions(), IterationOptions(), formAt(at), z.equations, z.bounds,
                        z.referenceTemperatureK, z.count, z.type, false, true, kelvin, z.singlePoint, "", false,
                        false, 0.33, false);
  return engine.valueAt(kelvin);
}

inline std::vector<Point> fromArrays(const FXArray<double>& x, const FXArray<double>& y) {
  std::vector<Point> points;
  for (FXint i = 0; i < x.no() && i < y.no(); ++i)
    points.push_back({TempConversion::getTempK(temperatureUnit(), x[i]), y[i], 0});
  return points;
}

/// The curve of the data sheet's Plot: its sampling of the set.
inline std::vector<Point> singlePlot(const Material& m, const Place& at) {
  const DataSetCollector::Collected c = collected(m, at, UO::DATA_FORMAT);
  const DataSetZones& z = c.zones;
  IterationOptions iteration;
  if (!z.singlePoint) {
    EXPECT_TRUE(PlotSampling::defineIncrement(at.property, z.type, z.low(), z.high(), false, &iteration));
  }
  iteration.makingPlotData = true;
  GetNumericData data(OutputOptions(), iteration, formAt(at), z.equations, z.bounds, z.referenceTemperatureK,
                      z.count, z.type, true, false, 0.0, z.singlePoint, "", false, true, 0.33, false);
  FXArray<double> x, y;
  data.getResults(&x, &y);
  return fromArrays(x, y);
}

/// The curve the multi-material plot draws for the set, the material in a
/// set of its own.
inline std::vector<Point> multiPlot(const Material& m, const Place& at) {
  FXArray<Material> set;
  set.append(m);
  int type = 0;
  const FXArray<PlotData> curves =
      MultiMaterialsCurveCollector::collect(set, IterationOptions(), formAt(at), false, type);
  for (FXint i = 0; i < curves.no(); ++i)
    if (curves[i].getPhaseIndex() == 0 && curves[i].getOrientationIndex() == at.orientation)
      return fromArrays(curves[i].X, curves[i].Y);
  return {};
}

/// The value Search/Report gives in Report mode at each temperature, with
/// the most decimals it offers.
inline std::vector<Point> searchReport(const Material& m, const Place& at, const std::vector<double>& kelvins) {
  FXArray<Material> materials;
  materials.append(m);
  UnitsDefinitions units;
  int unitIndex[UnitSlots::NUM_SLOTS];
  units.setAllUnits(unitIndex);
  std::vector<Point> points;
  for (double k : kelvins) {
    SearchReportQuery q;
    SearchReportQuery::Included p;
    p.id = at.property;
    q.standard.push_back(p);
    q.temperatureUnit = temperatureUnit();
    q.temperature = FXString().format("%.17g", TempConversion::getUserTemp(q.temperatureUnit, k));
    q.temperatureRange = "10";
    q.time = "10000";
    q.cycles = "10000";
    q.magneticFlux = "1";
    q.magneticField = "1000";
    q.shearRate = "1000";
    q.creepRate = "1e-8";
    q.frequency = "10000";
    q.wavelength = "800";
    q.wavelengthRange = "10";
    q.numDecimalsText = "6";
    q.ranges.push_back({0, 0});
    SearchReportOptions options;
    const SearchReportEngine::Table t = SearchReportEngine::run(q, materials, units, unitIndex, &options);
    EXPECT_TRUE(t.failures.empty()) << (t.failures.empty() ? "" : t.failures[0].message.text());
    if (t.rowCount() != 1) {
      ADD_FAILURE() << "Search/Report lists " << t.rowCount() << " rows at " << k << " K";
      continue;
    }
    points.push_back({k, FoxCompat::toDouble(t.cell(0, 1).trim()), 0});
  }
  return points;
}

// ---- the CAD/FEA files -------------------------------------------------------------------

/// A CAD/FEA format as the user picks it: the database, the data sheet's
/// output format it stands for, and the units preset of a ZADAR Classic or
/// FLOW-3D database (-1 for the others).
struct Target {
  const char* name;
  int format;
  int outputFormat;
  int preset;
};

inline const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"SOLIDWORKS", W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, -1},
      {"ZADAR Workbench", W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, -1},
      {"ZADAR Classic", W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, W::BIN_MPL},
      {"FLOW-3D solids", W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT, W::FLOW3D_ENGINEERING},
      {"FLOW-3D fluids", W::FLOW_3D_DBF, UO::FLOW_3D_FORMAT, W::FLOW3D_ENGINEERING},
  };
  return all;
}

/// The units the target's values are written in, as the main window and
/// the tabulation choose them; set while the object lives.
class TargetUnits {
public:
  explicit TargetUnits(const Target& t) : keep(__global_unitsIndexClass) {
    if (t.preset >= 0) {
      // The database command switches to its database's units.
      __global_unitsIndexClassDatabases = __global_unitsIndexClass;
      if (W::isFlow3D(t.format)) __global_unitsIndexClassDatabases.setFlow_3D_units(t.preset);
      else __global_unitsIndexClassDatabases.setZadarClassicUnits(t.preset);
      __global_unitsIndexClass = __global_unitsIndexClassDatabases;
    }
    written = __global_unitsIndexClass;
    if (t.preset < 0) written.setXMLUnits(t.outputFormat);
  }
  /// The selection the file's numbers are in.
  const UnitsIndexClass& units() const { return written; }

private:
  UnitsFor keep;
  UnitsIndexClass written;
};

struct Quiet : ExportMaterialWriter::Prompts {
  std::string said;
  void message(const FXString& title, const FXString& text) override {
    said += std::string(title.text()) + ": " + text.text() + "\n";
  }
  bool askConstantPoissonsRatio(double*, bool*) override { return false; }
};

/// The words of a text that are whole numbers, blanks and commas between them.
inline std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> out;
  std::string cleaned = text;
  for (char& c : cleaned)
    if (c == ',') c = ' ';
  std::istringstream in(cleaned);
  for (std::string word; in >> word;) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') out.push_back(v);
  }
  return out;
}

/// What stands in the line between `open` and the next `close` after it.
inline std::string between(const std::string& line, const std::string& open, const std::string& close) {
  const size_t a = line.find(open);
  if (a == std::string::npos) return "";
  const size_t b = line.find(close, a + open.size());
  return line.substr(a + open.size(), b == std::string::npos ? std::string::npos : b - a - open.size());
}

/// The tables of a written file, by property id, in the file's units:
/// x as printed (in the file's temperature unit) with its value.
typedef std::map<int, std::vector<std::pair<double, double>>> Tables;

inline Tables solidWorksTables(const std::string& text, int property) {
  Tables t;
  for (const std::string& line : ExportFileChecks::lines(text.c_str())) {
    const std::vector<double> v = numbersIn(between(line, "<data points=\"", "\""));
    if (v.size() == 2) t[property].push_back({v[0], v[1]});
  }
  return t;
}

// Workbench keeps a modulus's Poisson's ratio, bulk and shear modulus beside
// it, as parameters pa10, pa11 and pa12; the temperatures are pa0.
inline Tables workbenchTables(const std::string& text, int property) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> values;
  std::string parameter;
  for (const std::string& line : ExportFileChecks::lines(text.c_str())) {
    if (line.find("<ParameterValue parameter=\"") != std::string::npos && line.find("float") != std::string::npos) {
      parameter = between(line, "parameter=\"", "\"");
      order.push_back(parameter);
    } else if (!parameter.empty() && line.find("<Data>") != std::string::npos) {
      values[parameter] = numbersIn(between(line, "<Data>", "</Data>"));
      parameter.clear();
    }
  }
  Tables t;
  if (order.empty()) return t;
  const std::map<std::string, int> beside = {{"pa10", DP::POISSONS_RATIO}, {"pa11", DP::BULK_MODULUS},
                                             {"pa12", DP::SHEAR_MODULUS}};
  const std::vector<double>& x = values["pa0"];
  for (const std::string& p : order) {
    int id = p == order.front() ? property : -1;
    if (property == DP::ELASTIC_MODULUS && beside.count(p)) id = beside.at(p);
    if (id < 0) continue;
    for (size_t i = 0; i < values[p].size() && i < x.size(); ++i) t[id].push_back({x[i], values[p][i]});
  }
  return t;
}

// A Classic property: "MPTEMP,,,,,,,,,," starts it, "MPTEMP, n, ..." give its
// temperatures and "MPDATA, label, _MATL, n, ..." its values.
inline Tables classicTables(const std::string& text, const std::map<std::string, int>& labels) {
  Tables t;
  std::vector<double> temperatures;
  std::map<std::string, std::vector<double>> data;
  auto flush = [&] {
    for (const auto& d : data) {
      const auto found = labels.find(d.first);
      if (found == labels.end()) continue;
      for (size_t i = 0; i < d.second.size() && i < temperatures.size(); ++i)
        t[found->second].push_back({temperatures[i], d.second[i]});
    }
    temperatures.clear();
    data.clear();
  };
  for (const std::string& line : ExportFileChecks::lines(text.c_str())) {
    if (line.rfind("MPTEMP,,", 0) == 0) {
      flush();
    } else if (line.rfind("MPTEMP, ", 0) == 0) {
      const std::vector<double> v = numbersIn(line.substr(8));
      temperatures.insert(temperatures.end(), v.begin() + 1, v.end());
    } else if (line.rfind("MPDATA, ", 0) == 0) {
      std::stringstream fields(line);
      std::string head, label;
      std::getline(fields, head, ',');
      std::getline(fields, label, ',');
      label.erase(0, label.find_first_not_of(' '));
      const std::vector<double> v = numbersIn(line.substr(line.find("_MATL,") + 6));
      std::vector<double>& d = data[label];
      d.insert(d.end(), v.begin() + 1, v.end());
    }
  }
  flush();
  return t;
}

// A FLOW-3D table: "#name", lines "x value", "#End name".
inline Tables flow3dTables(const std::string& text, int property) {
  Tables t;
  bool inTable = false;
  for (const std::string& line : ExportFileChecks::lines(text.c_str())) {
    if (line.rfind("#End", 0) == 0) inTable = false;
    else if (line.rfind("#Start", 0) == 0) continue;
    else if (line.rfind("#", 0) == 0) inTable = true;
    else if (inTable) {
      const std::vector<double> v = numbersIn(line);
      if (v.size() == 2) t[property].push_back({v[0], v[1]});
    }
  }
  return t;
}

/// What one write of the set's property to the target leaves in its file.
struct Written {
  bool wrote = false;
  std::string text;      ///< the whole file
  std::string messages;  ///< what the write and the writer said
  Tables tables;
};

/// Ticks the property of the place in the property selection ("Use
/// database Poisson's" for a modulus, shear and bulk modulus written with
/// it), writes the data, and builds the target's file.
inline Written writeFile(const Material& m, const Place& at, const Target& target) {
  Written out;
  SolidWorksProp records[SolidWorksProp::NUM_ENTRIES];
  MultiplePropOutputOptions options;
  std::vector<ExportMaterialWriter::Choice> choices(ExportMaterialWriter::NUM_PROPERTIES);
  ExportMaterialWriter::Choice& c = choices[at.property];
  c.include = true;
  c.phaseText = "solid";
  c.phase = 0;
  c.orientationEnabled = at.orientation >= 0;
  c.orientationText = c.orientationEnabled ? "longitudinal" : "";
  c.orientation = at.orientation < 0 ? 0 : at.orientation;
  const std::vector<FXString> directions = ExportPropertyChoices::classicDirections(at.property);
  c.direction = directions.empty() ? FXString() : directions[0];
  ExportMaterialWriter::Settings s;
  s.format = target.format;
  s.outputFormat = target.outputFormat;
  s.shearAndBulk = true;
  ZadarClassicFile classic;
  if (target.format == W::ZADAR_CLASSIC_DB) {
    EXPECT_TRUE(classic.create((ProgramRun::makeTempDir() + "/user.BIN_MPL").c_str(), 1));
  }
  s.classicFile = &classic;
  Quiet prompts;
  ExportMaterialWriter writer(m, s, &options, records);
  out.wrote = writer.write(choices.data(), true, &prompts);
  out.messages = prompts.said;
  const FXString name = m.getFullName();
  FXString messages;
  switch (target.format) {
    case W::SOLIDWORKS_DB:
      out.text = W::getSolidWorksFile(W::writeDataToSolidWorksXMLdatabase(name, 0xff102030, records)).text();
      out.tables = solidWorksTables(out.text, at.property);
      break;
    case W::ZADAR_WB_12_DB: {
      bool written[13] = {};
      const FXString material = W::get_Zadar_WB2_material(name, written, records, true, &messages);
      out.text = W::getZadarXML_WB_2_File(material, true, false, "9", "95").text();
      out.tables = workbenchTables(out.text, at.property);
      break;
    }
    case W::ZADAR_CLASSIC_DB: {
      out.text = classic.getText().text();
      std::map<std::string, int> labels = {{c.direction.text(), at.property}};
      for (int p : {DP::POISSONS_RATIO, DP::SHEAR_MODULUS})
        labels[DP::propName(DP::ZADAR_CLASSIC_LABEL, p).text()] = p;
      out.tables = classicTables(out.text, labels);
      break;
    }
    default:
      out.text = W::getFlow3DFile(target.format, s.increment, target.preset, OutputOptions::Formatting(), name,
                                  "user", records, &messages)
                     .text();
      out.tables = flow3dTables(out.text, at.property);
  }
  out.messages += messages.text();
  return out;
}

/// How far a temperature printed with two decimals on the target's scale
/// may lie from the one its value belongs to, in kelvin.
inline double printedTemperatureK(const Target& t, int unit, double printed) {
  if (t.format == W::ZADAR_WB_12_DB) return 5e-7 * std::fabs(printed);  // "%.6le"
  const bool degreeF = unit == UnitsNamesEnums::FAHRENHEIT || unit == UnitsNamesEnums::RANKINE;
  return 0.005 * (degreeF ? 5.0 / 9.0 : 1.0);
}

/// A file's table as points in kelvin.
inline std::vector<Point> pointsOf(const Target& t, const std::vector<std::pair<double, double>>& table, int unit) {
  std::vector<Point> points;
  for (const auto& row : table)
    points.push_back({TempConversion::getTempK(unit, row.first), row.second, printedTemperatureK(t, unit, row.first)});
  return points;
}

}  // namespace UserDataSetReadings
