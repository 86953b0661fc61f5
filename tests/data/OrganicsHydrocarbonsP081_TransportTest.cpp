// HFC-134a's thermal diffusivity, viscosity, vapour pressure and surface
// tension (zDefineOrganicsHydrocarbonsP081), the sets that end the class.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesChemours.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int VIS = P::VISCOSITY, DIF = P::THERMAL_DIFFUSIVITY;
constexpr int SATURATED = 2, DILUTE = 3, VAPOUR = 4;

std::string sep() { return str(NoteAndReference::getReferenceSeparator()); }
const BlockOfData& vis(int phase, int o = -1) { return o < 0 ? run().at(UID, VIS, phase) : run().at(UID, VIS, phase, o); }

// The liquid viscosity isobars: pressure text, upper end, degree in 1/T.
struct ViscosityIsobar {
  const char* pressure;
  double hi;
  int degree;
};
const ViscosityIsobar LIQUID_VIS[] = {{"", 355.23, 4},         {"2 MPa", 298.16, 2},  {"5 MPa", 323.16, 1},
                                      {"10 MPa", 423.16, 4},   {"15 MPa", 423.16, 4}, {"20 MPa", 423.16, 4},
                                      {"25 MPa", 423.16, 4},   {"30 MPa", 423.16, 4}};

