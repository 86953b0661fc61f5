/*
 * Walks the properties, phases and orientations of one material and appends a line of text for
 * each problem found; the material itself is not changed. Each data set passes through checkSet(),
 * which runs the shape checks, the address checks and, where the hints allow, the relation checks.
 * A Place travels along to word the messages and to find the related sets of the same phase and
 * orientation. Relations are tested by compare(), which samples a formula and the stored curve at
 * the same points. Curves are read through DataChecker::value(), whose NaN means that there is no
 * value.
 */
#include "data/DataChecker.h"

#include <cmath>
#include <cstdio>

#include "catalog/FormattedEquation.h"
#include "data/DataBlobFormat.h"
#include "data/WebAddressCheck.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

// These numbers index Material::getProperty() and are passed to setEquation(), so they must keep
// the model's numbering.
enum Prop {
  DL_L = 0, THERMAL_CONDUCTIVITY = 1, RESISTIVITY = 2, MTE = 8, SPECIFIC_HEAT = 9, CONDUCTIVITY = 10,
  CTE = 16, HEAT_CAPACITY = 17, DENSITY = 24, DIFFUSIVITY = 25,
};

// Where the set being checked sits. The material is held by reference, so a Place must not outlive
// it; orientation -1 stands for the set held by the phase itself.
struct Place {
  const Material& m;
  long index;
  int phase, orientation;
  FXString orientationLabel;
  // The set of another property that describes the same thing: the same
  // phase index and, at orientation level, the orientation of the same
  // label (indices of different properties need not mean the same species).
  const BlockOfData* get(int property) const {
    const Property* p = m.getProperty(property);
    const Phase* ph = p ? p->getPhase(phase) : nullptr;
    if (!ph) return nullptr;
    if (orientation < 0) return ph->getDataSet();
    // The same index is tried first, so it wins if a label occurs twice; otherwise the first slot
    // with that label is taken.
    const Orientation* o = ph->getOrientation(orientation);
    if (o && o->getName() == orientationLabel) return o->getDataSet();
    for (int r = 0; r < 64; ++r) {
      o = ph->getOrientation(r);
      if (o && o->getName() == orientationLabel) return o->getDataSet();
    }
    return nullptr;
  }
};

std::string where(const Place& at, int property) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%ld] uid %ld property %d phase %d orientation %d: ", at.index,
                at.m.getUniqueID(), property, at.phase, at.orientation);
  return buf;
}

// find() gives a position or -1, so a phrase at the very start of the note, position 0, counts as
// found.
bool contains(const BlockOfData& d, const TextConstant& t) { return d.note.find(t.text()) >= 0; }

// Sample points inside [lo, hi].
std::vector<double> samples(double lo, double hi, int n) {
  // Gives n + 1 points from 2% to 98% of the range, which keeps clear of the ends: for 0 to 100
  // and n = 24 they are 2, 6, 10 and so on to 98. n must be at least 1, as it divides.
  std::vector<double> xs;
  for (int i = 0; i <= n; ++i) xs.push_back(lo + (hi - lo) * (0.02 + 0.96 * i / n));
  return xs;
}

// A set of n segments has breakpoints 0 to n, so the last one is at getNumOfEqu(). Both functions
// take the breakpoints to rise.
double lowX(const BlockOfData& d) { return d.getTemperature(0); }
double highX(const BlockOfData& d) { return d.getTemperature(d.getNumOfEqu()); }

