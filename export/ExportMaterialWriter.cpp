/*
 * Turns the user's property choices for one material into filled export records and, for ZADAR
 * Classic, into an entry of the open database file. write() checks the ticked choices as it
 * reaches them, settles the Poisson's ratio when it meets the elastic modulus and lets the
 * tabulator fill the records; a second pass drops Classic repeats before the file takes the
 * records. The outcome stays in members that writtenText() turns into a sentence, so that call
 * belongs after write(). The options object carries the constant ratio and the Classic marks from
 * one write to the next.
 */
#include "export/ExportMaterialWriter.h"

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "datasheet/DataSetCollector.h"
#include "export/ExportPropertyChoices.h"
#include "export/WriteXMLDatabases.h"
#include "export/ZadarClassicFile.h"
#include "export/ZadarSolidWorksData.h"
#include "model/Orientation.h"
#include "model/Phase.h"

namespace {
using W = WriteXMLDatabases;
using DP = DefinePropNames;
}  // namespace

// The settings are copied, but the material, options and records are only referred to and must
// outlive the writer.
ExportMaterialWriter::ExportMaterialWriter(const Material& m, const Settings& s,
                                           MultiplePropOutputOptions* o, SolidWorksProp* r)
    : material(m), settings(s), options(o), records(r) {}

// Looks for a ratio at the place of the modulus. Phase and orientation are picked by index in both
// properties and then compared by name, since an equal index alone does not prove that they are
// the same phase. On a mismatch the defaults come back: pairs false, value 0.33, and useDatabase
// false whatever the caller passed.
ExportMaterialWriter::PoissonsRatio ExportMaterialWriter::findPoissonsRatio(const Choice& modulus,
                                                                            bool databaseChosen) const {
  PoissonsRatio out;
  const Phase *ePhase, *nuPhase;
  const Orientation *eO, *nuO;
  DataSetCollector::selectedSet(material, DP::ELASTIC_MODULUS, modulus.phase,
                                modulus.orientationEnabled ? modulus.orientation : -1, &ePhase, &eO);
  DataSetCollector::selectedSet(material, DP::POISSONS_RATIO, modulus.phase, eO ? modulus.orientation : -1,
                                &nuPhase, &nuO);
  if (!ePhase || !nuPhase || nuPhase->getName() != ePhase->getName()) return out;
  if (eO && (!nuO || nuO->getName() != eO->getName())) return out;
  DataSetZones zones;
  if (!DataSetCollector::takeSet(nuPhase, nuO, &zones)) return out;
  out.pairs = true;
  out.singlePoint = zones.singlePoint;
  if (zones.singlePoint) out.value = FoxCompat::toDouble(FXString(zones.equations[0]).trim());
  out.useDatabase = databaseChosen;
  return out;
}

// Decides between three sources. A paired database curve leaves *constant false and is tabulated
// from its own data; a paired single database value, say 0.29, becomes the constant without a
// question; in the remaining cases the user is asked. The result is false only when the prompt is
// cancelled, and write() then stops.
bool ExportMaterialWriter::settleConstant(const Choice* choices, bool databaseChosen, Prompts* prompts,
                                          bool* constant, double* value) {
  const PoissonsRatio nu = findPoissonsRatio(choices[DP::ELASTIC_MODULUS], databaseChosen);
  if (!nu.pairs) options->poissonsRatioType = MultiplePropOutputOptions::CONSTANT_POISSONS_RATIO;
  *constant = false;
  if (nu.pairs && nu.useDatabase && !nu.singlePoint) return true;
  *constant = true;
  if (nu.pairs && nu.singlePoint && nu.useDatabase) {
    *value = nu.value;
    return true;
  }
  // A stored constant below 1e-6, such as 0, counts as unset, and the prompt starts from 0.33. v
  // is kept between rounds, so the next prompt starts from what the last one left there.
  double v = options->constantPoissonsRatio < 1e-6 ? DEFAULT_POISSONS_RATIO : options->constantPoissonsRatio;
  bool valid = false;
  while (!valid)
    if (!prompts->askConstantPoissonsRatio(&v, &valid)) return false;
  options->constantPoissonsRatio = v;
  *value = v;
  return true;
}

