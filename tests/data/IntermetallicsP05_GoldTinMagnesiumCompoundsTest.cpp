// The gold, tin-rich, magnesium and nickel compounds
// (zDefineIntermetallicsAlloysP05): the twenty-three records and their data
// sets by number, the heat-capacity and resistivity loops, the axis expansion
// of the tin-rich compounds, Nb3Sn's quoted modulus, the Mg2Ge films and the
// single values.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

// Loaded at an index away from 0.
const Compounds& a() {
  // Built on the first call and shared by the tests after it; it is const, so no test can change
  // what another reads. The last argument, 23, matches the number of rows in ROWS.
  static const Compounds c(5, 5, 150, 23);
  return c;
}

// Elements are numbered from 0, one below the atomic number: magnesium, atomic number 12, is 11
// here and gold, 79, is 78. An atomic number used directly would select the next heavier element.
constexpr int Mg = 11, Ca = 19, Ni = 27, Zn = 29, Ge = 31, Nb = 40, Pd = 45, Cd = 47, Sn = 49, Sb = 50, W = 73,
              Pt = 77, Au = 78, Pb = 81;
// The IDs follow neither the order of the records nor a single range, so the tests look records up
// by ID and leave the order to ROWS.
constexpr long AUCD = 15711, AUPB2 = 15712, AUSB2 = 15713, AUSN = 15714, AUSN4 = 1591, AUZN = 15715, AUNI5 = 1592,
               AUNI25 = 1593, PDSN4 = 1594, PTSN = 15756, PTSN4 = 1595, MGAU = 15727, MG2AU = 15728, MG3AU = 15729,
               MG2CA = 17189, NB3SN = 1596, NI2MG = 15730, NI3SN = 15742, NI3SN4 = 1597, NI4W = 16011, MG2GE = 10241,
               MG2PB = 1599;