// Compares f(x) and g(x) over the common range of two sets; reports the
// worst deviation beyond tolerance relative to the largest |g|.
void compare(const Place& at, int property, const char* relation, double lo, double hi,
             double (*f)(const Place&, double, const void*), const void* fctx, const BlockOfData& target,
             int targetProperty, std::vector<std::string>& problems) {
  // Written as a negation so that a NaN bound returns as well, along with ranges that do not
  // overlap or only touch.
  if (!(hi > lo)) return;
  double scale = 0, worst = 0, worstX = 0, worstF = 0, worstG = 0;
  std::vector<double> xs = samples(lo, hi, 24);
  std::vector<double> fv, gv;
  for (double x : xs) {
    fv.push_back(f(at, x, fctx));
    gv.push_back(DataChecker::value(target, targetProperty, x));
    if (std::isfinite(gv.back())) scale = std::fmax(scale, std::fabs(gv.back()));
  }
  for (size_t i = 0; i < xs.size(); ++i) {
    // A point without a value on either side is skipped, not reported; meanCte() uses this to
    // leave out the points near Tref.
    if (!std::isfinite(fv[i]) || !std::isfinite(gv[i])) continue;
    double dev = std::fabs(fv[i] - gv[i]);
    if (dev > worst) {
      worst = dev;
      worstX = xs[i];
      worstF = fv[i];
      worstG = gv[i];
    }
  }
  // The tolerance is the same along the whole curve: with a largest value of 2 a deviation of 0.06
  // passes, even where the curve itself is small. A curve that is zero at all samples has no scale
  // and is not judged.
  if (scale > 0 && worst > DataChecker::RELATION * scale) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s: at %g the relation gives %.6g, the curve %.6g", relation, worstX, worstF,
                  worstG);
    problems.push_back(where(at, property) + buf);
  }
}

// The curves a relation function reads. What a, b and c hold depends on the function: derivative()
// and meanCte() want dL/L in a, while diffusivity() wants conductivity, specific heat and density
// in that order. Only meanCte() and expansionFromDensity() read ref.
struct Ctx {
  const BlockOfData* a;
  const BlockOfData* b;
  const BlockOfData* c;
  double ref;
};

// Difference quotient with a step of a thousandth of the curve's range to each side. The step is
// cut at the ends so that no point outside the curve is read: for 0 to 1000 the step is 1, and at
// x = 0.5 the points are 0 and 1.5. Hence the division by hi - lo rather than 2h.
double derivative(const Place&, double x, const void* p) {
  const Ctx& c = *(const Ctx*)p;
  double h = 1e-3 * (highX(*c.a) - lowX(*c.a));
  double lo = std::fmax(lowX(*c.a), x - h), hi = std::fmin(highX(*c.a), x + h);
  return (DataChecker::value(*c.a, DL_L, hi) - DataChecker::value(*c.a, DL_L, lo)) / (hi - lo);
}

// Mean expansion coefficient from Tref to x: (e(x) - e(Tref)) / ((1 + e(Tref)) (x - Tref)),
// which is e / (x - Tref) when dL/L is zero at Tref.
double meanCte(const Place&, double x, const void* p) {
  const Ctx& c = *(const Ctx*)p;
  if (std::fabs(x - c.ref) < 25.0) return NAN;  // the ratio is ill-conditioned near Tref
  double e0 = DataChecker::value(*c.a, DL_L, c.ref);
  return (DataChecker::value(*c.a, DL_L, x) - e0) / ((1.0 + e0) * (x - c.ref));
}

// The density at 293 comes from the curve under test itself, so the two agree there by
// construction and the change away from 293 is what is tested. The expansion is shifted to zero at
// 293 first; an expansion of 0.01 then divides the density by 1.030301.
double densityFromExpansion(const Place&, double x, const void* p) {
  const Ctx& c = *(const Ctx*)p;
  double rho293 = DataChecker::value(*c.b, DENSITY, 293.0);
  double e = DataChecker::value(*c.a, DL_L, x) - DataChecker::value(*c.a, DL_L, 293.0);
  return rho293 / std::pow(1.0 + e, 3);
}

// The inverse of the density relation: at constant mass the cube root of the density ratio is the
// length ratio. A density that falls from 1.030301 at Tref to 1 gives 0.01.
double expansionFromDensity(const Place&, double x, const void* p) {
  const Ctx& c = *(const Ctx*)p;
  return std::cbrt(DataChecker::value(*c.a, DENSITY, c.ref) / DataChecker::value(*c.a, DENSITY, x)) - 1.0;
}

double diffusivity(const Place&, double x, const void* p) {
  const Ctx& c = *(const Ctx*)p;
  return DataChecker::value(*c.a, THERMAL_CONDUCTIVITY, x) /
         (4.184 * DataChecker::value(*c.b, SPECIFIC_HEAT, x) * DataChecker::value(*c.c, DENSITY, x));
}