// Fills the ratio's record by hand, because write() does not tabulate that property once a
// constant is settled. setProp(true) makes the ratio count as present even if the user did not
// tick it; write() adds the room temperature afterwards.
void ExportMaterialWriter::fillConstantPoissonsRatio(double value, const FXString& direction) {
  SolidWorksProp& nu = records[DP::POISSONS_RATIO];
  nu.setProp(true);
  nu.setRTvalue(value);
  nu.setLongName(DP::propName(DP::SOLIDWORKS_NAME, DP::POISSONS_RATIO));
  nu.setShortName(DP::propName(DP::SOLIDWORKS_ID, DP::POISSONS_RATIO));
  nu.setUnitsType(DP::solidWorksCurveUnitsNumber(W::SOLIDWORKS_UNITS_NUMBER, DP::POISSONS_RATIO));
  nu.setCurveID(DP::solidWorksCurveUnitsNumber(W::SOLIDWORKS_CURVE_ID, DP::POISSONS_RATIO));
  nu.setTempDependent(false);
  UnitsDefinitions units;
  int slots[SolidWorksProp::NUM_ENTRIES];
  units.setAllUnits(slots);
  nu.setUnitsStr(UnitsDefinitions::getUnitLabel(DP::POISSONS_RATIO, slots));
  // Without Poisson's ratio data the ratio's row offers no direction; the
  // Classic file still needs the property's label.
  nu.setXYZStr(direction.empty() ? DP::propName(DP::ZADAR_CLASSIC_LABEL, DP::POISSONS_RATIO) : direction);
}

void ExportMaterialWriter::tabulate(ZadarSolidWorksData* tabulator, int p, const Choice& c,
                                    bool constant, double constantValue, bool* positive) {
  ZadarSolidWorksData::Request r;
  r.temperatureDependent = settings.temperatureDependent;
  r.zadarLabel = c.direction;
  r.constantPoissonsRatio = constant;
  r.databaseMaterialName = &options->databaseMaterialName;
  r.coefficientFlag = settings.coefficientFlag;
  r.increment = settings.increment;
  r.poissonsRatio = constantValue;
  r.temperatureRange = settings.temperatureRange;
  r.outputFormat = settings.outputFormat;
  r.property = p;
  r.phase = c.phase;
  r.orientation = c.orientation;
  r.shearAndBulk = settings.shearAndBulk;
  // The flag runs opposite to the field's name: write() starts it at true and warns when it comes
  // back false.
  r.negativeModulus = positive;
  tabulator->getData(material, r);
}

int ExportMaterialWriter::classicDirectionIndex(int p, const Choice& choice) const {
  // By the label the file will carry: the modulus fills its Poisson's ratio
  // and shear modulus under their own labels, ticked or not.
  const std::vector<FXString> directions = ExportPropertyChoices::classicDirections(p);
  // With the labels EX, EY and EZ, a record labelled EY gives 1. Without a match, a ticked
  // property falls back to its chosen list position and an unticked one to 0.
  for (int d = 0; d < (int)directions.size(); ++d)
    if (directions[d] == records[p].getXYZStr()) return d;
  return choice.include ? choice.directionIndex : 0;
}

// Keeps a property and direction from entering the Classic file twice. A repeat has its record
// switched off, which also takes it out of the written list, and is noted with its label for
// writtenText(). Otherwise the pair waits in classicAdded until the file has taken the material.
void ExportMaterialWriter::checkClassicRepeat(int p, int directionIndex, Prompts* prompts) {
  // An index outside the direction range becomes 0, which keeps the lookup inside the row of
  // zadarClassicWritten.
  const int d = directionIndex >= 0 && directionIndex < MultiplePropOutputOptions::NUM_DIRECTIONS
                    ? directionIndex : 0;
  if (!records[p].getProp()) return;  // nothing of it to write
  if (options->zadarClassicWritten[p][d]) {
    prompts->message("Repeat property warning",
                     FXString().format("This property (%s) has already been added to this database and duplicate entries are not allowed.",
                                       records[p].getXYZStr().text()));
    records[p].setProp(false);
    repeated.push_back({p, records[p].getXYZStr()});
    return;
  }
  classicAdded.push_back({p, d});
}

// Only what the file took counts as in it: a property that gave no table,
// a write stopped early or a file that could not be written leaves the
// next material free to add it.
void ExportMaterialWriter::markClassicWritten() {
  for (const std::pair<int, int>& added : classicAdded) options->zadarClassicWritten[added.first][added.second] = true;
}