// Rows stand in record order. The number after the atoms, where given, is a temperature in kelvin,
// and the last two numbers of a row count its data sets. The row with ID -1 is a separator: it has
// no atoms and no data, yet it is one of the twenty-three records. The two Au-Ni-Sn alloys share
// one gold site between gold and nickel, so their fractions add up to 1 for every four tin atoms.
const std::vector<Row> ROWS = {
    {{AUCD, "AuCd", "gold-cadmium", "CdAu", "Au Cd", Compo::WITH_MW, {{Au, 1}, {Cd, 1}}}, 2, 0},
    {{AUPB2, "CC(AuPb2)CC", "gold-lead", "Pb2Au", "Au Pb", Compo::WITH_MW, {{Au, 1}, {Pb, 2}}, 527.15}, 2, 0},
    {{AUSB2, "CC(AuSb2)CC", "gold antimonide", "Sb2Au", "Au Sb", Compo::WITH_MW, {{Au, 1}, {Sb, 2}}}, 2, 0},
    {{AUSN, "AuSn", "gold stannide", "SnAu", "Au Sn", Compo::WITH_MW, {{Au, 1}, {Sn, 1}}, 692.15}, 4, 5},
    {{AUSN4, "CC(AuSn4)CC", "gold stannide", "Sn4Au", "Au Sn", Compo::WITH_MW, {{Au, 1}, {Sn, 4}}}, 14, 0},
    {{AUZN, "AuZn", "gold-zinc", "ZnAu", "Au Zn", Compo::WITH_MW, {{Au, 1}, {Zn, 1}}}, 2, 0},
    {{AUNI5, "CC(Au0.5Ni0.5Sn4)CC", "gold-nickel-tin alloy", "", "Au Ni Sn", Compo::AT, {{Au, 0.5}, {Ni, 0.5}, {Sn, 4}}},
     3, 4},
    {{AUNI25, "CC(Au0.75Ni0.25Sn4)CC", "gold-nickel-tin alloy", "", "Au Ni Sn", Compo::AT,
      {{Au, 0.75}, {Ni, 0.25}, {Sn, 4}}},
     3, 0},
    {{PDSN4, "CC(PdSn4)CC", "palladium stannide", "Sn4Pd", "Pd Sn", Compo::WITH_MW, {{Pd, 1}, {Sn, 4}}}, 15, 0},
    {{PTSN, "PtSn", "platinum stannide", "SnPt", "Pt Sn", Compo::WITH_MW, {{Pt, 1}, {Sn, 1}}}, 2, 0},
    {{PTSN4, "CC(PtSn4)CC", "platinum stannide", "Sn4Pt", "Pt Sn", Compo::WITH_MW, {{Pt, 1}, {Sn, 4}}}, 13, 0},
    {{MGAU, "MgAu", "magnesium-gold", "AuMg", "Mg Au", Compo::WITH_MW, {{Mg, 1}, {Au, 1}}}, 2, 0},
    {{MG2AU, "CC(Mg2Au)CC", "magnesium-gold", "AuMg2", "Mg Au", Compo::WITH_MW, {{Mg, 2}, {Au, 1}}}, 2, 0},
    {{MG3AU, "CC(Mg3Au)CC", "magnesium-gold", "AuMg3", "Mg Au", Compo::WITH_MW, {{Mg, 3}, {Au, 1}}}, 2, 0},
    {{MG2CA, "CC(Mg2Ca)CC", "magnesium-calcium", "CaMg2", "Mg Ca", Compo::WITH_MW, {{Mg, 2}, {Ca, 1}}, 993.0}, 12, 0},
    {{NB3SN, "CC(Nb3Sn)CC", "niobium stannide", "SnNb3", "Nb Sn", Compo::WITH_MW, {{Nb, 3}, {Sn, 1}}}, 4, 1},
    {{NI2MG, "CC(Ni2Mg)CC", "nickel-magnesium", "MgNi2", "Mg Ni", Compo::WITH_MW, {{Ni, 2}, {Mg, 1}}}, 2, 0},
    {{NI3SN, "CC(Ni3Sn)CC", "nickel stannide", "SnNi3", "Ni Sn", Compo::WITH_MW, {{Ni, 3}, {Sn, 1}}}, 2, 1},
    {{NI3SN4, "CC(Ni3Sn4)CC", "nickel stannide", "Sn4Ni3", "Ni Sn", Compo::WITH_MW, {{Ni, 3}, {Sn, 4}}}, 4, 4},
    {{NI4W, "CC(Ni4W)CC", "nickel-tungsten", "WNi4", "Ni W", Compo::WITH_MW, {{Ni, 4}, {W, 1}}}, 2, 1},
    {{-1, "-----", "", "", "", Compo::LITERAL, {}}, 0, 0},
    {{MG2GE, "CC(Mg2Ge)CC", "magnesium germanide", "GeMg2", "Mg Ge", Compo::WITH_MW, {{Mg, 2}, {Ge, 1}}, 1390.15}, 18, 0},
    {{MG2PB, "CC(Mg2Pb)CC", "magnesium plumbide", "PbMg2", "Mg Pb", Compo::WITH_MW, {{Mg, 2}, {Pb, 1}}}, 10, 0},
};

// Orientation -1 asks for the data set filed without an orientation, which is a different key from
// orientation 0. Evaluation goes through DataChecker and so covers the equation type and the
// choice of segment, unlike segment() below.
double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}
// Evaluates piece k as a plain polynomial whatever range x falls in, so both neighbours of a
// breakpoint can be compared at the same temperature. For a type-8 set the result is the logarithm
// of the property, not the property itself.
double segment(const BlockOfData& d, int k, double x) { return DataTest::polynomialValue(d.getEquation(k), x); }
std::string note(long uid, int p, int phase, int orientation = -1) { return str(a().at(uid, p, phase, orientation).getNote()); }
std::string ref(long uid, int p, int phase, int orientation = -1) {
  return str(a().at(uid, p, phase, orientation).getReference());
}