// For sets that do not overlap the low end lies above the high end, which compare() takes as
// nothing to test.
double overlapLo(const BlockOfData& a, const BlockOfData& b) { return std::fmax(lowX(a), lowX(b)); }
double overlapHi(const BlockOfData& a, const BlockOfData& b) { return std::fmin(highX(a), highX(b)); }

void checkShape(const Place& at, int property, const BlockOfData& d, std::uint32_t hints,
                std::vector<std::string>& problems) {
  const int n = d.getNumOfEqu();
  // Ends here because the later tests need a segment; the resistivity test would get NaN and
  // report a second problem.
  if (n < 1) {
    problems.push_back(where(at, property) + "no segments");
    return;
  }
  for (int k = 0; k < n; ++k) {
    FormattedEquation f;
    if (d.getEquation(k).trim().empty()) problems.push_back(where(at, property) + "empty equation text");
    // The compiler takes any text: one the program cannot read would only
    // show as a curve that is missing or flat.
    else if (!f.setEquation(1.0, property, 0, d.getEquationType(), d.getEquation(k), false, 1.0))
      problems.push_back(where(at, property) + "equation text does not read: " + d.getEquation(k).text());
    // A single-point set may have both breakpoints at the same x; any other set must rise
    // strictly.
    bool rising = d.getTemperature(k + 1) > d.getTemperature(k) ||
                  (d.isSinglePointData() && d.getTemperature(k + 1) == d.getTemperature(k));
    if (!rising) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "breakpoints %g and %g do not rise", d.getTemperature(k),
                    d.getTemperature(k + 1));
      problems.push_back(where(at, property) + buf);
    }
  }
  // The jump allowed at an inner breakpoint is measured against the largest value at any
  // breakpoint: with 50 it is 0.1. Sets whose hints allow a step, or mark them as quoted, are left
  // out.
  if (!(hints & (DataBlobFormat::CHECK_ALLOW_STEP | DataBlobFormat::CHECK_QUOTED)) && n > 1) {
    double scale = 0;
    for (int k = 0; k <= n; ++k) {
      double v = DataChecker::value(d, property, d.getTemperature(k));
      if (std::isfinite(v)) scale = std::fmax(scale, std::fabs(v));
    }
    FormattedEquation left, right;
    for (int k = 0; k + 1 < n; ++k) {
      double x = d.getTemperature(k + 1);
      // Both neighbours are evaluated directly at the shared breakpoint, since
      // DataChecker::value() would give the left one only.
      left.setEquation(1.0, property, 0, d.getEquationType(), d.getEquation(k), false, 1.0);
      right.setEquation(1.0, property, 0, d.getEquationType(), d.getEquation(k + 1), false, 1.0);
      double a = left.value(x), b = right.value(x);
      if (std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) > DataChecker::CONTINUITY * scale) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "segments %d and %d do not meet at %g: %.6g and %.6g", k, k + 1, x, a, b);
        problems.push_back(where(at, property) + buf);
      }
    }
  }
  // A conductivity set stores the resistivity curve, so both are evaluated as RESISTIVITY. The
  // negated test also catches NaN, and the first bad point ends the loop to give one message per
  // set.
  if (property == RESISTIVITY || property == CONDUCTIVITY) {
    for (double x : samples(lowX(d), highX(d), 40)) {
      double rho = DataChecker::value(d, RESISTIVITY, x);
      if (!(rho > 0)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "resistivity %.6g at %g is not positive", rho, x);
        problems.push_back(where(at, property) + buf);
        break;
      }
    }
  }
}

