// The titania-silica and calcium aluminate glasses of zDefineGlassesP244, two groups behind separators tagged "Si":
// the titania-silica glasses' expansion of one article (dL/L nought at 293 K, the CTE its derivative from 293 K) or
// their heat capacity over the molar mass; the aluminates' compositions from their names in wt % and the external
// transmission of their pieces, one sample's thicker piece below its thinner one by Beer-Lambert.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/GlassesP240_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& classP244() { return oharaClass(244, 33); }

// A titania-silica glass with its expansion: where dL/L and the mean CTE begin, and whether its texts are the
// article's own (dL/L, or all three).
struct Expansion {
  long uid;
  double from;
  bool ownDll, ownAll;
};
const Expansion EXPANSION[] = {{1471, 293, true, true},   {1472, 213, false, false}, {1473, 293, false, false},
                               {1474, 293, false, false}, {1475, 213, true, false},  {1476, 213, false, false},
                               {1477, 213, false, false}, {1478, 213, false, false}};

// An aluminate glass: its unique ID and how many pieces it has.
struct Aluminate {
  long uid;
  int pieces;
};
const Aluminate ALUMINATES[] = {{18523, 2}, {18524, 2}, {18525, 2}, {18526, 1}, {18527, 2}, {18528, 4}, {18529, 2},
                                {18530, 2}, {18531, 1}, {18532, 1}, {18533, 2}, {18534, 2}, {18535, 4}, {18536, 2},
                                {18537, 2}, {18538, 2}, {18539, 4}, {18540, 2}, {18543, 1}, {18544, 1}};

double thicknessOfLabel(const std::string& label) { return std::stod(label.substr(label.find("LL(") + 3)); }
std::string sampleOf(const std::string& note) {
  const size_t at = note.find("sample ") + 7;
  return note.substr(at, note.find(' ', at) - at);
}

TEST(GlassesP244_TitaniaSilicaAndAluminates, AppendsThirtyOneGlassesInTwoGroups) {
  const Glasses& g = classP244();
  EXPECT_EQ(g.start() + 33, g.end());
  expectTaggedSeparator(g.record(0), "Si");
  expectTaggedSeparator(g.record(12), "Si");
  const long order[] = {1471, 1479, 1472, 1473, 1474, 1475, 1476, 1477, 1478, 1480, 1481};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(order[i], g.record(i + 1).getUniqueID()) << i;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ALUMINATES[i].uid, g.record(i + 13).getUniqueID()) << i;
  int curves = 0;
  for (int i = 0; i < 33; ++i) {
    curves += countSets(g.record(i)).curves;
    EXPECT_EQ(0, countSets(g.record(i)).singles) << i;
  }
  EXPECT_EQ(71, curves);
}