TEST(IntermetallicsP05_GoldTinMagnesiumCompounds, AppendsTwentyThreeRecords) {
  // The totals are the column sums of ROWS: the first counts add up to 122 and the second to 16 (5
  // + 4 + 1 + 1 + 4 + 1). A data set added to a record has to change both its row and the total.
  expectRecords(a(), ROWS, 122, 16);
  EXPECT_EQ(str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$628K$$", str(a().byId(AUSB2).getMaterialNote()));
  for (int i = 0; i < a().records(); ++i)
    if (a().record(i).getUniqueID() != AUSB2) {
      EXPECT_EQ("", str(a().record(i).getMaterialNote())) << i;
    }
}

// The twelve type-4 loops: the specific heat is the heat-capacity text with
// the record's molecular weight as its fifth number.
TEST(IntermetallicsP05_GoldTinMagnesiumCompounds, HeatCapacityLoopPairs) {
  for (long uid : {AUCD, AUPB2, AUSB2, AUSN, AUZN, PTSN, MGAU, MG2AU, MG3AU, NI2MG, NI3SN, NI4W}) {
    const Material& m = a().byId(uid);
    // The last argument is the text by which the second set differs from the first. Here that is
    // the molecular weight; the resistivity pairs pass an empty string because both of their texts
    // are identical.
    expectPair(m, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, 0, -1, str(m.getMolecularWeightStr()));
    EXPECT_EQ(4, a().at(uid, P::HEAT_CAPACITY, 0).getEquationType()) << uid;
    EXPECT_EQ("970", str(a().at(uid, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(str(a().at(uid, P::HEAT_CAPACITY, 0).getNote()), str(a().at(uid, P::SPECIFIC_HEAT, 0).getNote()));
  }
  EXPECT_NEAR(12.84, at(AUCD, P::HEAT_CAPACITY, 0, 500), 1e-9);
  // The first segment ends at the 628 K phase change that the material note names, so the data
  // set's own note can stay empty.
  EXPECT_EQ(628.0, a().at(AUSB2, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ("", note(AUSB2, P::HEAT_CAPACITY, 0));
  EXPECT_EQ(str(ConstantsForDiscontinuities::TRANSITION) + " at $$467K$$", note(NI2MG, P::HEAT_CAPACITY, 0));
  for (long uid : {MGAU, MG2AU, MG3AU, NI4W}) EXPECT_EQ("estimated", note(uid, P::HEAT_CAPACITY, 0));
}

// The resistivity loops: the same text twice, the conductivity its
// reciprocal; the notes of the pass.
TEST(IntermetallicsP05_GoldTinMagnesiumCompounds, ResistivityLoopPairs) {
  // Phase 1 is the melt; the 800 K used below lies above the 692.15 K of AuSn's row.
  expectPair(a().byId(AUSN), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "");
  EXPECT_NEAR(6.9275916e-07, at(AUSN, P::ELECTRICAL_RESISTIVITY, 1, 800), 1e-14);
  // 1 / 6.9275916e-07 = 1.4435031e+06, so the same text is read once directly and once inverted. A
  // tolerance of 1 is less than one part in a million here.
  EXPECT_NEAR(1.4435031e+06, at(AUSN, P::ELECTRICAL_CONDUCTIVITY, 1, 800), 1);
  EXPECT_EQ("", note(AUSN, P::ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), note(AUSN, P::ELECTRICAL_CONDUCTIVITY, 1));
  expectPair(a().byId(PDSN4), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  expectPair(a().byId(MG2PB), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
  EXPECT_EQ("annealed", a().orientationLabel(MG2PB, P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (int o = 0; o < 3; ++o) expectPair(a().byId(MG2GE), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, o, "");
  // The film resistivity, type 8, and its reciprocal.
  EXPECT_NEAR(0.013669461, at(MG2GE, P::ELECTRICAL_RESISTIVITY, 0, 300, 0), 1e-9);
  EXPECT_NEAR(73.155773, at(MG2GE, P::ELECTRICAL_CONDUCTIVITY, 0, 300, 0), 1e-5);
  const BlockOfData& film = a().at(MG2GE, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_EQ(8, film.getEquationType());
  // The polynomial gives the natural logarithm of the resistivity, hence std::log of the expected
  // value. Segments 0 and 1 must agree at their 203 K break; 1e-4 in the logarithm allows about
  // 0.01 % in the resistivity.
  EXPECT_NEAR(std::log(0.041907), segment(film, 0, 203), 1e-4);
  EXPECT_NEAR(std::log(0.041907), segment(film, 1, 203), 1e-4);
  const std::string mixed = str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (int o : {0, 1}) {
    const std::string r = note(MG2GE, P::ELECTRICAL_RESISTIVITY, 0, o), c = note(MG2GE, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    // The reverse of AuSn: for these films the conductivity is the source quantity, so the remark
    // about the reciprocal belongs to the resistivity note.
    EXPECT_EQ(c + reciprocal, r);
    // Finding the text at this position means that the conductivity note ends with the
    // mixed-carrier remark, which therefore comes just before the reciprocal remark in the
    // resistivity note.
    EXPECT_EQ(c.size() - mixed.size(), c.rfind(mixed));
  }
  EXPECT_EQ("magnetron sputtered film", a().phaseLabel(MG2GE, P::SEEBECK_COEFF, 0));
}

// The tin-rich compounds: per axis CTE = d(dL/L)/dT and the mean coefficient
// dL/L over (T - 293); the polycrystal is the mean of the axes and carries
// the estimate note, the axes none.
TEST(IntermetallicsP05_GoldTinMagnesiumCompounds, TinRichCompoundsByAxis) {
  const char* labels[] = {"polycrystal", "a-axis", "b-axis", "c-axis"};
  for (long uid : {AUSN4, PDSN4, PTSN4}) {
    // Three properties at four orientations make twelve data sets for each compound; with its
    // density PtSn4 reaches the 13 of its row.
    for (int p : {P::DL_L, P::CTE, P::MTE})
      for (int o = 0; o < 4; ++o) {
        EXPECT_EQ(labels[o], a().orientationLabel(uid, p, 0, o)) << uid;
        EXPECT_EQ(o == 0 ? str(ConstantsForEstimatedFrom::ESTIMATED_FROM_SINGLE_CRYSTAL_PARAMETERS) : "", note(uid, p, 0, o));
      }
    const BlockOfData& d = a().at(uid, P::DL_L, 0, 0);
    for (double T : {d.getTemperature(0), 400.0, d.getTemperature(1)}) {
      EXPECT_NEAR(at(uid, P::DL_L, 0, T, 0),
                  (at(uid, P::DL_L, 0, T, 1) + at(uid, P::DL_L, 0, T, 2) + at(uid, P::DL_L, 0, T, 3)) / 3, 1e-9);
      for (int o = 0; o < 4; ++o) {
        // A central difference over 0.02 K. At either end of the range one of the two points lies
        // 0.01 K outside it. The tolerance is a fraction of the slope, so the check can pass only
        // where the axis expands on heating.
        const double h = 0.01, slope = (at(uid, P::DL_L, 0, T + h, o) - at(uid, P::DL_L, 0, T - h, o)) / (2 * h);
        EXPECT_NEAR(slope, at(uid, P::CTE, 0, T, o), 1e-4 * slope);
      }
    }
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 293, 0), 1e-10);
  }
  EXPECT_EQ("orthorhombic", a().orientationLabel(PTSN4, P::DENSITY, 0, 0));
  // A find result of 0 means "starts with": the density may cite further sources, but the
  // expansion's reference has to come first.
  EXPECT_EQ(0u, ref(PTSN4, P::DENSITY, 0, 0).find(ref(PTSN4, P::DL_L, 0, 0)));
  EXPECT_EQ(0u, ref(AUSN4, P::MTE, 0, 0).find(ref(AUSN4, P::DL_L, 0, 0)));
  EXPECT_NE(ref(AUSN4, P::MTE, 0, 0), ref(AUSN4, P::MTE, 0, 1));
  EXPECT_NEAR(0.0086496, at(AUSN4, P::VISCOSITY, 1, 773.15), 1e-7);
}

// Nb3Sn's quoted modulus: the first two segments meet at 35 K, and the value
// of 300 K holds to 1673.16 K; its moduli hang together as E = 2G(1 + v);
// its density is a bare single value.
TEST(IntermetallicsP05_GoldTinMagnesiumCompounds, Nb3SnElasticConstants) {
  const BlockOfData& e = a().at(NB3SN, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(51.015, segment(e, 0, 35), 1e-3);
  EXPECT_NEAR(51.015, segment(e, 1, 35), 1e-3);
  for (double T : {300.0, 900.0, 1673.16}) EXPECT_NEAR(143.168095, at(NB3SN, P::ELASTIC_MODULUS, 0, T), 1e-6);
  // 4 K lies below the 35 K break and the other temperatures above it, so the relation is tested
  // on both sides.
  for (double T : {4.0, 40.0, 100.0, 200.0, 300.0}) {
    const double E = at(NB3SN, P::ELASTIC_MODULUS, 0, T), G = at(NB3SN, P::SHEAR_MODULUS, 0, T);
    EXPECT_NEAR(E, 2 * G * (1 + at(NB3SN, P::POISSONS_RATIO, 0, T)), 0.002 * E) << T;
  }
  const BlockOfData& rho = a().at(NB3SN, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(8.81, DataTest::curveValue(rho, 293));
  EXPECT_EQ("", str(rho.getReference()));
  // Ni3Sn4's calculated constants sit at orientation 0 of the solid phase.
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    // A lookup without an orientation must find nothing, which proves that the constants are filed
    // under orientation 0 alone.
    EXPECT_EQ(nullptr, a().find(NI3SN4, p, 0));
    EXPECT_EQ("calculated value", a().orientationLabel(NI3SN4, p, 0, 0));
    // The elastic modulus is left out because it cites a different source from the other three, as
    // checked after the loop.
    if (p != P::ELASTIC_MODULUS) {
      EXPECT_EQ(ref(NI3SN4, P::POISSONS_RATIO, 0, 0), ref(NI3SN4, p, 0, 0));
    }
  }
  EXPECT_NE(ref(NI3SN4, P::ELASTIC_MODULUS, 0, 0), ref(NI3SN4, P::POISSONS_RATIO, 0, 0));
  EXPECT_DOUBLE_EQ(128.48, DataTest::curveValue(a().at(NI3SN4, P::ELASTIC_MODULUS, 0, 0), 293));
}

// Mg2Ge's Seebeck coefficient of the 500 C film, the films' labels and
// version, and the diffusivity from conduction, specific heat and density.
TEST(IntermetallicsP05_GoldTinMagnesiumCompounds, Mg2GeFilmsAndLattice) {
  const BlockOfData& s = a().at(MG2GE, P::SEEBECK_COEFF, 0, 0);
  EXPECT_NEAR(357.73047, at(MG2GE, P::SEEBECK_COEFF, 0, 300, 0), 1e-4);
  EXPECT_NEAR(616.3112, segment(s, 0, 157), 1e-3);
  EXPECT_NEAR(616.3112, segment(s, 1, 157), 1e-3);
  const char* deposited[] = {"deposited at $$500C$$", "deposited at $$550C$$", "deposited at $$600C$$", "deposited at $$650C$$"};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(deposited[o], a().orientationLabel(MG2GE, P::SEEBECK_COEFF, 0, o));
    EXPECT_EQ("968", str(a().at(MG2GE, P::SEEBECK_COEFF, 0, o).getAddEditHistoryVersionStr()));
    // Dropping the ten characters of "deposited " leaves, for example, "at $$500C$$". Each note
    // must name its own film's temperature, so notes swapped between orientations would fail.
    EXPECT_NE(std::string::npos, note(MG2GE, P::SEEBECK_COEFF, 0, o).find(std::string(deposited[o]).substr(10)));
  }
  for (double T : {100.0, 300.0, 700.0}) {
    // The conductivity is stored under orientation 0, while the specific heat, density and
    // diffusivity have none.
    const double k = at(MG2GE, P::THERMAL_CONDUCTIVITY, 0, T, 0), cp = at(MG2GE, P::SPECIFIC_HEAT, 0, T);
    // Diffusivity is conductivity over volumetric heat capacity; 4.184 converts the specific heat
    // from calories to joules. The curves are separate fits, so they are held to 1 % and not to
    // equality.
    EXPECT_NEAR(k / (4.184 * cp * at(MG2GE, P::DENSITY, 0, T)), at(MG2GE, P::THERMAL_DIFFUSIVITY, 0, T),
                0.01 * at(MG2GE, P::THERMAL_DIFFUSIVITY, 0, T))
        << T;
  }
  EXPECT_NEAR(0.0, at(MG2GE, P::DL_L, 0, 293), 1e-6);
  EXPECT_EQ(251.0, a().at(MG2GE, P::MTE, 0).getTemperature(0));
  // The diffusivity is derived, so its reference points to those of its three inputs and names no
  // source of its own.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), ref(MG2GE, P::THERMAL_DIFFUSIVITY, 0));
}

}  // namespace
