// Label builders for tensile summaries, stress labels, R ratios and Kt.
#include <cmath>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

constexpr const char* MPA_STR = "MPa";
constexpr const char* KSI_STR = "ksi";
// These two are the same temperature in both units. UTS_T_str() compares with them exactly and the
// _RT methods pass them on, so a change here alters which labels read "at room temperature".
constexpr int RT_C_FOR_UTS = 20;
constexpr int RT_F_FOR_UTS = 68;
// Values above half of the "unknown" value 1e10 are not given.
constexpr double UNDEFINED_ABOVE = 0.5 * ConstantsForCreepFatigueData::UNKNOWN_VALUE;
// A value at or below this limit, zero and negative ones included, counts as not given and its
// part is left out of the summary.
constexpr double GIVEN_ABOVE = 1e-6;

// Number and unit stand together between the stress markers, with the name outside. Two decimals
// are kept even when they are zero: "500.00 MPa".
FXString strengthPart(const char* name, double value, const char* unit) {
  const FXString number = UserLabelsText::fixed(2, value);
  return UserLabelsText::joined({name, " = ", UserLabels::STRESS_MARKER_LEFT.text(), number.text(), " ", unit,
                                 UserLabels::STRESS_MARKER_RIGHT.text()});
}

// Below 20 one decimal is written, above it none, and a zero decimal is dropped: 12.5 gives
// "12.5%", 12 gives "12%", 35.4 gives "35%". The removal runs over the joined text, so the words
// must not contain ".0".
FXString elongationPart(double value, const char* words) {
  const FXString number = UserLabelsText::fixed(value < 20 ? 1 : 0, value);
  return UserLabelsText::removeAll(UserLabelsText::joined({number.text(), "% ", words}), ".0");
}

void join(FXString& text, const FXString& part) {
  if (!text.empty()) text += ", ";
  text += part;
}

// The ratio with 0, 1 or 2 decimals and no zero decimals left.
FXString ratioText(double r) {
  // Takes the fewest decimals that show the value: -1 needs none, 0.1 needs one because 10 * 0.1
  // is whole, 0.33 gets two.
  int decimals = 2;
  if (std::fabs(std::trunc(r) - r) < 1e-6) decimals = 0;
  else if (std::fabs(std::trunc(10 * r) - 10 * r) < 1e-6) decimals = 1;
  FXString s = UserLabelsText::fixed(decimals, r);
  // Truncation misses a value just under a whole number: 2.9999999 keeps two decimals and is
  // written "3.00", which is cut to "3" here.
  if (s.length() > 2 && UserLabelsText::endsWith(s, ".00")) return UserLabelsText::removeAll(s, ".00");
  if (s.length() >= 2 && UserLabelsText::endsWith(s, ".0")) return UserLabelsText::removeAll(s, ".0");
  return s;
}

}  // namespace

// The parts come in a fixed order and missing ones leave no gap or stray comma. The compressive
// flag changes only the two names, UCS for UTS and CYS for YS.
FXString UserLabels::get_UTS_YS_Elongation_str(bool compressive, FXString unit, double strength,
                                               double yield, double elongation,
                                               double uniformElongation) {
  FXString text;
  if (strength > GIVEN_ABOVE) join(text, strengthPart(compressive ? "UCS" : "UTS", strength, unit.text()));
  if (yield > GIVEN_ABOVE) join(text, strengthPart(compressive ? "CYS" : "YS", yield, unit.text()));
  if (elongation > GIVEN_ABOVE) join(text, elongationPart(elongation, "elongation"));
  if (uniformElongation > GIVEN_ABOVE) join(text, elongationPart(uniformElongation, "uniform elongation"));
  return text;
}

FXString UserLabels::UTS_T_str(FXString temperature) {
  return UserLabelsText::joined({"at ", TEMPERATURE_MARKER.text(), temperature.text(), TEMPERATURE_MARKER.text(), ": "});
}

// Only exactly 20 C or 68 F is named room temperature; 21 C is written as a marked temperature.
// Any letter other than C and F also gives room temperature, and the number is then ignored.
FXString UserLabels::UTS_T_str(int temperature, char unitLetter) {
  bool roomTemperature = (unitLetter == 'C' && temperature == RT_C_FOR_UTS) ||
                         (unitLetter == 'F' && temperature == RT_F_FOR_UTS) ||
                         (unitLetter != 'C' && unitLetter != 'F');
  if (roomTemperature) return "at room temperature: ";
  FXString t;
  t.format("%d%c", temperature, unitLetter);
  return UTS_T_str(t);
}

FXString UserLabels::UTS_et_al_MPa(double strength, double yield) {
  return get_UTS_YS_Elongation_str(false, MPA_STR, strength, yield, NOT_GIVEN, NOT_GIVEN);
}

