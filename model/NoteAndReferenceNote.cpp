// The display note of a data set.
#include <cmath>

#include "model/CreepStrainText.h"
#include "catalog/DefinePropNames.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

// An optional number of a data set counts as given below half of the value
// that marks it as unknown.
bool given(double value) { return value < 0.5 * ConstantsForCreepFatigueData::UNKNOWN_VALUE; }

// Appends a clause: it becomes the whole text (trimmed) when there is none yet.
void join(FXString& text, FXString clause) {
  // The clauses bring their own leading space or comma. The parameter is a copy, so trimming it
  // leaves the caller's text alone.
  if (text.empty()) {
    text = clause.trim();
  } else {
    text += clause;
  }
}

// Unlike join, this supplies the ", " itself, and leaves it out when there is nothing in front of
// it.
FXString joinedWithComma(const FXString& first, FXString second) {
  if (first.empty()) return second.trim();
  return first + ", " + second;
}

}  // namespace

// Two decimals are enough to show a temperature such as 293.15 K in full.
FXString NoteAndReference::testedAt(double refTemperatureK) {
  FXString text;
  text.format("tested at %s%.2lf%s", UserLabels::getTemperatureSymbol_left().text(), refTemperatureK,
              UserLabels::getTemperatureSymbol_right().text());
  return text;
}

// Both known and unknown are printf formats and must contain exactly one %s: it takes the rate in
// scientific notation in the first, and the wording for an unknown rate in the second.
FXString NoteAndReference::strainRateText(double rate, const char* known, const char* unknown) {
  FXString text;
  if (given(rate)) {
    text.format(known, UserLabels::getScientificNotationStr(rate, UserLabels::MIN_MAX_EXPONENT_FOR_STRAIN_RATE).text());
  } else {
    text.format(unknown, ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR.text());
  }
  return text;
}

// Works in two steps: the first chain states the temperature, the second adds what the property
// itself needs. The meaning of extra1 follows the property: a frequency for magnetic properties, a
// creep strain for CREEP_STRENGTH, a stress for CREEP_MODULUS_PLASTICS and the R ratio for the two
// fatigue curves.
FXString NoteAndReference::creepFatigueClause(const BlockOfData& data, const LMP_info& lmp,
                                              int propertyId, bool showTestTemperature) {
  const double refT = data.getRefTemperatureK();
  const double extra1 = data.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  const bool fatigue = propertyId == DefinePropNames::FATIGUE_S_N_CURVE ||
                       propertyId == DefinePropNames::FATIGUE_E_N_CURVE;
  FXString c;
  // The equation type is tested before the property, so a master curve states the temperature
  // range of its fit instead of a single test temperature, whatever showTestTemperature says.
  if (data.getEquationType() == EquationTypeEnums::LMP) {
    const FXString& left = UserLabels::getTemperatureSymbol_left();
    const FXString& right = UserLabels::getTemperatureSymbol_right();
    c.format("Master curve, the constant C is %s, fitted with data in the temperature range of "
             "%s%d%s to %s%d%s, ",
             lmp.getConstantStr().text(), left.text(), lmp.getMinT(), right.text(), left.text(),
             lmp.getMaxT(), right.text());
    // One spread value is a marker for the typical error and selects a fixed sentence. Other
    // values are printed: 12 gives "curve is within 12% of the underlying values", where %% yields
    // the single percent sign.
    if (lmp.getPercentSpread() == ConstantsForCreepFatigueData::LARSON_MILLER_TYPICALLY_ERROR_VALUE) {
      c += "Master curves are typically within 10% to 15% of the underlying values";
    } else {
      FXString spread;
      spread.format("curve is within %d%% of the underlying values", lmp.getPercentSpread());
      c += spread;
    }
  } else if (DefinePropNames::isPropA_Magnetic(propertyId)) {
    // Magnetic properties state their temperature even when showTestTemperature is false; the
    // frequency follows only if it is given.
    c = testedAt(refT);
    if (given(extra1)) c += " and " + UserLabels::getMagneticFrequencyWithUnitsAsText(extra1);
  } else if (fatigue) {
    // For fatigue data the temperature itself may be unknown, so it is checked before it is
    // printed.
    if (given(refT) && showTestTemperature) c = testedAt(refT);
  } else if (showTestTemperature) {
    c = testedAt(refT);
  }

  // This chain runs after whichever branch was taken above, so a master curve gets its strain or
  // stress as well. If the temperature was left out, c is still empty and the text begins with a
  // space, which the final trim in getNote removes.
  if (propertyId == DefinePropNames::CREEP_STRENGTH) {
    c += " for " + CreepStrainText::getCreepStrainString(extra1, "");
  } else if (propertyId == DefinePropNames::CREEP_MODULUS_PLASTICS) {
    FXString stress;
    stress.format(" at %s%.4lf, MPA%s", UserLabels::STRESS_MARKER_LEFT.text(), extra1,
                  UserLabels::STRESS_MARKER_RIGHT.text());
    c += stress;
  } else if (fatigue) {
    // c is empty here when the temperature is unknown or hidden, hence joinedWithComma. After this
    // line it holds the R ratio, so Kt can be added with a plain comma.
    c = joinedWithComma(c, UserLabels::R_RatioAsTextForNote(extra1));
    c += ", " + UserLabels::KtAsTextForNote(data.getKtForFatigue());
  }
  return c;
}

