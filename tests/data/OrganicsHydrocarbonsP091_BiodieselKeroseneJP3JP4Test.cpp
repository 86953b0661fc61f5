// Biodiesel, kerosene, JP-3 and JP-4 of zDefineOrganicsHydrocarbonsP091:
// the records after the fuels' separator with their dielectric-constant
// notes; biodiesel's six sets on one tested composition with the expansion
// its density gives; kerosene's sets of the 1952 aviation-fuel report and
// of the chemical-hazard database, its diffusivity from conductivity,
// specific heat and density; JP-3 and JP-4 with the report's density and
// the expansion from it, starting below kerosene's melting point.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long BIODIESEL = 3414, KEROSENE = 2130, JP3 = 14587, JP4 = 14588;
constexpr int LIQ = p091::LIQUID_PHASE;

const Fluids& run() { return p091::p091Run(); }

std::string standard(int i, int type) {
  return str(run().record(i).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type));
}

TEST(OrganicsHydrocarbonsP091_BiodieselKeroseneJP3JP4, TheRecordsAfterTheirSeparator) {
  p091::expectSeparator(run(), 32);
  struct Fuel {
    int position;
    long uid;
    const char* name;
    const char* other;
    const char* dk;  // the dielectric constant at 400 Hz the note ends in, "": none
    int sets;
  };
  const Fuel FUELS[] = {
      {33, BIODIESEL, "Biodiesel", "", "", 6},
      {34, KEROSENE, "Kerosene (JP-1 jet fuel, fuel oil #1)",
       "JP-1 jet fuel aviation fuel fuel oil #1 illuminating oil kerosine range oil", "2.1", 9},
      {35, JP3, "JP-3 fuel", "aviation fuel", "2.15", 4},
      {36, JP4, "JP-4 fuel", "aviation fuel", "2.1", 4},
  };
  for (const Fuel& f : FUELS) {
    SCOPED_TRACE(f.name);
    const Material& m = run().record(f.position);
    EXPECT_EQ(f.uid, m.getUniqueID());
    EXPECT_EQ(f.name, str(m.getFullName()));
    EXPECT_EQ(f.other, str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(f.sets, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
    const std::string note = str(m.getMaterialNote());
    const std::string dk = *f.dk ? str(UserLabels::DC_single_value("400 Hz", f.dk)) : "";
    ASSERT_GE(note.size(), dk.size());
    EXPECT_EQ(dk, note.substr(note.size() - dk.size()));
  }
  // JP-4's note is the dielectric constant alone; kerosene's and JP-3's
  // name their boiling range first.
  EXPECT_EQ(str(UserLabels::DC_single_value("400 Hz", "2.1")), str(run().record(36).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().record(35).getMaterialNote()).find("F$$"));
  EXPECT_EQ("8008-20-6", standard(34, 11));
  EXPECT_EQ("232-366-4", standard(34, 12));
  EXPECT_DOUBLE_EQ(227.6, run().record(34).getTmp());
  EXPECT_EQ("", standard(33, 11));
  EXPECT_EQ("", standard(35, 11));
}

// All six sets name one tested composition; the density's expansion sets
// hold to it (the quadratic dL/L within 0.5 % away from its zero); the viscosity alone is of the 2012 biomass study, version
// 974.
TEST(OrganicsHydrocarbonsP091_BiodieselKeroseneJP3JP4, BiodieselsSetsOnOneComposition) {
  const std::string composition = str(run().at(BIODIESEL, P::DENSITY, LIQ).composition.getComposition());
  EXPECT_NE(std::string::npos, composition.find("(wt %)"));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::SURFACE_TENSION, P::VISCOSITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(BIODIESEL, p, LIQ);
    expectBreakpoints(d, {283, 413.16});
    EXPECT_EQ(composition, str(d.composition.getComposition()));
    EXPECT_EQ(str(p == P::VISCOSITY ? References::BB_V42_P164_2012 : References::FUEL_V102_P231_2012),
              str(d.getReference()));
    EXPECT_EQ(p == P::VISCOSITY ? std::string("974") : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()));
    const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
    if (expansion) { EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote())); }
  }
  EXPECT_EQ("", str(run().at(BIODIESEL, P::DENSITY, LIQ).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY),
            str(run().at(BIODIESEL, P::VISCOSITY, LIQ).getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(BIODIESEL, P::VISCOSITY, LIQ).getEquationType());
  expectExpansionOfDensity(run().at(BIODIESEL, P::DENSITY, LIQ), run().at(BIODIESEL, P::DL_L, LIQ),
                           run().at(BIODIESEL, P::CTE, LIQ), run().at(BIODIESEL, P::MTE, LIQ), {330, 370, 413.16},
                           5e-3);
}