// The temperature is taken as text and put between markers unread, so "20C" stays a number here,
// while the overload with an int turns 20 into "at room temperature".
FXString UserLabels::UTS_et_al_MPa_at_T(FXString temperature, double strength, double yield,
                                        double elongation, double uniformElongation) {
  return UTS_T_str(temperature) +
         get_UTS_YS_Elongation_str(false, MPA_STR, strength, yield, elongation, uniformElongation);
}

FXString UserLabels::UTS_et_al_MPa_at_T(int temperatureC, double strength, double yield,
                                        double elongation, double uniformElongation) {
  return UTS_T_str(temperatureC, 'C') +
         get_UTS_YS_Elongation_str(false, MPA_STR, strength, yield, elongation, uniformElongation);
}

FXString UserLabels::UTS_et_al_ksi_at_T(FXString temperature, double strength, double yield,
                                        double elongation, double uniformElongation) {
  return UTS_T_str(temperature) +
         get_UTS_YS_Elongation_str(false, KSI_STR, strength, yield, elongation, uniformElongation);
}

// This overload has no uniform elongation, so UTS_et_al_ksi_at_RT(), which takes one, puts its
// text together itself.
FXString UserLabels::UTS_et_al_ksi_at_T(int temperatureF, double strength, double yield,
                                        double elongation) {
  return UTS_T_str(temperatureF, 'F') +
         get_UTS_YS_Elongation_str(false, KSI_STR, strength, yield, elongation, NOT_GIVEN);
}

FXString UserLabels::UTS_et_al_MPa_at_RT(double strength, double yield, double elongation,
                                         double uniformElongation) {
  return UTS_et_al_MPa_at_T(RT_C_FOR_UTS, strength, yield, elongation, uniformElongation);
}

FXString UserLabels::UTS_et_al_ksi_at_RT(double strength, double yield, double elongation,
                                         double uniformElongation) {
  return UTS_T_str(RT_F_FOR_UTS, 'F') +
         get_UTS_YS_Elongation_str(false, KSI_STR, strength, yield, elongation, uniformElongation);
}

FXString UserLabels::UCS_et_al_MPa_at_RT(double strength, double yield, double elongation) {
  return UCS_et_al_MPa_at_T(RT_C_FOR_UTS, strength, yield, elongation);
}

FXString UserLabels::UCS_et_al_MPa_at_T(int temperatureC, double strength, double yield,
                                        double elongation) {
  return UTS_T_str(temperatureC, 'C') +
         get_UTS_YS_Elongation_str(true, MPA_STR, strength, yield, elongation, NOT_GIVEN);
}

// The comma and unit belong inside the markers and the suffix follows outside: 1.5 gives "1.5000,
// MPA" between them.
FXString UserLabels::getCreepModulusLabel(double stressMPa, FXString suffix) {
  FXString s;
  s.format("%s%.4lf, MPA%s%s", STRESS_MARKER_LEFT.text(), stressMPa, STRESS_MARKER_RIGHT.text(),
           suffix.text());
  return s;
}

FXString UserLabels::getSpecificVolumeLabel(double pressureMPa) {
  FXString s;
  // The "*" takes its number of decimals from the argument before the pressure, so those two must
  // keep their order.
  s.format("pressure = %s%.*lf MPA%s", STRESS_MARKER_LEFT.text(), getNdForStress(pressureMPa),
           pressureMPa, STRESS_MARKER_RIGHT.text());
  return s;
}

FXString UserLabels::getPressureMeasuredAtLabel(FXString pressure) {
  return "at " + STRESS_MARKER_LEFT + pressure + STRESS_MARKER_RIGHT;
}

FXString UserLabels::R_RatioAsText(double R) {
  if (R > UNDEFINED_ABOVE) return "R is undefined";
  return ratioText(R);
}

// The limit is tested here as well, since R_RatioAsText() returns a whole sentence and the label
// would read "R = R is undefined".
FXString UserLabels::R_RatioAsTextForNote(double R) {
  if (R > UNDEFINED_ABOVE) return "R is undefined";
  return "R = " + R_RatioAsText(R);
}

// The limit is 5e9, half of the "unknown" value. Unlike the R ratio, the text leaves out the name
// because KtAsTextForNote() writes it in front.
FXString UserLabels::KtAsText(double Kt) {
  if (Kt > UNDEFINED_ABOVE) return "undefined";
  return ratioText(Kt);
}

FXString UserLabels::KtAsTextForNote(double Kt) {
  FXString s;
  // Anything up to 1 counts as smooth and is written as 1, even 0 or 0.8. An unknown value is
  // above 1 and so gives "notched" with "undefined".
  if (Kt > 1) s.format("notched %s %s", FATIGUE_KT_STR.text(), KtAsText(Kt).text());
  else s.format("smooth %s %.0lf", FATIGUE_KT_STR.text(), 1.0);
  return s;
}
