// n-Nonane, 2-methyloctane and 3,3-dimethylheptane, the last three records
// of zDefineOrganicsHydrocarbonsP016: their identity and counts, n-nonane's
// isobars (labels, notes, references, codes) with the expansion each
// density gives, the caloric sets per gram of 128.26 g/mol, the ideal gas
// continuous at 430 K, the vapour pressure of the saturated liquid, and the
// refractive index against wavelength and temperature.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long NONANE = 17077;
// The third argument is the class's record count. Records 0 to 14 are the octane isomers, so the
// nonanes tested here are records 15 to 17.
const Fluids& run() { return classRun(16, 40, 18); }
// The orientation index o picks the pressure, counted separately for each property: o = 1 is 20
// MPa for the density but 5 MPa for the viscosity.
const BlockOfData& isobar(int property, int o) { return run().at(NONANE, property, LIQUID_PHASE, o); }

// In MPa, in orientation order. The density and the three expansion properties share this index,
// so a reordered or inserted isobar must be matched here.
const double DENSITY_PRESSURES[] = {0.1, 20, 40, 60};
// The pressure in MPa of viscosity isobar o. The first is 0.1 instead of the 0 the 5 MPa steps
// would give; o = 4 gives 20 and o = 13 the last, 65.
double viscosityPressure(int o) { return o == 0 ? 0.1 : 5.0 * o; }
// In nm, longest first, in the orientation order of the index against temperature. Position 2 is
// the sodium line.
const double WAVELENGTHS[] = {667.81, 656.28, 589.26, 546.07, 501.57, 486.13, 435.83};