// The property of d selects the tests, and a test whose partner set is absent is skipped. The two
// expansion coefficients are compared whenever dL/L exists; density, dL/L and diffusivity only
// when the note says that they were calculated that way.
void checkRelations(const Place& at, int property, const BlockOfData& d, std::vector<std::string>& problems) {
  const BlockOfData* dll = at.get(DL_L);
  const BlockOfData* rho = at.get(DENSITY);
  // The two expansion coefficients follow from dL/L by definition.
  if (property == CTE && dll) {
    Ctx c{dll, nullptr, nullptr, 0};
    compare(at, property, "CTE = d(dL/L)/dT", overlapLo(d, *dll), overlapHi(d, *dll), derivative, &c, d, CTE,
            problems);
  }
  if (property == MTE && dll) {
    // The set's own reference temperature goes first, and that of dL/L stands in when it is not
    // positive. It must lie inside the dL/L curve, because meanCte() reads the curve there.
    double ref = d.getRefTemperatureK() > 0 ? d.getRefTemperatureK() : dll->getRefTemperatureK();
    Ctx c{dll, nullptr, nullptr, ref};
    if (ref >= lowX(*dll) && ref <= highX(*dll))
      compare(at, property, "MTE = (dL/L)/(T - Tref)", overlapLo(d, *dll), overlapHi(d, *dll), meanCte, &c, d, MTE,
              problems);
  }
  // Both curves must contain 293, where densityFromExpansion() reads each of them.
  if (property == DENSITY && dll && contains(d, ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) &&
      lowX(d) <= 293.0 && highX(d) >= 293.0 && lowX(*dll) <= 293.0 && highX(*dll) >= 293.0) {
    Ctx c{dll, &d, nullptr, 0};
    compare(at, property, "density = density(293 K) / (1 + dL/L)^3", overlapLo(d, *dll), overlapHi(d, *dll),
            densityFromExpansion, &c, d, DENSITY, problems);
  }
  if (property == DL_L && rho && contains(d, ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) &&
      d.getRefTemperatureK() >= lowX(*rho) && d.getRefTemperatureK() <= highX(*rho)) {
    Ctx c{rho, nullptr, nullptr, d.getRefTemperatureK()};
    compare(at, property, "dL/L = (density(Tref) / density)^(1/3) - 1", overlapLo(d, *rho), overlapHi(d, *rho),
            expansionFromDensity, &c, d, DL_L, problems);
  }
  if (property == DIFFUSIVITY && contains(d, ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)) {
    const BlockOfData* tc = at.get(THERMAL_CONDUCTIVITY);
    const BlockOfData* sh = at.get(SPECIFIC_HEAT);
    if (tc && sh && rho) {
      // The range common to all four curves: the three inputs and the diffusivity itself.
      double lo = std::fmax(overlapLo(*tc, *sh), overlapLo(d, *rho));
      double hi = std::fmin(overlapHi(*tc, *sh), overlapHi(d, *rho));
      Ctx c{tc, sh, rho, 0};
      compare(at, property, "diffusivity = k / (4.184 cp density)", lo, hi, diffusivity, &c, d, DIFFUSIVITY,
              problems);
    }
  }
  if (property == CONDUCTIVITY) {
    const BlockOfData* r = at.get(RESISTIVITY);
    if (r && r->getNumOfEqu() == d.getNumOfEqu()) {
      // Texts and breakpoints must match exactly, because one curve is stored twice and not fitted
      // twice. The second loop runs to n inclusive for the last breakpoint.
      bool same = true;
      for (int k = 0; k < d.getNumOfEqu() && same; ++k) same = r->getEquation(k) == d.getEquation(k);
      for (int k = 0; k <= d.getNumOfEqu() && same; ++k) same = r->getTemperature(k) == d.getTemperature(k);
      if (!same) problems.push_back(where(at, property) + "the conductivity curve is not the resistivity curve");
    }
  }
  if (property == SPECIFIC_HEAT) {
    const BlockOfData* hc = at.get(HEAT_CAPACITY);
    if (hc && d.getEquationType() == hc->getEquationType()) {
      // The ratio heat capacity / specific heat is the molar mass: constant.
      double lo = overlapLo(d, *hc), hi = overlapHi(d, *hc), first = 0;
      for (double x : samples(lo, hi, 12)) {
        double r = DataChecker::value(*hc, HEAT_CAPACITY, x) / DataChecker::value(d, SPECIFIC_HEAT, x);
        if (!std::isfinite(r)) continue;
        // The first finite ratio becomes the reference, 0 meaning not yet set. Later ratios may
        // differ by 1% of it, so 0.56 for a ratio of 56.
        if (first == 0) first = r;
        if (std::fabs(r - first) > 0.01 * std::fabs(first)) {
          char buf[128];
          std::snprintf(buf, sizeof buf, "heat capacity / specific heat is %.6g at %g but %.6g elsewhere", r, x,
                        first);
          problems.push_back(where(at, property) + buf);
          break;
        }
      }
    }
  }
  if (property == DL_L) {
    double ref = d.getRefTemperatureK();
    if (ref >= lowX(d) && ref <= highX(d) && ref > 0) {
      double scale = 0;
      for (double x : samples(lowX(d), highX(d), 12)) scale = std::fmax(scale, std::fabs(DataChecker::value(d, DL_L, x)));
      double v = DataChecker::value(d, DL_L, ref);
      // Both limits must be exceeded. With a largest value of 0.01 the first is 0.0002; with
      // 0.0001 it would be 0.000002, and the fixed 0.00001 takes over so that tiny curves are not
      // reported for rounding.
      if (std::isfinite(v) && std::fabs(v) > 0.02 * scale && std::fabs(v) > 1e-5) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "dL/L is %.6g at its reference temperature %g, not 0", v, ref);
        problems.push_back(where(at, property) + buf);
      }
    }
  }
}

