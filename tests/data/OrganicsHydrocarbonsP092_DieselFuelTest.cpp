// Diesel fuel of zDefineOrganicsHydrocarbonsP092, the sixth record: the
// handbook's density and expansion, three conductivities at orientation
// level (the fuel oils of the chemical-hazard database, the Russian fuel and
// their average with both citations), the database's specific heat and
// saturated vapour pressure, the diffusivity with the average
// conductivity, and the 2012 surface tension and viscosity on the tested
// lot's fatty-acid composition.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long DIESEL = 2134, BIODIESEL = 3414;
constexpr int LIQ = 1, SATURATED_VAPOUR = 2;

const Fluids& run() { return p091::p092Run(); }

const BlockOfData& set(int property, int phase = LIQ, int orientation = -1) {
  return run().at(DIESEL, property, phase, orientation);
}

std::string handbookPage() { return str(References::HANDBOOK_LIQUIDS_GASES_1996_BASE) + " p1265 (1996)"; }
std::string cameo() {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/11452";
}
const char* const DIESEL_NOTE = "boiling point at 1 atm = $$550F$$ to $$612K$$, freezing point = $$239K$$ to $$255K$$";

TEST(OrganicsHydrocarbonsP092_DieselFuel, TheRecord) {
  const Material& m = run().record(5);
  EXPECT_EQ(DIESEL, m.getUniqueID());
  EXPECT_EQ("Diesel fuel", str(m.getFullName()));
  EXPECT_EQ("fuel oil 1-D fuel oil 2-D", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("68334-30-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("269-822-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(12, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The phase-level sets: their ranges, references, notes and versions.
TEST(OrganicsHydrocarbonsP092_DieselFuel, ThePhaseLevelSets) {
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string diffusivity =
      str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", the average thermal conductivity was used";
  const struct {
    int property, phase;
    double lo, hi;
    std::string note, ref;
    const char* version;
  } ROWS[] = {
      {P::DL_L, LIQ, 293, 373.16, derived, handbookPage(), "908"},
      {P::CTE, LIQ, 293, 373.16, derived, handbookPage(), "908"},
      {P::DENSITY, LIQ, 293, 373.16, "", handbookPage(), "908"},
      {P::MTE, LIQ, 293, 373.16, derived, handbookPage(), "908"},
      {P::SPECIFIC_HEAT, LIQ, 260, 314, DIESEL_NOTE, cameo(), "908"},
      {P::THERMAL_DIFFUSIVITY, LIQ, 293, 327, diffusivity,
       str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), "988"},
      {P::VAPOR_PRESSURE, SATURATED_VAPOUR, 294, 364, std::string("saturated vapor pressure, ") + DIESEL_NOTE, cameo(),
       "908"},
      {P::SURFACE_TENSION, LIQ, 283, 413.16, "drop weight method, measured in air",
       str(References::FUEL_V102_P231_2012), "908"},
      {P::VISCOSITY, LIQ, 283, 413.16, str(ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY),
       str(References::BB_V42_P164_2012), "974"},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = set(r.property, r.phase);
    expectBreakpoints(d, {r.lo, r.hi});
    EXPECT_EQ(r.note, str(d.getNote()));
    EXPECT_EQ(r.ref, str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(r.property == P::DL_L || r.property == P::MTE ? 293 : 0, d.getRefTemperatureK());
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE),
            run().phaseLabel(DIESEL, P::VAPOR_PRESSURE, SATURATED_VAPOUR));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(P::VAPOR_PRESSURE, SATURATED_VAPOUR).getEquationType());
  EXPECT_EQ(nullptr, run().find(DIESEL, P::VAPOR_PRESSURE, LIQ));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, set(P::VISCOSITY).getEquationType());
}

// The conductivity at orientation level only: the fuel oils, the Russian
// fuel and their average, the average citing both sources.
TEST(OrganicsHydrocarbonsP092_DieselFuel, TheThreeConductivities) {
  const struct {
    const char* label;
    double lo, hi;
    const char* note;
    std::string ref;
  } ROWS[] = {
      {"fuel oil 1-D, fuel oil 2-D", 272, 327, DIESEL_NOTE, cameo()},
      {"Russian fuel", 293, 373.16, "", handbookPage()},
      {"average", 293, 327, "", cameo() + str(NoteAndReference::getReferenceSeparator()) + handbookPage()},
  };
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& k = set(P::THERMAL_CONDUCTIVITY, LIQ, o);
    expectBreakpoints(k, {ROWS[o].lo, ROWS[o].hi});
    EXPECT_EQ(ROWS[o].label, run().orientationLabel(DIESEL, P::THERMAL_CONDUCTIVITY, LIQ, o));
    EXPECT_EQ(ROWS[o].note, str(k.getNote()));
    EXPECT_EQ(ROWS[o].ref, str(k.getReference()));
    EXPECT_EQ("908", str(k.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, run().find(DIESEL, P::THERMAL_CONDUCTIVITY, LIQ));
  EXPECT_EQ(nullptr, run().find(DIESEL, P::THERMAL_CONDUCTIVITY, LIQ, 3));
  for (double T : {293.0, 310.0, 327.0}) {
    const double mean = (valueAt(set(P::THERMAL_CONDUCTIVITY, LIQ, 0), P::THERMAL_CONDUCTIVITY, T) +
                         valueAt(set(P::THERMAL_CONDUCTIVITY, LIQ, 1), P::THERMAL_CONDUCTIVITY, T)) / 2;
    EXPECT_NEAR(mean, valueAt(set(P::THERMAL_CONDUCTIVITY, LIQ, 2), P::THERMAL_CONDUCTIVITY, T), 1e-3 * mean) << T;
  }
}

// The quoted dL/L is zero at 293 K and its slope the quoted CTE, 2.651888E-4
// at every temperature; the density gives that dL/L within 1.5 % and the
// MTE its own ratio; the diffusivity is k / (rho cp) of the average
// conductivity; the saturated vapour pressure is 2.17 mm Hg at 294 K.
TEST(OrganicsHydrocarbonsP092_DieselFuel, TheRelationsAndQuotedValues) {
  EXPECT_NEAR(0, valueAt(set(P::DL_L), P::DL_L, 293), 5e-7);
  for (double T : {293.0, 330.0, 373.16}) EXPECT_DOUBLE_EQ(2.651888e-4, valueAt(set(P::CTE), P::CTE, T)) << T;
  for (double T : {330.0, 373.16}) {
    const double d = dLLFromDensity(set(P::DENSITY), 293, T);
    EXPECT_NEAR(valueAt(set(P::DL_L), P::DL_L, T), d, 0.015 * d) << T;
    EXPECT_NEAR(d / (T - 293), valueAt(set(P::MTE), P::MTE, T), 1e-4 * d / (T - 293)) << T;
  }
  for (double T : {293.0, 310.0, 327.0}) {
    const double k = valueAt(set(P::THERMAL_CONDUCTIVITY, LIQ, 2), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(set(P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T) * 4.184;
    const double rho = valueAt(set(P::DENSITY), P::DENSITY, T);
    EXPECT_NEAR(k / (rho * cp), valueAt(set(P::THERMAL_DIFFUSIVITY), P::THERMAL_DIFFUSIVITY, T), 1e-3 * k / (rho * cp))
        << T;
  }
  EXPECT_NEAR(2.1733, valueAt(set(P::VAPOR_PRESSURE, SATURATED_VAPOUR), P::VAPOR_PRESSURE, 294), 1e-3);
}

// The surface tension and the viscosity carry the tested lot's composition,
// the one the class before gives its biodiesel's sets of the same papers;
// the record itself has none.
TEST(OrganicsHydrocarbonsP092_DieselFuel, TheTestedLotsComposition) {
  const std::string lot = str(p091::p091Run().at(BIODIESEL, P::SURFACE_TENSION, LIQ).composition.getComposition());
  EXPECT_EQ("39.7 linoleic, 32 oleic, 18.6 palmitic, 4.5 estearic, 4 linolenic, 0.8 palmitoleic, 0.3 myristic (wt %)",
            lot);
  for (int p : {P::SURFACE_TENSION, P::VISCOSITY}) EXPECT_EQ(lot, str(set(p).composition.getComposition())) << p;
  for (int p : {P::DL_L, P::DENSITY, P::SPECIFIC_HEAT})
    EXPECT_EQ("", str(set(p).composition.getComposition())) << p;
}

}  // namespace