// The report's sets of kerosene, JP-3 and JP-4 in the order density, dL/L,
// MTE, CTE on one citation, 219 K to 327.45 K (below kerosene's melting
// point), the expansion that of the density.
TEST(OrganicsHydrocarbonsP091_BiodieselKeroseneJP3JP4, TheReportsDensitiesAndExpansion) {
  const std::string report = str(run().at(KEROSENE, P::DENSITY, LIQ).getReference());
  EXPECT_NE(std::string::npos, report.find("1952"));
  const std::string density = str(run().at(KEROSENE, P::DENSITY, LIQ).getNote());
  for (long uid : {KEROSENE, JP3, JP4}) {
    SCOPED_TRACE(uid);
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(uid, p, LIQ);
      expectBreakpoints(d, {219, 327.45});
      EXPECT_EQ(report, str(d.getReference()));
      EXPECT_EQ("908", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(p == P::DENSITY ? density : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
    expectExpansionOfDensity(run().at(uid, P::DENSITY, LIQ), run().at(uid, P::DL_L, LIQ), run().at(uid, P::CTE, LIQ),
                             run().at(uid, P::MTE, LIQ), {219, 260, 327.45}, 3e-3);
  }
  EXPECT_LT(run().at(KEROSENE, P::DENSITY, LIQ).getTemperature(0), run().record(34).getTmp());
  // The lighter jet fuels are the less dense at 20 C.
  for (long uid : {JP3, JP4})
    EXPECT_LT(valueAt(run().at(uid, P::DENSITY, LIQ), P::DENSITY, 293.15),
              valueAt(run().at(KEROSENE, P::DENSITY, LIQ), P::DENSITY, 293.15));
}

// Kerosene's sets of the database page: the saturated vapour's pressure,
// ln p, the viscosity, ln y in 1/T, the conductivity, specific heat and
// the diffusivity k / (rho cp) calculated from them.
TEST(OrganicsHydrocarbonsP091_BiodieselKeroseneJP3JP4, KerosenesDatabaseSets) {
  const std::string page = p060::databasePage("8744");
  struct Row {
    int property, phase;
    double lo, hi;
    EquationTypeEnums::EquationFitTypes fit;
  };
  const Row ROWS[] = {
      {P::VAPOR_PRESSURE, 2, 294, 422, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y},
      {P::VISCOSITY, LIQ, 236, 297, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS},
      {P::THERMAL_CONDUCTIVITY, LIQ, 255, 372, EquationTypeEnums::POLYNOMINAL},
      {P::SPECIFIC_HEAT, LIQ, 255, 372, EquationTypeEnums::POLYNOMINAL},
      {P::THERMAL_DIFFUSIVITY, LIQ, 274, 302, EquationTypeEnums::POLYNOMINAL},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(KEROSENE, r.property, r.phase);
    expectBreakpoints(d, {r.lo, r.hi});
    EXPECT_EQ(r.fit, d.getEquationType());
    EXPECT_EQ(page, str(d.getReference()));
    EXPECT_EQ("908", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(KEROSENE, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ("", str(run().at(KEROSENE, P::VISCOSITY, LIQ).getNote()));
  const BlockOfData& a = run().at(KEROSENE, P::THERMAL_DIFFUSIVITY, LIQ);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  for (double T : {274.0, 288.0, 302.0}) {
    const double k = valueAt(run().at(KEROSENE, P::THERMAL_CONDUCTIVITY, LIQ), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(run().at(KEROSENE, P::SPECIFIC_HEAT, LIQ), P::SPECIFIC_HEAT, T) * 4.184;
    const double rho = valueAt(run().at(KEROSENE, P::DENSITY, LIQ), P::DENSITY, T);
    EXPECT_NEAR(k / (rho * cp), valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.005 * k / (rho * cp)) << T;
  }
}

}  // namespace