// A web address in a note or reference is a link a reader can open only
// with its scheme.
void checkAddress(const std::string& prefix, const char* field, const FXString& text,
                  std::vector<std::string>& problems) {
  // An empty result means nothing to report, so a text gives at most one message.
  const std::string address = WebAddressCheck::firstAddressWithoutScheme(text.text());
  if (!address.empty()) problems.push_back(prefix + "the " + field + " cites \"" + address + "\" without its scheme");
}

void checkSet(const Place& at, int property, const BlockOfData& d, DataChecker::HintLookup hints,
              std::vector<std::string>& problems) {
  // Without a lookup no hint is set and every check applies. CHECK_QUOTED turns off the continuity
  // and the relation tests; breakpoints, equation texts, resistivity sign and addresses are still
  // checked.
  std::uint32_t h = hints ? hints(at.index, property, at.phase, at.orientation) : 0;
  checkShape(at, property, d, h, problems);
  checkAddress(where(at, property), "note", d.getNote(), problems);
  checkAddress(where(at, property), "reference", d.getReference(), problems);
  if (!(h & (DataBlobFormat::CHECK_NO_RELATION | DataBlobFormat::CHECK_QUOTED)) && !d.isSinglePointData())
    checkRelations(at, property, d, problems);
}

}  // namespace

double DataChecker::value(const BlockOfData& d, int property, double x) {
  const int n = d.getNumOfEqu();
  if (n < 1) return NAN;
  // A breakpoint belongs to the segment on its left. With breakpoints 0, 100 and 200, x = 100 uses
  // segment 0 and x = 101 segment 1; -5 stays in segment 0 and 300 in segment 1.
  int k = 0;
  while (k + 1 < n && x > d.getTemperature(k + 1)) ++k;
  // The equation text is parsed anew at every call, which is the main cost of sampling a curve.
  FormattedEquation f;
  if (!f.setEquation(1.0, property, 0, d.getEquationType(), d.getEquation(k), false, 1.0)) return NAN;
  return f.value(x);
}

void DataChecker::check(const Material& m, long index, HintLookup hints, std::vector<std::string>& problems) {
  checkAddress("[" + std::to_string(index) + "] uid " + std::to_string(m.getUniqueID()) + ": ", "material note",
               m.getMaterialNote(), problems);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      // A phase may hold a set of its own besides those of its orientations, so both levels are
      // visited. The empty label is not used, as Place::get() returns before it when the
      // orientation is negative.
      if (ph->getDataSet()) checkSet(Place{m, index, q, -1, FXString()}, p, *ph->getDataSet(), hints, problems);
      for (int r = 0; r < 64; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (o && o->getDataSet()) checkSet(Place{m, index, q, r, o->getName()}, p, *o->getDataSet(), hints, problems);
      }
    }
  }
}