bool ExportMaterialWriter::write(const Choice* choices, bool databaseChosen, Prompts* prompts) {
  bool ticked[NUM_PROPERTIES];
  for (int p = 0; p < NUM_PROPERTIES; ++p) ticked[p] = choices[p].include;
  if (ExportPropertyChoices::moreThanOneStressStrain(ticked)) {
    prompts->message("Stress-strain error",
                     "You can only select either tensile stress-strain OR compressive stress-strain but not both\n\n"
                     "Uncheck one and re-write the data.");
    return false;
  }
  ZadarSolidWorksData tabulator(records);
  tabulator.setData(settings.format, settings.formatting);
  bool positive = true;
  bool constant = false;
  double constantValue = DEFAULT_POISSONS_RATIO;
  const bool flow3D = W::isFlow3D(settings.format);
  const int tu = __global_unitsIndexClass.getTemperatureUnits();
  repeated.clear();
  classicAdded.clear();
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    const Choice& c = choices[p];
    if (!c.include) continue;
    if (c.phaseText.empty()) {
      prompts->message("Phase error", FXString().format("You must select a non-blank phase for \"%s\".", c.caption.text()));
      return false;
    }
    if (c.orientationEnabled && c.orientationText.empty()) {
      prompts->message("Orientation error",
                       FXString().format("You must select a non-blank orientation for \"%s\".", c.caption.text()));
      return false;
    }
    // constant is false until the loop meets a ticked elastic modulus, so the rules for a constant
    // below act on that property and those numbered after it. With the modulus unticked, a ticked
    // ratio is tabulated from its own data.
    if (p == DP::ELASTIC_MODULUS) {
      if (!settleConstant(choices, databaseChosen, prompts, &constant, &constantValue)) return false;
      if (constant) fillConstantPoissonsRatio(constantValue, choices[DP::POISSONS_RATIO].direction);
    }
    // With a constant, the ratio's own data are not tabulated in any format. For FLOW-3D with
    // shearAndBulk set, the shear and bulk modulus are passed over as well.
    const bool skip = constant && flow3D &&
                      (p == DP::POISSONS_RATIO || (settings.shearAndBulk && (p == DP::SHEAR_MODULUS || p == DP::BULK_MODULUS)));
    if (!skip && !(constant && p == DP::POISSONS_RATIO))
      tabulate(&tabulator, p, c, constant && p == DP::ELASTIC_MODULUS, constantValue, &positive);
    if (constant && (p == DP::ELASTIC_MODULUS || p == DP::POISSONS_RATIO)) {
      // Set again after the modulus was tabulated, since the tabulator works on the same records,
      // and completed with room temperature in the user's unit.
      SolidWorksProp& nu = records[DP::POISSONS_RATIO];
      nu.setTempDependent(false);
      nu.setRTvalue(constantValue);
      nu.setRT_userTemp(TempConversion::getUserTemp(tu, ZadarSolidWorksData::ROOM_TEMPERATURE_K));
    }
  }
  // Every record the Classic file would take is checked, those the modulus
  // filled beside it too: nothing the file holds is written again.
  const bool classic = settings.format == W::ZADAR_CLASSIC_DB;
  for (int p = 0; classic && p < NUM_PROPERTIES; ++p)
    if (W::formatWritesProperty(settings.format, p)) checkClassicRepeat(p, classicDirectionIndex(p, choices[p]), prompts);
  // Taken before the Classic file takes the records and they are cleared;
  // in the order the dialog shows them, and of the Classic file's
  // properties only those it writes (it has no bulk modulus).
  written.clear();
  for (int p : DP::propertyOrderInUI)
    if (records[p].getProp() && (!classic || W::formatWritesProperty(settings.format, p))) written.push_back(p);
  // -1 marks that no constant was used; writtenText() shows the constant from 0.0 up.
  writtenConstant = constant ? constantValue : -1.0;
  bool done = true;
  if (classic) {
    if (!settings.classicFile || !settings.classicFile->isOpen()) {
      prompts->message("Database file error", "The database file cannot be written or has been corrupted.");
      done = false;
    } else if (!settings.classicFile->addMaterial(material.getFullName(), records, settings.formatting)) {
      prompts->message("Database file error",
                       settings.classicFile->failureText("The database file cannot be written or has been corrupted."));
      done = false;
    } else {
      markClassicWritten();
    }
  }
  // The warning does not change the result: what was written stays, and done is returned as it is.
  if (!positive)
    prompts->message("Database error",
                     "Some of the shear/bulk modulus values calculated using the constant Poission's ratio are less than 0.");
  return done;
}

// Expects the choices that were given to write(), as captions are looked up in them by property
// number. A property without a caption there gets its medium name.
FXString ExportMaterialWriter::writtenText(const Choice* choices) const {
  auto caption = [&](int p) {
    return choices[p].caption.empty() ? DP::propName(DP::MEDIUM_NAME, p) : choices[p].caption;
  };
  FXString repeats;
  for (const std::pair<int, FXString>& r : repeated)
    repeats += (repeats.empty() ? "" : ", ") + caption(r.first) + " (" + r.second + ")";
  if (written.empty())
    return repeats.empty() ? FXString("No property data were written.")
                           : "No property data were written: the database file holds " + repeats + " already.";
  FXString names;
  for (int p : written) {
    FXString name = caption(p);
    if (p == DP::POISSONS_RATIO && writtenConstant >= 0.0) name += FXString().format(" (constant %g)", writtenConstant);
    names += (names.empty() ? "" : ", ") + name;
  }
  if (settings.format == W::ZADAR_CLASSIC_DB)
    return FXString().format("Written to the database file for \"%s\": ", material.getFullName().text()) + names +
           (repeats.empty() ? FXString() : "; in the file already, so not written again: " + repeats);
  const FXString& name = options->databaseMaterialName.empty() ? material.getFullName() : options->databaseMaterialName;
  return FXString().format("Written for the database material \"%s\": ", name.text()) + names;
}