TEST(OrganicsHydrocarbonsP016_Nonanes, IdentityAndCounts) {
  // Each pair is a zero-based element index and an atom count: 5 with 9 for carbon, 0 with 20 for
  // hydrogen.
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 9}, {0, 20}});
  struct Row {
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    const char* other;
    // In K; a zero melting point means the record has none, as for 3,3-dimethylheptane.
    double Tmp, Tbp;
    int curves, singles;
  };
  // The rows follow the order of the records, since they are matched by position. The 48 curves
  // are the sum of the map below; each isomer has one refractive index curve and one single
  // density.
  const Row ROWS[] = {
      {NONANE, "n-nonane", "111-84-2", "203-913-4", "n-C9H20", 219.65, 423.95, 48, 0},
      {18496, "2-methyloctane", "3221-61-2", "221-748-6 / 252-053-6", "", 192.75, 416.45, 1, 1},
      {18497, "3,3-dimethylheptane", "4032-86-4", "621-870-3", "", 0, 410.15, 1, 1},
  };
  for (int k = 0; k < 3; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(15 + k);
    expectHydrocarbonIdentity(m, r.uid, std::string("CC(C9H20)CC (") + r.name + ")", r.cas, r.ec, r.other, 9, 20);
    EXPECT_NE(std::string::npos, composition.find(", MW = 128.257 g/mol"));
    // The record's molecular weight is 128.257, while the caloric sets are converted with 128.26.
    // The two are not interchangeable at the tolerances used further down.
    EXPECT_DOUBLE_EQ(128.257, m.getMolecularWeight());
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
  const Material& m = run().record(15);
  // Curves per property, adding up to the 48 of the first row: 1 + 4 x 4 + 14 + 2 + 2 + 1 + 1 + 1
  // + 3 + 7. A curve added to the record needs both numbers changed.
  const std::map<int, int> perProperty = {{P::THERMAL_CONDUCTIVITY, 1}, {P::DENSITY, 4}, {P::DL_L, 4}, {P::MTE, 4},
                                          {P::CTE, 4}, {P::VISCOSITY, 14}, {P::SPECIFIC_HEAT, 2},
                                          {P::HEAT_CAPACITY, 2}, {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::SURFACE_TENSION, 1}, {P::VAPOR_PRESSURE, 1},
                                          {P::REFRACTIVE_INDEX_VS_WL, 3}, {P::REFRACTIVE_INDEX_VS_T, 7}};
  // Goes through all property numbers and not just the map's keys, so a curve filed under an
  // unlisted property fails too.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// The density and expansion isobars of 0.1 MPa to 60 MPa and the viscosity
// isobars of 0.1 MPa to 65 MPa: label, the extrapolation note (with the
// derivation for the expansion, the method for the viscosity), the 1991
// article, code 982, 293 K to 323.16 K; denser and thicker with pressure.
TEST(OrganicsHydrocarbonsP016_Nonanes, IsobarsLabelsNotesAndCompression) {
  // Each tail starts with a comma because a set's note is its pressure label followed directly by
  // the tail. The expansion sets carry two tails, the density's and then the derivation's.
  const std::string density = ", " + str(IJTP::IJTP_1991_VISCOSITY_HEPTANE_NONANE_UNDECANE_DENSITY_BASE_NOTE);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string viscosity = ", " + str(IJTP::IJTP_1991_VISCOSITY_HEPTANE_NONANE_UNDECANE_VISCO_BASE_NOTE);
  // Checks one isobar's labelling and range. The caller supplies the pressure text and the tail,
  // because the same index means different pressures for density and viscosity.
  auto expectIsobar = [&](int p, int o, const std::string& pressure, const std::string& tail) {
    SCOPED_TRACE(testing::Message() << p << " at " << pressure);
    const BlockOfData& d = isobar(p, o);
    const std::string label = Liquids::isobarLabel(pressure);
    EXPECT_EQ(label, run().orientationLabel(NONANE, p, LIQUID_PHASE, o));
    EXPECT_EQ(label + tail, str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_1991_VISCOSITY_HEPTANE_NONANE_UNDECANE), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    // DL_L and MTE are relative to a starting temperature, here 293 K, the low end of the range.
    // The other properties need none and hold 0.
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
    expectBreakpoints(d, {293, 323.16});
  };
  for (int o = 0; o < 4; ++o) {
    const std::string pressure = mpa(DENSITY_PRESSURES[o]);
    expectIsobar(P::DENSITY, o, pressure, density);
    for (int p : {P::DL_L, P::MTE, P::CTE}) expectIsobar(p, o, pressure, density + derived);
    // Ties the three expansion curves to the density of the same pressure, so a density changed
    // without its derived curves fails here. The temperatures all lie above the 293 K reference.
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                             {298, 310, 323.16}, 1e-3);
    // The first isobar has no lower pressure to compare with.
    if (o > 0) {
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 310), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 310));
    }
  }
  // One index past the last must find nothing, which proves there is no fifth density isobar.
  // find() is used because it reports a missing set as null.
  EXPECT_EQ(nullptr, run().find(NONANE, P::DENSITY, LIQUID_PHASE, 4));
  for (int o = 0; o < 14; ++o) {
    expectIsobar(P::VISCOSITY, o, mpa(viscosityPressure(o)), viscosity);
    if (o > 0) {
      // Compared at both ends of the range, so neighbouring isobars that swap order towards one
      // end are noticed.
      for (double T : {293.0, 323.16})
        EXPECT_GT(valueAt(isobar(P::VISCOSITY, o), P::VISCOSITY, T), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, T));
    }
  }
  EXPECT_EQ(nullptr, run().find(NONANE, P::VISCOSITY, LIQUID_PHASE, 14));
  // 20 MPa is index 1 among the densities and index 4 among the viscosities (5 x 4), and both must
  // print the same label.
  EXPECT_EQ(run().orientationLabel(NONANE, P::DENSITY, LIQUID_PHASE, 1),
            run().orientationLabel(NONANE, P::VISCOSITY, LIQUID_PHASE, 4));
  EXPECT_NEAR(0.718080, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  // Compression from 0.1 to 60 MPa raises the density by about 5.4 percent, 0.756692 against
  // 0.718080.
  EXPECT_NEAR(0.756692, valueAt(isobar(P::DENSITY, 3), P::DENSITY, 293), 2e-4);
  // The mean expansion from 293 K and the expansion at a temperature coincide at 293 K itself,
  // hence the same number for MTE and CTE.
  EXPECT_NEAR(3.5925e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(3.5925e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(7.049e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(1.306e-3, valueAt(isobar(P::VISCOSITY, 13), P::VISCOSITY, 293), 2e-6);
}

// The liquid's and the ideal gas's specific heat are the heat capacity per
// gram of 128.26 g/mol; the gas is continuous at 430 K; the diffusivity is
// k / (rho cp); the conductivity, surface tension and vapour pressure sets.
TEST(OrganicsHydrocarbonsP016_Nonanes, CaloricTransportAndVapourPressure) {
  const BlockOfData& hc = run().at(NONANE, P::HEAT_CAPACITY, LIQUID_PHASE);
  const BlockOfData& sh = run().at(NONANE, P::SPECIFIC_HEAT, LIQUID_PHASE);
  const BlockOfData& k = run().at(NONANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  const BlockOfData& dif = run().at(NONANE, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  for (const BlockOfData* d : {&hc, &sh, &dif}) expectBreakpoints(*d, {278, 318.16});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_TC_LIQUIDS), str(k.getReference()));
  EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
  for (double T : {278.0, 298.15, 318.16}) {
    const double cp = valueAt(sh, P::SPECIFIC_HEAT, T);
    // The tolerance tells the two molecular weights apart: dividing by 128.257 instead of 128.26
    // would shift a value near 0.53 by about 1.2e-5.
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 128.26, cp, 1e-8) << T;
    // cp is in cal/(g-K), so 4.184 turns it into joules; with k in W/(cm-K) and density in g/cm^3
    // the result is in cm^2/s. For example 1.30e-3 / (0.718 x 0.530 x 4.184) is about 8.2e-4. At
    // 278 K the density is read 15 K below its first breakpoint, so the check depends on that
    // curve being extrapolated.
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (valueAt(isobar(P::DENSITY, 0), P::DENSITY, T) * cp * 4.184);
    EXPECT_NEAR(expected, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 1e-3 * expected) << T;
  }
  const BlockOfData& gasHc = run().at(NONANE, P::HEAT_CAPACITY, SATURATED_VAPOR);
  const BlockOfData& gasSh = run().at(NONANE, P::SPECIFIC_HEAT, SATURATED_VAPOR);
  // The ideal gas sets are stored in the SATURATED_VAPOR slot, and the phase label has to say
  // ideal gas instead of the slot's name.
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(NONANE, P::HEAT_CAPACITY, SATURATED_VAPOR));
  for (const BlockOfData* d : {&gasHc, &gasSh}) {
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1994_VAPOR_PRESSURES_N_ALKANES), str(d->getReference()));
    // 430 K is where one equation hands over to the next, so each gas curve has two pieces.
    expectBreakpoints(*d, {200, 430, 1000});
  }
  // Reads 0.001 K either side of the join, so each piece answers once and both must give the same
  // value. The specific heat below matches it: 68.282 / 128.26 = 0.53237.
  EXPECT_NEAR(68.282, valueAt(gasHc, P::HEAT_CAPACITY, 429.999), 1e-3);
  EXPECT_NEAR(68.282, valueAt(gasHc, P::HEAT_CAPACITY, 430.001), 1e-3);
  EXPECT_NEAR(0.53237, valueAt(gasSh, P::SPECIFIC_HEAT, 429.999), 1e-5);
  EXPECT_NEAR(0.53237, valueAt(gasSh, P::SPECIFIC_HEAT, 430.001), 1e-5);
  // One temperature in the lower piece, one inside the upper and the upper end, so both equations
  // are checked against the molar curve.
  for (double T : {250.0, 600.0, 1000.0})
    EXPECT_NEAR(valueAt(gasHc, P::HEAT_CAPACITY, T) / 128.26, valueAt(gasSh, P::SPECIFIC_HEAT, T), 1e-8) << T;
  const BlockOfData& st = run().at(NONANE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_SURFACE_TENSION_PURE_LIQUIDS_CAP_RISE_METHOD) + " in CC(N2)CC",
            str(st.getNote()));
  expectBreakpoints(st, {283, 393.16});
  // n-Nonane has its vapour pressure under phase 1, the saturated liquid, unlike the octane
  // isomers, which have theirs under GAS. A lookup by the isomers' phase would not reach this set.
  const BlockOfData& vp = run().at(NONANE, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(NONANE, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V43_1949_VAPOR_PRESSURES_SIXTY_HYDROCARBONS), str(vp.getReference()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {343, 425});
  // In mm Hg: one atmosphere is 760, reached at the 423.95 K boiling point, just inside the 425 K
  // upper end.
  EXPECT_NEAR(760.04, valueAt(vp, P::VAPOR_PRESSURE, 423.95), 0.01);
  EXPECT_NEAR(46.99, valueAt(vp, P::VAPOR_PRESSURE, 343), 0.01);
}

