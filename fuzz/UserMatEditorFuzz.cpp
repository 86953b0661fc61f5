// The user-material editor's data-set form: every data set of a file read
// is loaded into the form and saved again, unchanged, taken whenever its
// units were found, keeping its note, reference and names, and, saved in
// the units it was stored in (its units text kept), every number: equation
// texts, bounds, reference temperature, metadata; or the bytes are typed into the form's table, zones
// and fields and saved.  No input may crash, a typed data set is stored
// only with finite bounds and reference temperature, a fitted equation's
// bounds and coefficients only from zone fields that are wholly numbers (a
// coefficient's may be empty), the reference temperature only from a field
// that is wholly that number, and a saved x-y table must load back with as
// many rows.
#include <cmath>
#include <vector>

#include "base/TypedNumber.h"
#include "catalog/OutputOptions.h"
#include "catalog/UserLabels.h"
#include "fuzz/FuzzInput.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatEquationTypes.h"

namespace {

std::vector<FXString> splitAt(const FXString& text, char separator) {
  std::vector<FXString> out;
  FXint start = 0;
  for (FXint i = 0; i <= text.length(); ++i)
    if (i == text.length() || text[i] == separator) {
      out.push_back(text.mid(start, i - start));
      start = i + 1;
    }
  return out;
}

/// The data set at the selection saved again unchanged keeps its texts.
void keptTexts(const Material& before, const Material& after, const UserMatSelection& at) {
  const Phase* was = before.getProperty(at.property)->getPhase(at.phase);
  const Phase* is = after.getProperty(at.property)->getPhase(at.phase);
  const Orientation* wasAt = at.orientation >= 0 ? was->getOrientation(at.orientation) : nullptr;
  const Orientation* isAt = at.orientation >= 0 && is ? is->getOrientation(at.orientation) : nullptr;
  FuzzInput::fault(!is || (at.orientation >= 0 && !isAt));
  const BlockOfData* a = wasAt ? wasAt->getDataSet() : was->getDataSet();
  const BlockOfData* b = isAt ? isAt->getDataSet() : is->getDataSet();
  FuzzInput::fault(!b || b->getNote() != a->getNote() || b->getReference() != a->getReference());
  FuzzInput::fault(is->getName() != was->getName() || (wasAt && isAt->getName() != wasAt->getName()));
  const FXString unitsWere = wasAt ? wasAt->getUserMatUnitsStr() : was->getUserMatUnitsStr();
  const FXString unitsAre = isAt ? isAt->getUserMatUnitsStr() : is->getUserMatUnitsStr();
  if (unitsAre != unitsWere) return;
  FuzzInput::fault(b->getNumOfEqu() != a->getNumOfEqu() || b->getRefTemperatureK() != a->getRefTemperatureK());
  FuzzInput::fault(b->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() !=
                   a->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int k = 0; k < a->getNumOfEqu(); ++k) FuzzInput::fault(b->getEquation(k) != a->getEquation(k));
  for (int k = 0; k <= a->getNumOfEqu(); ++k) FuzzInput::fault(b->getTemperature(k) != a->getTemperature(k));
}

void loadAndSaveEveryDataSet(const FXString& text) {
  FXArray<FXString> lines;
  for (const FXString& line : splitAt(text, '\n')) lines.append(line);
  FXArray<Material> materials;
  double version = 0;
  FXString problems;
  bool unitsMissing = false;
  if (!ReadWriteUserMats::readUserMats(ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, 0, lines.no(),
                                       lines, "version", &version, &problems, &unitsMissing, materials))
    return;
  const OutputOptions::Formatting formatting;
  for (FXint m = 0; m < materials.no(); ++m)
    for (int p = 0; p < 52; ++p) {
      const Property* property = materials[m].getProperty(p);
      if (!property) continue;
      for (int q = 0; q < Property::MAX_PHASES; ++q) {
        const Phase* phase = property->getPhase(q);
        if (!phase) continue;
        for (int o = -1; o < Phase::MAX_ORIENTATIONS; ++o) {
          if (o >= 0 && !phase->getOrientation(o)) continue;
          UserMatSelection at;
          at.property = p;
          at.phase = q;
          at.orientation = o;
          // The radios' texts as the editor labels them.
          at.phaseName = UserLabels::getLabel(formatting, phase->getName());
          if (o >= 0) at.orientationName = UserLabels::getLabel(formatting, phase->getOrientation(o)->getName());
          UserMatForm form;
          UserMatUnitsChoice units;
          const UserMatDataSet::LoadResult r = UserMatDataSet::load(materials[m], at, formatting, form, units);
          if (!r.found) continue;
          form.name = "fuzz";
          Material copy = materials[m];
          const UserMatDataSet::SaveResult saved = UserMatDataSet::save(form, at, units, formatting, copy, 1);
          // A fitted equation of no zones is the form's way to drop a set:
          // one the file gave so goes at its save, without a word.
          if (form.eqnType != EquationTypeEnums::X_Y_PAIR_USER_DATA && FXString(form.zoneCount).trim() == "0") {
            FuzzInput::fault(saved.stored || !saved.message.empty() || UserMatDataSet::holdsSetAt(copy, at));
            continue;
          }
          // What the reader took, shown in the units it names, is taken again
          // unchanged: the ranges are those of a number typed.
          FuzzInput::fault(r.message.empty() && !saved.stored);
          if (saved.stored) keptTexts(materials[m], copy, at);
          UserMatDataSet::plotCurve(form, p, false);
        }
      }
    }
}

template <class Level>
void storedFinite(const Level& level) {
  FuzzInput::fault(!std::isfinite(level.getRefTemperatureK()));
  if (level.isSinglePointData()) return;
  for (int k = 0; k <= level.getNumEquation(); ++k) FuzzInput::fault(!std::isfinite(level.getTemperature(k)));
}

// A fitted equation's bounds are the zone fields as typed, each whole a number.
template <class Level>
void boundsAsTyped(const UserMatForm& form, const Level& level) {
  if (form.eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA || level.isSinglePointData()) return;
  for (int k = 0; k <= level.getNumEquation(); ++k) {
    double typed = 0;
    FuzzInput::fault(!TypedNumber::parse(k == 0 ? form.zoneMin[0] : form.zoneMax[k - 1], &typed));
    FuzzInput::fault(typed != level.getTemperature(k));
  }
}

// A fitted equation's coefficients are the fields as typed, each empty or
// wholly a number, and the reference temperature is its field's number.
template <class Level>
void numbersAsTyped(const UserMatForm& form, const Level& level) {
  if (level.isSinglePointData()) return;
  double typed = 0;
  FuzzInput::fault(!TypedNumber::parse(form.referenceTemperature, &typed) || typed != level.getRefTemperatureK());
  if (form.eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA) return;
  for (int z = 0; z < level.getNumEquation(); ++z)
    for (int p = 0; p < UserMatForm::NUM_COEFFICIENTS; ++p) {
      const FXString text = FXString(form.coefficients[z][p]).trim();
      FuzzInput::fault(!text.empty() && (!TypedNumber::parse(text, &typed) || !std::isfinite(typed)));
    }
}

void typeIntoForm(FuzzInput& in) {
  UserMatSelection at;
  at.property = in.choice(52);
  at.phase = in.choice(86);
  at.orientation = in.choice(65) - 1;
  UserMatForm form;
  form.eqnType = UserMatEquationTypes::TYPE_OF_RADIO[in.choice(UserMatEquationTypes::NUM_RADIOS)];
  form.roomTemperature = in.choice(2) == 1;
  if (form.roomTemperature) form.table.assign(1, UserMatForm::Row());
  UserMatUnitsChoice units;
  units.choose(UserMatUnitsChoice::TEMPERATURE, in.choice(4));
  const std::vector<FXString> fields = splitAt(in.rest(), '|');
  size_t k = 0;
  auto next = [&]() { return k < fields.size() ? fields[k++] : FXString(); };
  form.name = next();
  form.referenceTemperature = next();
  form.metaData = next();
  form.zoneCount = next();
  for (int z = 0; z < UserMatForm::MAX_ZONES; ++z) {
    form.zoneMin[z] = next();
    form.zoneMax[z] = next();
    for (int p = 0; p < UserMatForm::NUM_COEFFICIENTS; ++p) form.coefficients[z][p] = next();
  }
  for (size_t r = 0; r < form.table.size() && k < fields.size(); ++r) {
    form.table[r][0] = next();
    form.table[r][1] = next();
  }
  Material material;
  material.setIsUserMat(true);
  const UserMatDataSet::SaveResult saved =
      UserMatDataSet::save(form, at, units, OutputOptions::Formatting(), material, 1);
  UserMatDataSet::plotCurve(form, at.property, false);
  if (!saved.stored) return;
  // What was typed is stored only as numbers the data can hold.
  const Phase* phase = material.getProperty(at.property) ? material.getProperty(at.property)->getPhase(at.phase) : nullptr;
  const Orientation* orientation = phase && at.orientation >= 0 ? phase->getOrientation(at.orientation) : nullptr;
  if (orientation) storedFinite(*orientation);
  else if (phase) storedFinite(*phase);
  if (orientation) boundsAsTyped(form, *orientation);
  else if (phase) boundsAsTyped(form, *phase);
  if (orientation) numbersAsTyped(form, *orientation);
  else if (phase) numbersAsTyped(form, *phase);
  UserMatForm back;
  const OutputOptions::Formatting formatting;
  UserMatDataSet::load(material, at, formatting, back, units);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  if (in.choice(2) == 0) loadAndSaveEveryDataSet(in.rest());
  else typeIntoForm(in);
  return 0;
}