// Yields the first part of the note. DL_L and MTE state their reference temperature regardless of
// showTestTemperature, because it belongs to the definition of the values; the curves in the next
// group state it only on request. An empty result means that the property has no condition of this
// kind.
FXString NoteAndReference::conditionClause(const BlockOfData& data, const LMP_info& lmp,
                                           int propertyId, bool showTestTemperature) {
  const double refT = data.getRefTemperatureK();
  const double extra1 = data.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  switch (propertyId) {
    case DefinePropNames::DL_L:
    case DefinePropNames::MTE: {
      FXString c;
      c.format("the reference temperature is %s%.2lf%s", UserLabels::getTemperatureSymbol_left().text(),
               refT, UserLabels::getTemperatureSymbol_right().text());
      return c;
    }
    case DefinePropNames::TRUE_STRESS_TRUE_STRAIN:
    case DefinePropNames::COMP_TRUE_STRESS_STRAIN:
    case DefinePropNames::APPARENT_VISCOSITY:
    case DefinePropNames::ENG_STRESS_ENG_STRAIN:
    case DefinePropNames::COMP_ENG_STRESS_ENG_STRAIN:
    case DefinePropNames::ISOCHRONOUS_CREEP:
    case DefinePropNames::REFRACTIVE_INDEX_VS_WL:
    case DefinePropNames::TRANSMISSION_VS_WL:
      return showTestTemperature ? testedAt(refT) : FXString();
    case DefinePropNames::SPECIFIC_VOLUME:
      return UserLabels::getSpecificVolumeLabel(extra1);
    case DefinePropNames::REFRACTIVE_INDEX_VS_T:
      return ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(extra1);
    case DefinePropNames::FATIGUE_S_N_CURVE:
    case DefinePropNames::FATIGUE_E_N_CURVE:
    case DefinePropNames::STRESS_RUPTURE:
    case DefinePropNames::CREEP_STRENGTH:
    case DefinePropNames::CREEP_MODULUS_PLASTICS:
    case DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY:
    case DefinePropNames::DISSIPATION_FACTOR:
    case DefinePropNames::CREEP_RATE:
      return creepFatigueClause(data, lmp, propertyId, showTestTemperature);
    default:
      // Magnetic properties are recognised by a function instead of case labels, so the test has
      // to sit in the default branch.
      if (DefinePropNames::isPropA_Magnetic(propertyId))
        return creepFatigueClause(data, lmp, propertyId, showTestTemperature);
      return FXString();
  }
}

