// zDefineFeAlloysP144: UNS S31050, S31254, S31266, S31500, S31725 and S31726.
// The records and their sets, the resistivity and conductivity pairs, the
// expansion, diffusivity and elastic relations, the labels that differ by
// property, the specific heats converted at load, and UR 66's compression
// curves over rate and temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return molybdenumStainlessSteels(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int S31266_ANNEALED = 0;  // the orientation of UR 66's physical and tensile sets

}  // namespace

TEST(FeAlloysP144, AppendsItsRecords) {
  expectRows(s(), 144,
             {{S31050,
               "UNS S31050",
               {{0, "S31050"}, {1, "1.4466"}, {2, "X1CrNiMoN25-22-2"}},
               "2RE69 Ultra 725LN 310MoLN2",
               "bal. Fe, 25 Cr, 22 Ni, 2.1 Mo, 1.7 Mn, 0.12 N, 0.01 C (wt %)",
               8,
               2,
               0,
               0},
              {S31254,
               "UNS S31254",
               {{0, "S31254"}, {1, "1.4547"}, {2, "X1CrNiMoCuN20-18-7"}, {3, "SUS 312L"}},
               "254 SMO SS 2378",
               "bal. Fe, 20 Cr, 18 Ni, 6.1 Mo (wt %)",
               13,
               0,
               0,
               0},
              {S31266,
               "UNS S31266",
               {{0, "S31266"}, {1, "1.4549 / 1.4659"}, {2, "X1CrNiMoCuNW24-22-6"}},
               "UR66 Uranus B66 super austenitic",
               "bal. Fe, 24 Cr, 22 Ni, 6 Mo, 3 Mn, 2 W, 1.5 Cu, 0.4 N max (wt %)",
               27,
               0,
               0,
               0},
              {S31500,
               "UNS S31500",
               {{0, "S31500"}, {1, "1.4417"}},
               "",
               "bal. Fe, 18.5 Cr, 4.9 Ni, 2.7 Mo, 1.5 Mn, 1.7 Si (wt %)",
               8,
               0,
               0,
               0},
              {S31725,
               "UNS S31725",
               {{0, "S31725"}},
               "austenitic ATI 317LM",
               "bal. Fe, (18-20) Cr, (13.5-17.5) Ni, (4-5) Mo, 2 Mn max, 0.75 Si max, 0.03 C max, 0.2 N max, 0.045 P "
               "max, 0.03 S max (wt %)",
               5,
               5,
               0,
               0},
              {S31726,
               "UNS S31726",
               {{0, "S31726"}, {1, "1.4439"}, {8, "Z2CND19-15 / Z3CND 18-14-05 Az"}},
               "austenitic ATI 317LMN 4439 17-14-4LN 772",
               "bal. Fe, (16.5-18.5) Cr, (12.5-14.5) Ni, (4-5) Mo, 0.03 C max, (0.12-0.22) N (wt %)",
               5,
               5,
               0,
               0}});
  s().expectVersionCounts(78, {{"956", 3}});
  EXPECT_EQ("956", str(set(S31050, 2, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("956", str(set(S31254, 4, 0, 0).getAddEditHistoryVersionStr()));
  for (int i = 0; i < s().records(); ++i) {
    EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
    EXPECT_EQ(0.0, s().record(i).getTmp()) << i;
  }
}

// One resistivity value or curve under both properties, read back as its
// reciprocal for the conductivity; the composite and note-like references.
TEST(FeAlloysP144, ResistivityAndConductivity) {
  const struct {
    long uid;
    int orientation;
    const char* note;
  } pairs[] = {{S31050, -1, ""},
               {S31254, -1, "Avesta Sheffield 254 SMO"},
               {S31266, S31266_ANNEALED, "PRENW = 55, annealed and water quenched from $$1150C$$"},
               {S31725, -1, ""},
               {S31726, -1, ""}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    expectTwin(set(p.uid, 2, 0, p.orientation), set(p.uid, 10, 0, p.orientation), p.note);
    for (double t : {293.0, 473.0, 673.16}) {
      EXPECT_NEAR(1.0, at(p.uid, 2, 0, p.orientation, t) * at(p.uid, 10, 0, p.orientation, t), 1e-9) << t;
    }
  }
  EXPECT_NEAR(1.0 / 8e-7, at(S31050, 10, 0, -1, 293.15), 1e-3);
  EXPECT_NEAR(8.513775e-7, at(S31254, 2, 0, -1, 293), 1e-12);
  const std::string both = str(set(S31725, 2, 0).getReference());
  EXPECT_NE(std::string::npos, both.find("|||"));
  EXPECT_EQ(both, str(set(S31725, 1, 0).getReference()));
  EXPECT_EQ(both, str(set(S31725, 9, 0).getReference()));
  EXPECT_EQ(std::string::npos, str(set(S31726, 2, 0).getReference()).find("|||"));
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(set(S31725, 25, 0).getReference()));
}

// The expansion of every record is zero at 293 K and gives its slope and
// density; the supplied mean coefficients are the expansion over (T - 293 K)
// and 254 SMO's one cubic follows its quoted two-piece mean coefficient; the
// diffusivity curves follow from conductivity, specific heat and density.
TEST(FeAlloysP144, ExpansionAndDiffusivity) {
  expectExpansionRelations(s(), S31050, 7.9, {400, 700, 950}, 0.001);
  expectExpansionRelations(s(), S31500, 7.75, {350, 500, 650}, 0.001);
  expectExpansionRelations(s(), S31725, 8.0, {400, 800, 1250}, 0.001);
  expectExpansionRelations(s(), S31726, 8.02, {400, 600, 770}, 0.001);
  for (double t : {373.0, 473.0, 573.0, 673.16}) {
    const double e = at(S31254, 0, 0, -1, t);
    EXPECT_NEAR(e / (t - 293), at(S31254, 8, 0, -1, t), 0.01 * at(S31254, 8, 0, -1, t)) << t;
    EXPECT_NEAR(8.0 / std::pow(1 + e, 3), at(S31254, 24, 0, -1, t), 0.001 * 8.0) << t;
    EXPECT_NEAR(at(S31254, 0, 0, -1, t + 0.5) - at(S31254, 0, 0, -1, t - 0.5), at(S31254, 16, 0, -1, t), 1e-10);
  }
  const int o = S31266_ANNEALED;
  for (double t : {400.0, 600.0, 770.0}) {
    const double e = at(S31266, 0, 0, o, t);
    EXPECT_NEAR(e / (t - 293), at(S31266, 8, 0, o, t), 1e-9) << t;
    EXPECT_NEAR(8.1 / std::pow(1 + e, 3), at(S31266, 24, 0, o, t), 0.001 * 8.1) << t;
    EXPECT_NEAR(at(S31266, 0, 0, o, t + 0.5) - at(S31266, 0, 0, o, t - 0.5), at(S31266, 16, 0, o, t), 1e-10);
  }
  EXPECT_NEAR(0, at(S31254, 0, 0, -1, 293), 1e-10);
  EXPECT_NEAR(0, at(S31266, 0, 0, o, 293), 1e-10);
  expectDiffusivityRelation(s(), S31050, {293, 600, 973.16}, 0.005);
  expectDiffusivityRelation(s(), S31254, {293, 500, 673.16}, 0.005);
  expectDiffusivityRelation(s(), S31500, {293, 500, 673.16}, 0.005);
  for (double t : {293.0, 500.0, 673.16}) {
    const double d = at(S31266, 1, 0, o, t) / (4.184 * at(S31266, 9, 0, o, t) * at(S31266, 24, 0, o, t));
    EXPECT_NEAR(d, at(S31266, 25, 0, o, t), 0.005 * d) << t;
  }
  // S31726's stated diffusivity follows from its conductivity and specific
  // heat with the density taken for it.
  EXPECT_NEAR(0.146 / (0.46 * at(S31726, 24, 0, -1, 293)), at(S31726, 25, 0, -1, 293.15), 1e-4);
}

// The specific heats stated in J/(g-K) are converted at load; UR 66's
// Poisson's ratio and bulk modulus follow from its E and G; S31725 and S31726
// share one modulus curve under their own notes.
TEST(FeAlloysP144, SpecificHeatsAndElasticConstants) {
  EXPECT_NEAR(0.10635755258126195, at(S31725, 9, 0, -1, 293.15), 1e-7);
  EXPECT_NEAR(0.10994263862332695, at(S31726, 9, 0, -1, 293.15), 1e-7);
  for (double t : {293.0, 500.0, 673.16}) {
    const double e = at(S31266, 3, 0, S31266_ANNEALED, t), g = at(S31266, 11, 0, S31266_ANNEALED, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(S31266, 19, 0, S31266_ANNEALED, t), 0.001) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(S31266, 27, 0, S31266_ANNEALED, t), 0.002 * e) << t;
  }
  const BlockOfData &e25 = set(S31725, 3, 0), &e26 = set(S31726, 3, 0);
  expectSameCurve(e25, e26);
  EXPECT_EQ("data for UNS S31726", str(e25.note));
  EXPECT_EQ("Krupp Thyssen Nirosta GmbH", str(e26.note));
  EXPECT_NEAR(200.04, valueAt(e26, 3, 293), 0.01);
}

// Phase labels are per property: plate strengths and the sheet's stress-strain
// curve of 254 SMO, UR 66's compression phases named by their rate.
TEST(FeAlloysP144, LabelsPerProperty) {
  const Material& smo = s().record(1);
  const Material& ur66 = s().record(2);
  EXPECT_EQ("hot-rolled plate", str(DataTest::phaseLabel(smo, 5, 0)));
  EXPECT_EQ("hot-rolled plate", str(DataTest::phaseLabel(smo, 13, 0)));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(smo, 1, 0)));
  EXPECT_EQ("cold-rolled sheet, quenched and annealed", str(DataTest::phaseLabel(smo, 4, 0)));
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", str(DataTest::orientationLabel(smo, 4, 0, 0)));
  EXPECT_NEAR(293.15, set(S31254, 4, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_EQ(1e10, set(S31254, 4, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("solid", str(DataTest::phaseLabel(ur66, 29, 0)));
  EXPECT_EQ("annealed and water quenched from $$1150C$$", str(DataTest::orientationLabel(ur66, 29, 0, 0)));
  EXPECT_EQ("annealed and water quenched from $$1150C$$, 0.001/s", str(DataTest::phaseLabel(ur66, 12, 0)));
}

// UR 66 in compression: three rates with five, one and five test
// temperatures, each set carrying its rate and temperature; every curve
// starts at zero strain, rises, meets itself at its inner breakpoint, weakens
// with temperature and strengthens with rate at small strains.
TEST(FeAlloysP144, CompressionCurvesOfS31266) {
  const Material& ur66 = s().record(2);
  const struct {
    int phase;
    const char* rateLabel;
    double rate;
    int temperatures;
  } rates[] = {{0, "0.001/s", 0.001, 5}, {1, "5.2/s", 5.2, 1}, {2, "2500/s", 2500, 5}};
  const int celsius[] = {20, 100, 200, 300, 400};
  for (const auto& r : rates) {
    EXPECT_EQ(std::string("annealed and water quenched from $$1150C$$, ") + r.rateLabel,
              str(DataTest::phaseLabel(ur66, 12, r.phase)));
    EXPECT_EQ(nullptr, DataTest::dataSet(ur66, 12, r.phase, r.temperatures));
    for (int o = 0; o < r.temperatures; ++o) {
      SCOPED_TRACE(testing::Message() << r.rateLabel << " at " << celsius[o] << " C");
      const BlockOfData& d = set(S31266, 12, r.phase, o);
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$",
                str(DataTest::orientationLabel(ur66, 12, r.phase, o)));
      EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(r.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0, d.getTemperature(0));
      const double end = d.getTemperature(d.getNumOfEqu());
      for (int k = 1; k <= 40; ++k) {
        EXPECT_GE(valueAt(d, 12, end * k / 40), valueAt(d, 12, end * (k - 1) / 40) - 1) << end * k / 40;
      }
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, 12, x - 1e-9), valueAt(d, 12, x + 1e-9), 0.5) << x;
      }
      if (o > 0) {
        for (double strain : {0.01, 0.2, 0.4}) {
          EXPECT_LT(valueAt(d, 12, strain), at(S31266, 12, r.phase, o - 1, strain)) << strain;
        }
      }
    }
  }
  EXPECT_NEAR(484.218427, at(S31266, 12, 0, 0, 0), 1e-6);
  EXPECT_NEAR(1474.97, at(S31266, 12, 0, 0, 0.5), 0.01);
  for (double strain : {0.01, 0.03}) {
    EXPECT_LT(at(S31266, 12, 0, 0, strain), at(S31266, 12, 1, 0, strain)) << strain;
    EXPECT_LT(at(S31266, 12, 1, 0, strain), at(S31266, 12, 2, 0, strain)) << strain;
  }
}