// The index against wavelength tested at 20, 25 and 30 C (435.83 nm to
// 667.81 nm) and against temperature at the seven lines: the two agree at
// the sodium line and 20 C, the index falls with wavelength and warmth.
TEST(OrganicsHydrocarbonsP016_Nonanes, RefractiveIndex) {
  const char* TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(NONANE, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(TESTED[o], run().orientationLabel(NONANE, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    // For these curves the reference temperature field holds the test temperature: 293.15, 298.15
    // and 303.15 K for 20, 25 and 30 C.
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950_REFRACTIVE_INDEX_SIXTY_HYDROCARBONS), str(d.getReference()));
    expectBreakpoints(d, {435.83, 667.81});
    EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 667.81), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 435.83));
    // The same line at the next lower test temperature, 5 K cooler, must have the larger index.
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 589.26),
                valueAt(run().at(NONANE, P::REFRACTIVE_INDEX_VS_WL, 0, o - 1), P::REFRACTIVE_INDEX_VS_WL, 589.26));
    }
  }
  const BlockOfData& at20 = run().at(NONANE, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(WAVELENGTHS[o]);
    const BlockOfData& d = run().at(NONANE, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(WAVELENGTHS[o])),
              run().orientationLabel(NONANE, P::REFRACTIVE_INDEX_VS_T, 0, o));
    // This one field serves several quantities; for the refractive index against temperature it
    // holds the wavelength in nm.
    EXPECT_DOUBLE_EQ(WAVELENGTHS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Temperature is the variable here, so unlike the wavelength curves there is no test
    // temperature to store.
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {293.15, 303.15});
    // The two families cross at this wavelength and 293.15 K, the low end of this curve and the
    // test temperature of at20. An edit to either family alone shows up here.
    EXPECT_NEAR(valueAt(at20, P::REFRACTIVE_INDEX_VS_WL, WAVELENGTHS[o]), valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15),
                2e-5);
    EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 303.15), valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15));
  }
  // The label rounds to one decimal, 667.81 to 667.8, while the stored wavelength keeps both.
  EXPECT_EQ("measured at 667.8 nm", run().orientationLabel(NONANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_NEAR(1.40542, valueAt(at20, P::REFRACTIVE_INDEX_VS_WL, 589.26), 1e-5);
  // The isomers: the 1950 syntheses' density and index at the sodium line.
  for (long uid : {18496L, 18497L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950_SYNTHESES_OLEFINS_PARAFFINS), str(rho.getReference()));
    EXPECT_EQ("992", str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& ri = run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950_SYNTHESES_OLEFINS_PARAFFINS), str(ri.getReference()));
    EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectBreakpoints(ri, {293, 298.16});
  }
  // The stored values have three decimals and are matched exactly, apart from rounding error.
  // Closeness to the handbook, such as 0.726 against 0.7254, is tested separately with a wider
  // tolerance.
  EXPECT_NEAR(0.713, valueAt(run().at(18496, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-12);
  EXPECT_NEAR(0.726, valueAt(run().at(18497, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-12);
}

}  // namespace