// The titania-silica glasses: "Si Ti", their composition from the atoms (the molar mass its ending); dL/L nought at
// 293 K within 1E-13 from its first breakpoint to 623.16 K, the CTE its derivative from 293 K (to the 1E-11 per K a
// one-kelvin difference of a quartic to sextic leaves), the mean CTE of the same
// range its quotient by (T - 293 K) but where all three are the article's own; the notes and reference of the article.
TEST(GlassesP244_TitaniaSilicaAndAluminates, TitaniaSilicaExpansion) {
  const Glasses& g = classP244();
  const std::string fromMean = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (const Expansion& e : EXPANSION) {
    SCOPED_TRACE(e.uid);
    const Material& m = g.byId(e.uid);
    EXPECT_EQ("Si Ti GLASSES", str(m.getElementFamily()));
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("(at %), MW = "));
    const BlockOfData &dll = g.at(e.uid, P::DL_L, 0), &cte = g.at(e.uid, P::CTE, 0), &mte = g.at(e.uid, P::MTE, 0);
    EXPECT_EQ(std::vector<double>({e.from, 623.16}), breaksOf(dll));
    EXPECT_EQ(std::vector<double>({e.from, 623.16}), breaksOf(mte));
    EXPECT_EQ(std::vector<double>({293, 623.16}), breaksOf(cte));
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-13);
    const std::string n2 = "interpolated between $$20C$$ and $$75C$$";
    EXPECT_EQ(n2 + ", " + fromMean, str(dll.getNote()));
    EXPECT_EQ(n2 + ", " + fromMean, str(cte.getNote()));
    EXPECT_EQ(n2, str(mte.getNote()));
    EXPECT_EQ(str(dll.getReference()), str(mte.getReference()));
    EXPECT_NE(std::string::npos, str(dll.getReference()).find("1975"));
    for (double T = 293.5; T <= 623; T += 5)
      EXPECT_NEAR(valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5), valueAt(cte, P::CTE, T), 1e-11) << T;
    if (!e.ownAll) {
      for (double T = e.from; T <= 623; T += 5) {
        if (std::fabs(T - 293) > 1) {
          EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 1e-13) << T;
        }
      }
    }
  }
  // The CTE at 293 K falls with the titania: positive at 1.8 mol %, negative from 6.1 mol % on.
  EXPECT_GT(valueAt(g.at(1471, P::CTE, 0), P::CTE, 293), 0);
  for (long uid : {1474L, 1475L, 1476L, 1477L, 1478L}) EXPECT_LT(valueAt(g.at(uid, P::CTE, 0), P::CTE, 293), 0) << uid;
}

// The heat capacity and specific heat from 5 K in zones of degree 3, 5 and 4 meeting at 20 and 110 K, the specific
// heat the heat capacity over 60.8518, 62.1119 and 67.5914 g/mol within 1E-06.
TEST(GlassesP244_TitaniaSilicaAndAluminates, TitaniaSilicaHeatCapacity) {
  const Glasses& g = classP244();
  const std::map<long, double> molar = {{1479, 60.8518}, {1480, 62.1119}, {1481, 67.5914}};
  for (const auto& mm : molar) {
    SCOPED_TRACE(mm.first);
    const BlockOfData &h = g.at(mm.first, P::HEAT_CAPACITY, 0), &c = g.at(mm.first, P::SPECIFIC_HEAT, 0);
    for (const BlockOfData* d : {&h, &c}) {
      EXPECT_EQ(std::vector<double>({5, 20, 110, 300}), breaksOf(*d));
      EXPECT_EQ(std::vector<int>({3, 5, 4}), degreesOf(*d));
      EXPECT_EQ(0, d->getRefTemperatureK());
    }
    expectZonesMeet(h, P::HEAT_CAPACITY, 1e-8);
    for (double T = 5; T <= 300; T += 1)
      EXPECT_NEAR(1, valueAt(h, P::HEAT_CAPACITY, T) / valueAt(c, P::SPECIFIC_HEAT, T) / mm.second, 1e-6) << T;
    EXPECT_NEAR(mm.second, g.byId(mm.first).getMolecularWeight(), 0.006);
  }
}