// The eight liquid isobars (the 1 atm one of the datasheet, the rest of
// the 1992 viscometry, which the liquid density isobars cite too) and the
// three other sets: the dilute gas at phase 3 (none at 5), the vapour's one
// isobar; labels, notes, citations, versions, ranges and degrees.
TEST(OrganicsHydrocarbonsP081_Transport, TheViscositySets) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string sheet = str(ReferencesChemours::FREON_123_134a_C_11317_PDF);
  const std::string viscometry = str(liquid(P::DENSITY, 0).getReference());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, VIS, LIQUID_PHASE));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const ViscosityIsobar& i = LIQUID_VIS[o];
    const BlockOfData& d = vis(LIQUID_PHASE, o);
    const std::string l = o == 0 ? atm : str(UserLabels::getPressureMeasuredAtLabel(i.pressure));
    EXPECT_EQ(l, run().orientationLabel(UID, VIS, LIQUID_PHASE, o));
    EXPECT_EQ(l, str(d.getNote()));
    EXPECT_EQ(o == 0 ? sheet : viscometry, str(d.getReference()));
    EXPECT_EQ(o == 0 ? "974" : "982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    expectBreakpoints(d, {o == 0 ? 210 : 213.0, i.hi});
    EXPECT_EQ(i.degree, degreeOf(d));
  }
  EXPECT_EQ(nullptr, run().find(UID, VIS, LIQUID_PHASE, 8));

  const BlockOfData& sat = vis(SATURATED);
  EXPECT_EQ("saturated liquid, pressure ranged from SS(0.92 MPa)SS to SS(2.3 MPa)SS, vibrating wire method", str(sat.getNote()));
  EXPECT_NE(std::string::npos, str(sat.getReference()).find("v14, No. 1, p33 (1993)"));
  EXPECT_EQ("982", str(sat.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {238, 343.16});
  const BlockOfData& dilute = vis(DILUTE);
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(UID, VIS, DILUTE));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), str(dilute.getNote()));
  EXPECT_EQ(str(run().at(UID, P::THERMAL_CONDUCTIVITY, 5).getReference()), str(dilute.getReference()));
  EXPECT_EQ("982", str(dilute.getAddEditHistoryVersionStr()));
  expectBreakpoints(dilute, {300, 423.16});
  EXPECT_EQ(nullptr, run().find(UID, VIS, 5));
  const BlockOfData& vapour = vis(VAPOUR, 0);
  EXPECT_EQ("3008|26|4|0", str(vapour.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(atm, run().orientationLabel(UID, VIS, VAPOUR, 0));
  EXPECT_EQ(atm, str(vapour.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P1225_2004) + sep() + sheet, str(vapour.getReference()));
  EXPECT_EQ("948 974", str(vapour.getAddEditHistoryVersionStr()));
  expectBreakpoints(vapour, {243, 363.16});
  EXPECT_EQ(nullptr, run().find(UID, VIS, VAPOUR, 1));
}

// The stated values: the saturated liquid about 2.12e-4 Pa-s and the 1 atm
// liquid 1.94e-4 at 293.15 K; every liquid isobar falls with temperature
// and, at the temperatures the isobars share, rises with pressure from
// 2 MPa; the gases rise with temperature, and the vapour at 1 atm lies
// near the dilute gas.
TEST(OrganicsHydrocarbonsP081_Transport, TheViscosities) {
  EXPECT_NEAR(2.12e-4, valueAt(vis(SATURATED), VIS, 293.15), 0.005e-4);
  EXPECT_NEAR(1.94e-4, valueAt(vis(LIQUID_PHASE, 0), VIS, 293.15), 0.005e-4);
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = vis(LIQUID_PHASE, o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    double before = 1;
    for (int j = 0; j <= 40; ++j) {
      const double T = lo + (hi - lo) * j / 40, v = valueAt(d, VIS, T);
      EXPECT_GT(v, 0) << T;
      EXPECT_LT(v, before) << T;
      before = v;
    }
    if (o >= 2) {
      for (double T : {213.0, 250.0, 298.16}) EXPECT_GT(valueAt(d, VIS, T), valueAt(vis(LIQUID_PHASE, o - 1), VIS, T)) << T;
    }
    if (o >= 4) {
      EXPECT_GT(valueAt(d, VIS, 423.16), valueAt(vis(LIQUID_PHASE, o - 1), VIS, 423.16));
    }
  }
  for (const BlockOfData* d : {&vis(DILUTE), &vis(VAPOUR, 0)})
    EXPECT_GT(valueAt(*d, VIS, 360), valueAt(*d, VIS, 300));
  EXPECT_NEAR(valueAt(vis(DILUTE), VIS, 330), valueAt(vis(VAPOUR, 0), VIS, 330), 0.1 * valueAt(vis(DILUTE), VIS, 330));
}

// The diffusivity: note, the reference field holding the note text,
// version, the two quartics meeting at 333 K (3.734e-4 cm^2/s), and its
// values near the quotient of the saturated liquid's conductivity by its
// density and specific heat (4.184 J/cal): within 1 % to 333 K (1.005 %
// at 275 K), 4 % at
// 363.16 K (4.994e-4 stored at 293 K against 4.951e-4).
TEST(OrganicsHydrocarbonsP081_Transport, TheDiffusivity) {
  const BlockOfData& d = run().at(UID, DIF, SATURATED);
  EXPECT_EQ("3008|25|2|-1", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("saturated liquid, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(d.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(d.getReference()));
  EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {243, 333, 363.16});
  EXPECT_NEAR(3.734e-4, valueAt(d, DIF, 333 - 1e-9), 5e-8);
  EXPECT_NEAR(3.734e-4, valueAt(d, DIF, 333 + 1e-9), 5e-8);
  const BlockOfData &k = run().at(UID, P::THERMAL_CONDUCTIVITY, SATURATED), &rho = run().at(UID, P::DENSITY, SATURATED),
                    &cp = run().at(UID, P::SPECIFIC_HEAT, SATURATED);
  auto quotient = [&](double T) {
    return valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
           (valueAt(rho, P::DENSITY, T) * 4.184 * valueAt(cp, P::SPECIFIC_HEAT, T));
  };
  EXPECT_NEAR(4.994e-4, valueAt(d, DIF, 293), 5e-8);
  EXPECT_NEAR(4.951e-4, quotient(293), 5e-7);
  for (double T = 243; T <= 333; T += 5) EXPECT_NEAR(1, valueAt(d, DIF, T) / quotient(T), 0.0101) << T;
  EXPECT_NEAR(1, valueAt(d, DIF, 363.16) / quotient(363.16), 0.04);
}

// The vapour pressure (empty note, three citations, about 759 mm Hg at
// 247.08 K, 106 at 211 K and 29,100 at 373.16 K) and the surface tension
// in the vapour (8.69e-3 N/m at 293.15 K, 5.8e-4 at 363.16 K).
TEST(OrganicsHydrocarbonsP081_Transport, TheVapourPressureAndSurfaceTension) {
  const BlockOfData& vp = run().at(UID, P::VAPOR_PRESSURE, SATURATED);
  EXPECT_EQ("", str(vp.getNote()));
  const std::string ref = str(vp.getReference());
  EXPECT_NE(std::string::npos, ref.find("v10, No. 3, p591 (1989)"));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P629_1989) + sep() +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_P837_1992),
            ref.substr(ref.find(sep()) + sep().size()));
  EXPECT_EQ(ref.substr(0, ref.find(sep())), str(run().at(UID, P::SPECIFIC_HEAT, VAPOUR, 0).getReference()).substr(0, ref.find(sep())));
  EXPECT_EQ("980 982", str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  expectBreakpoints(vp, {211, 373.16});
  EXPECT_NEAR(759, valueAt(vp, P::VAPOR_PRESSURE, 247.08), 1);
  EXPECT_NEAR(106, valueAt(vp, P::VAPOR_PRESSURE, 211), 1);
  EXPECT_NEAR(29100, valueAt(vp, P::VAPOR_PRESSURE, 373.16), 100);

  const BlockOfData& st = run().at(UID, P::SURFACE_TENSION, SATURATED);
  EXPECT_EQ("in HFC-134a vapor", str(st.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P1225_2004), str(st.getReference()));
  EXPECT_EQ("948", str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {243, 363.16});
  EXPECT_NEAR(8.69e-3, valueAt(st, P::SURFACE_TENSION, 293.15), 0.005e-3);
  EXPECT_NEAR(5.8e-4, valueAt(st, P::SURFACE_TENSION, 363.16), 0.05e-4);
  for (const char* name : {"saturated liquid"}) {
    EXPECT_EQ(name, run().phaseLabel(UID, P::VAPOR_PRESSURE, SATURATED));
    EXPECT_EQ(name, run().phaseLabel(UID, P::SURFACE_TENSION, SATURATED));
    EXPECT_EQ(name, run().phaseLabel(UID, DIF, SATURATED));
  }
}

}  // namespace
