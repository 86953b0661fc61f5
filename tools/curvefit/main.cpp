// curvefit: a developer's tool for writing the equation texts of data files.
//
//   voru_curvefit fit --breaks X0 X1 ... --degrees D0 D1 ... [--type T]
//                     [--join value|slope|none] [--mark M]     < points
//       points: "x y [weight]" per line ('#' comments).  Prints one
//       `eq M "..."` line per segment, then the fit's worst relative error
//       per segment and the jump at each inner breakpoint (as comments).
//   voru_curvefit eval --type T --breaks X0 ... --eq TEXT ... (--at X ... |
//                      --from A --to B --step S)
//       prints "x y" of the piecewise equation.
//   voru_curvefit derive --eq TEXT ...          d/dx of polynomial texts
//   voru_curvefit scale --factor F --eq TEXT ... texts times F
//
// Types: 0 polynomial (default), 3 ln y in ln x, 7 y in ln x, 8 ln y in x,
// 9 ln y in 1/x.  Breakpoints are always in x.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "EquationText.h"
#include "base/EquationGrammar.h"
#include "PiecewiseFit.h"

namespace {

struct Options {
  std::vector<double> breaks, at;
  std::vector<int> degrees;
  std::vector<std::string> eqs;
  int type = 0;
  std::string join = "value";
  std::string mark = "handbook";
  double factor = 1, from = 0, to = 0, step = 0;
};

const EquationGrammar::FitType& fitType(int type) {
  return EquationGrammar::FIT_TYPES[EquationGrammar::isFitType(type) ? type : 0];
}
bool logX(int type) { return fitType(type).lnX; }
bool logY(int type) { return fitType(type).lnY; }
double tx(int type, double x) { return logX(type) ? std::log(x) : fitType(type).reciprocalX ? 1.0 / x : x; }

int usage() {
  std::fprintf(stderr, "usage: voru_curvefit fit|eval|derive|scale [options]; see the source header\n");
  return 2;
}

bool parseArgs(int argc, char** argv, Options& o) {
  std::vector<double>* list = nullptr;
  std::vector<int>* ilist = nullptr;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--", 0) == 0) {
      list = nullptr;
      ilist = nullptr;
      auto val = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
      if (a == "--breaks") list = &o.breaks;
      else if (a == "--at") list = &o.at;
      else if (a == "--degrees") ilist = &o.degrees;
      else if (a == "--eq") o.eqs.push_back(val());
      else if (a == "--type") o.type = std::atoi(val());
      else if (a == "--join") o.join = val();
      else if (a == "--mark") o.mark = val();
      else if (a == "--factor") o.factor = std::atof(val());
      else if (a == "--from") o.from = std::atof(val());
      else if (a == "--to") o.to = std::atof(val());
      else if (a == "--step") o.step = std::atof(val());
      else return false;
      continue;
    }
    if (list) list->push_back(std::atof(a.c_str()));
    else if (ilist) ilist->push_back(std::atoi(a.c_str()));
    else return false;
  }
  return true;
}

double evalPiecewise(const Options& o, const std::vector<std::vector<double>>& c, double x) {
  size_t k = 0;
  while (k + 1 < c.size() && x > o.breaks[k + 1]) ++k;
  double v = EquationText::evaluate(c[k], tx(o.type, x));
  return logY(o.type) ? std::exp(v) : v;
}