// Extends c in place, and so has to run after conditionClause has filled it. The strain rate is in
// extra1, except for FATIGUE_E_N_CURVE, where extra1 already holds the R ratio and the rate is in
// extra2.
void NoteAndReference::addStrainRateClauses(const BlockOfData& data, int propertyId,
                                            const FXString& storedNote, FXString& c) {
  const double extra1 = data.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  const double extra2 = data.getTrueStrainAtOnsetOfNecking_eNStrainRate();
  const FXString tension = " " + ConstantsForEstimatedFrom::IN_TENSION;
  const FXString compression = " " + ConstantsForEstimatedFrom::IN_COMPRESSION;
  switch (propertyId) {
    case DefinePropNames::ULTIMATE_TENSILE_STRENGTH:
    case DefinePropNames::YIELD_STRENGTH:
    case DefinePropNames::COMP_YIELD_STRENGTH:
    case DefinePropNames::PERCENT_ELONGATION:
    case DefinePropNames::COMPRESSIVE_STRENGTH:
      join(c, strainRateText(extra1, "tested at a strain rate of %s/s", "tested at an %s"));
      c.trim();
      if (propertyId == DefinePropNames::COMP_YIELD_STRENGTH ||
          propertyId == DefinePropNames::COMPRESSIVE_STRENGTH) {
        // The two compression properties name their loading in every case. The others add the
        // tension wording unless the stored note contains "compression", so that the two texts do
        // not contradict each other.
        c += compression;
      } else if (storedNote.find("compression") < 0) {
        c += tension;
      }
      break;
    case DefinePropNames::FATIGUE_E_N_CURVE:
      join(c, strainRateText(extra2, " at a strain rate of %s/s", " at an %s"));
      break;
    case DefinePropNames::TRUE_STRESS_TRUE_STRAIN:
    case DefinePropNames::COMP_TRUE_STRESS_STRAIN:
    case DefinePropNames::ENG_STRESS_ENG_STRAIN:
    case DefinePropNames::COMP_ENG_STRESS_ENG_STRAIN:
      // The formats start with a space to continue "tested at ...". When the test temperature is
      // hidden, c is empty and join trims that space.
      join(c, strainRateText(extra1, " at a strain rate of %s/s", " at an %s"));
      if (propertyId == DefinePropNames::TRUE_STRESS_TRUE_STRAIN ||
          propertyId == DefinePropNames::ENG_STRESS_ENG_STRAIN) {
        c += tension;
      } else {
        c += compression;
      }
      // The sign of extra2 tells where the necking strain comes from. 0.15 prints "data after
      // 0.150 true strain was corrected ..."; -0.15 prints the same number through fabs and adds
      // that it is a typical value, not a specified one.
      if (propertyId == DefinePropNames::TRUE_STRESS_TRUE_STRAIN && given(extra2)) {
        FXString necking;
        if (extra2 > 0) {
          necking.format("data after %.3lf true strain was corrected for necking by the authors", extra2);
        } else {
          necking.format("data after %.3lf true strain was corrected for necking by the authors, this "
                         "value of strain was not specified but is a typical value for this material",
                         std::fabs(extra2));
        }
        c = joinedWithComma(c, necking);
      }
      break;
    default:
      break;
  }
}

// Builds the note in a fixed order: test condition, strain rate, characteristic temperatures,
// stored note, caller's text. The comma between two parts is added only if both exist.
FXString NoteAndReference::getNote(const BlockOfData* data, LMP_info lmp, int propertyId,
                                   double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                                   const FXString& extraText, bool showTestTemperature) {
  if (!data) return FXString();
  FXString note = data->getNote();
  if (data->getIsUserMat()) return note;
  const FXString storedNote = note;
  // note keeps the stored text until the clauses are complete, so an exception while they are
  // being built still returns the stored note.
  try {
    FXString c = conditionClause(*data, lmp, propertyId, showTestTemperature);
    addStrainRateClauses(*data, propertyId, storedNote, c);
    const FXString temperatures = getTgTmpTsolTliqTbpString(Tg, Tmp, Tsol, Tliq, Tbp);
    if (!temperatures.empty()) c = c.empty() ? temperatures : c + ", " + temperatures;
    if (!c.empty()) note = note.empty() ? c.trim() : c + ", " + note;
    if (!extraText.empty()) note = joinedWithComma(note, extraText);
  } catch (...) {
  }
  // Removes the leading space of a clause that had no temperature in front of it, such as " for
  // ..." of a creep strength.
  return note.trim();
}