// The aluminates: the composition their name's oxides in wt % and mol % with the molar mass (18540's 99.9 scaled to a
// sum of 100); every piece's transmission at orientation 0, of the bureau's article at 20 C and version "992", zones
// meeting within 1E-08 and within 0.004 to 0.92; the note the piece's sample text and the external transmission (the
// air-dry treatment between them where named); a sample's pieces in order of thickness, the thicker below the thinner
// (within the zones' 0.03 of ripple where both are clear) and, where the thinner absorbs, within 0.1 of
// 0.885 (T / 0.885)^(d / d0).
TEST(GlassesP244_TitaniaSilicaAndAluminates, InfraredTransmissionOfThePieces) {
  const Glasses& g = classP244();
  const std::string external = str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION),
                    dry = str(ReferencesGlasses::JRNBS_1955_AIR_DRY_TREATMENT);
  for (const Aluminate& a : ALUMINATES) {
    SCOPED_TRACE(a.uid);
    const Material& m = g.byId(a.uid);
    const std::string compo = str(m.getComposition());
    EXPECT_NE(std::string::npos, compo.find("(wt %) or "));
    EXPECT_NE(std::string::npos, compo.find("(mol %), MW = "));
    EXPECT_NEAR(std::stod(compo.substr(compo.find("MW = ") + 5)), m.getMolecularWeight(), 1e-9);
    EXPECT_EQ(a.pieces, countSets(m).curves);
    for (int p = 0; p < a.pieces; ++p) {
      SCOPED_TRACE(p);
      const BlockOfData& t = g.at(a.uid, P::TRANSMISSION_VS_WL, p, 0);
      EXPECT_EQ("tested at $$20C$$, external transmission", g.orientationLabel(a.uid, P::TRANSMISSION_VS_WL, p, 0));
      EXPECT_DOUBLE_EQ(293.15, t.getRefTemperatureK());
      EXPECT_EQ("992", str(t.getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(ReferencesGlasses::JRNBS_1955), str(t.getReference()));
      expectZonesMeet(t, P::TRANSMISSION_VS_WL, 1e-8);
      for (double x = t.getTemperature(0); x <= t.getTemperature(t.getNumOfEqu()); x += 5) {
        EXPECT_GE(valueAt(t, P::TRANSMISSION_VS_WL, x), 0.004) << x;
        EXPECT_LE(valueAt(t, P::TRANSMISSION_VS_WL, x), 0.92) << x;
      }
      const std::string note = str(t.getNote()), label = g.phaseLabel(a.uid, P::TRANSMISSION_VS_WL, p);
      EXPECT_EQ(0u, note.find(label.substr(0, label.find(')') + 4)));
      const bool treated = note.find(dry) != std::string::npos;
      EXPECT_EQ(treated ? dry + ", " + external : external, note.substr(note.find(treated ? dry : external)));
      if (label.find("treatment") != std::string::npos) {
        EXPECT_TRUE(treated);
      }
      if (p == 0) continue;
      const BlockOfData& before = g.at(a.uid, P::TRANSMISSION_VS_WL, p - 1, 0);
      if (sampleOf(str(before.getNote())) != sampleOf(note)) continue;
      const double d0 = thicknessOfLabel(g.phaseLabel(a.uid, P::TRANSMISSION_VS_WL, p - 1)),
                   d = thicknessOfLabel(label);
      EXPECT_LT(d0, d);
      const double lo = std::fmax(t.getTemperature(0), before.getTemperature(0)),
                   hi = std::fmin(t.getTemperature(t.getNumOfEqu()), before.getTemperature(before.getNumOfEqu()));
      for (double x = lo; x <= hi; x += 10) {
        const double thin = valueAt(before, P::TRANSMISSION_VS_WL, x), thick = valueAt(t, P::TRANSMISSION_VS_WL, x);
        EXPECT_LT(thick, thin + 0.03) << x;
        if (thin < 0.8) {
          EXPECT_NEAR(0.885 * std::pow(thin / 0.885, d / d0), thick, 0.1) << x;
        }
      }
    }
  }
  EXPECT_EQ(0u, str(g.byId(18540).getComposition()).find("28.93 "));
  EXPECT_EQ("LL(2 mm)LL thick", g.phaseLabel(18543, P::TRANSMISSION_VS_WL, 0));
  EXPECT_EQ("LL(1.96 mm)LL thick, air-dry treatment", g.phaseLabel(18544, P::TRANSMISSION_VS_WL, 0));
  EXPECT_NE(std::string::npos, str(g.at(18526, P::TRANSMISSION_VS_WL, 0, 0).getNote()).find(dry));
  EXPECT_EQ("LL(2.02 mm)LL thick, hydrated CC(Al2O3)CC", g.phaseLabel(18526, P::TRANSMISSION_VS_WL, 0));
}

}  // namespace