int runFit(Options& o) {
  if (o.degrees.size() == 1 && o.breaks.size() > 2) o.degrees.assign(o.breaks.size() - 1, o.degrees[0]);
  std::vector<PiecewiseFit::Point> pts;
  std::string line;
  while (std::getline(std::cin, line)) {
    size_t h = line.find('#');
    if (h != std::string::npos) line.erase(h);
    std::istringstream in(line);
    double x, y, w = 1;
    if (!(in >> x >> y)) continue;
    in >> w;
    pts.push_back({x, y, w});
  }
  // Fit in the transformed variables; the breakpoints transform too.
  std::vector<PiecewiseFit::Point> tp;
  for (const auto& p : pts) {
    if ((logX(o.type) || fitType(o.type).reciprocalX) && p.x <= 0) { std::fprintf(stderr, "x must be > 0 for this type\n"); return 1; }
    if (logY(o.type) && p.y <= 0) { std::fprintf(stderr, "y must be > 0 for this type\n"); return 1; }
    tp.push_back({tx(o.type, p.x), logY(o.type) ? std::log(p.y) : p.y, p.weight});
  }
  std::vector<double> tb;
  for (double b : o.breaks) tb.push_back(tx(o.type, b));
  std::vector<int> deg = o.degrees;
  bool reversed = fitType(o.type).reciprocalX;
  if (reversed) {
    std::reverse(tb.begin(), tb.end());
    std::reverse(deg.begin(), deg.end());
  }
  std::vector<std::vector<double>> c;
  std::string error;
  if (!PiecewiseFit::fit(tp, tb, deg, o.join != "none", o.join == "slope", c, error)) {
    std::fprintf(stderr, "fit failed: %s\n", error.c_str());
    return 1;
  }
  if (reversed) std::reverse(c.begin(), c.end());
  for (const auto& seg : c) std::printf("  eq %s \"%s\"\n", o.mark.c_str(), EquationText::format(seg).c_str());
  // Re-read the printed texts, so the report shows what is stored.
  for (auto& seg : c) EquationText::parse(EquationText::format(seg), seg);
  for (size_t k = 0; k < c.size(); ++k) {
    double worst = 0, scaleY = 0;
    for (const auto& p : pts) scaleY = std::max(scaleY, std::fabs(p.y));
    for (const auto& p : pts) {
      if (p.x < o.breaks[k] || p.x > o.breaks[k + 1]) continue;
      double v = EquationText::evaluate(c[k], tx(o.type, p.x));
      if (logY(o.type)) v = std::exp(v);
      double rel = std::fabs(v - p.y) / std::max(std::fabs(p.y), 1e-9 * scaleY + 1e-300);
      if (rel > worst) worst = rel;
    }
    std::printf("  # segment %zu: worst relative error %.3g\n", k, worst);
  }
  for (size_t k = 0; k + 1 < c.size(); ++k) {
    double x = o.breaks[k + 1];
    double a = EquationText::evaluate(c[k], tx(o.type, x)), b = EquationText::evaluate(c[k + 1], tx(o.type, x));
    if (logY(o.type)) { a = std::exp(a); b = std::exp(b); }
    std::printf("  # at x = %g: %.9g | %.9g\n", x, a, b);
  }
  return 0;
}

bool parseAll(const Options& o, std::vector<std::vector<double>>& c) {
  for (const std::string& e : o.eqs) {
    std::vector<double> seg;
    if (!EquationText::parse(e, seg)) {
      std::fprintf(stderr, "cannot read equation: %s\n", e.c_str());
      return false;
    }
    c.push_back(seg);
  }
  return !c.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  Options o;
  if (!parseArgs(argc, argv, o)) return usage();
  if (cmd == "fit") {
    if (o.breaks.size() < 2 || o.degrees.empty()) return usage();
    return runFit(o);
  }
  std::vector<std::vector<double>> c;
  if (!parseAll(o, c)) return usage();
  if (cmd == "eval") {
    if (o.breaks.size() != c.size() + 1) {
      std::fprintf(stderr, "need one more breakpoint than equations\n");
      return 2;
    }
    std::vector<double> xs = o.at;
    if (o.step > 0)
      for (double x = o.from; x <= o.to + 1e-9 * std::fabs(o.to); x += o.step) xs.push_back(x);
    for (double x : xs) std::printf("%.10g %.10g\n", x, evalPiecewise(o, c, x));
    return 0;
  }
  if (cmd == "derive" || cmd == "scale") {
    for (auto& seg : c) {
      std::vector<double> out;
      if (cmd == "derive") {
        for (size_t k = 1; k < seg.size(); ++k) out.push_back(k * seg[k]);
        if (out.empty()) out.push_back(0.0);
      } else {
        for (double v : seg) out.push_back(v * o.factor);
      }
      std::printf("  eq derived \"%s\"\n", EquationText::format(out).c_str());
    }
    return 0;
  }
  return usage();
}
