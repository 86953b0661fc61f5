/*
 * Fits the segments together as one weighted least-squares problem with equality constraints. The
 * unknowns of the segments lie end to end in one vector; the points add to the normal equations,
 * and each join adds a constraint row with a Lagrange multiplier. One linear solve gives the
 * scaled coefficients, which are then expanded into ordinary powers of x.
 */
#include "PiecewiseFit.h"

#include <cmath>

namespace {

// Solves A z = b in place (Gaussian elimination with partial pivoting).
bool solve(std::vector<std::vector<double>>& A, std::vector<double>& b) {
  const size_t n = b.size();
  for (size_t col = 0; col < n; ++col) {
    size_t piv = col;
    // The constraint block has zeros on its diagonal, so elimination depends on these row swaps.
    for (size_t r = col + 1; r < n; ++r)
      if (std::fabs(A[r][col]) > std::fabs(A[piv][col])) piv = r;
    if (std::fabs(A[piv][col]) < 1e-300) return false;
    std::swap(A[piv], A[col]);
    std::swap(b[piv], b[col]);
    // Rows above the pivot are cleared too, which leaves a diagonal matrix and needs no back
    // substitution.
    for (size_t r = 0; r < n; ++r) {
      if (r == col) continue;
      double f = A[r][col] / A[col][col];
      if (f == 0) continue;
      for (size_t c = col; c < n; ++c) A[r][c] -= f * A[col][c];
      b[r] -= f * b[col];
    }
  }
  for (size_t i = 0; i < n; ++i) b[i] /= A[i][i];
  return true;
}

}  // namespace

bool PiecewiseFit::fit(const std::vector<Point>& points, const std::vector<double>& breaks,
                       const std::vector<int>& degrees, bool joinValue, bool joinSlope,
                       std::vector<std::vector<double>>& coefficients, std::string& error) {
  const size_t segs = degrees.size();
  if (breaks.size() != segs + 1) {
    error = "need one more breakpoint than segments";
    return false;
  }
  // Each segment is fitted in s = (x - centre) / scale and converted back.
  std::vector<double> centre(segs), scale(segs);
  // Start of each segment's unknowns: degrees {2, 1} give offsets 0, 3, 5.
  std::vector<size_t> offset(segs + 1, 0);
  for (size_t k = 0; k < segs; ++k) {
    // Maps the segment to s in [-1, 1], which keeps high powers of a large x from swamping the
    // matrix. Breaks 100 and 300 give centre 200 and scale 100.
    centre[k] = 0.5 * (breaks[k] + breaks[k + 1]);
    scale[k] = 0.5 * (breaks[k + 1] - breaks[k]);
    if (scale[k] <= 0) {
      error = "breakpoints must rise";
      return false;
    }
    offset[k + 1] = offset[k] + degrees[k] + 1;
  }
  const size_t nvar = offset[segs];
  std::vector<std::vector<double>> rows;  // constraint rows
  std::vector<double> rhs;
  auto basis = [&](size_t k, double x, int deriv) {
    std::vector<double> r(nvar, 0.0);
    double s = (x - centre[k]) / scale[k];
    for (int p = 0; p <= degrees[k]; ++p) {
      if (deriv == 0) r[offset[k] + p] = std::pow(s, p);
      else if (p >= 1) r[offset[k] + p] = p * std::pow(s, p - 1) / scale[k];
    }
    return r;
  };
  for (size_t k = 0; k + 1 < segs; ++k) {
    for (int d = 0; d < 2; ++d) {
      if ((d == 0 && !joinValue) || (d == 1 && !joinSlope)) continue;
      std::vector<double> a = basis(k, breaks[k + 1], d), b = basis(k + 1, breaks[k + 1], d);
      // Left row minus right row, set to 0, makes both segments agree at the breakpoint.
      for (size_t i = 0; i < nvar; ++i) a[i] -= b[i];
      rows.push_back(a);
      rhs.push_back(0.0);
    }
  }
  const size_t m = rows.size();
  std::vector<std::vector<double>> K(nvar + m, std::vector<double>(nvar + m, 0.0));
  std::vector<double> z(nvar + m, 0.0);
  std::vector<size_t> count(segs, 0);
  const double tol = 1e-9;
  for (const Point& p : points) {
    for (size_t k = 0; k < segs; ++k) {
      double lo = breaks[k], hi = breaks[k + 1];
      // The margin keeps a point on a breakpoint in both neighbours despite rounding.
      double eps = tol * (hi - lo);
      if (p.x < lo - eps || p.x > hi + eps) continue;
      ++count[k];
      std::vector<double> r = basis(k, p.x, 0);
      for (size_t i = 0; i < nvar; ++i) {
        if (r[i] == 0) continue;
        z[i] += p.weight * r[i] * p.y;
        for (size_t j = 0; j < nvar; ++j) K[i][j] += p.weight * r[i] * r[j];
      }
    }
  }
  for (size_t k = 0; k < segs; ++k) {
    // Points with equal x are counted separately here, so they can pass this test and still leave
    // the matrix singular.
    if ((int)count[k] < degrees[k] + 1) {
      error = "segment " + std::to_string(k) + " has " + std::to_string(count[k]) +
              " points for degree " + std::to_string(degrees[k]);
      return false;
    }
  }
  for (size_t c = 0; c < m; ++c) {
    for (size_t i = 0; i < nvar; ++i) {
      K[nvar + c][i] = rows[c][i];
      K[i][nvar + c] = rows[c][i];
    }
    z[nvar + c] = rhs[c];
  }
  if (!solve(K, z)) {
    error = "the fit is singular (too few distinct points?)";
    return false;
  }
  coefficients.assign(segs, {});
  for (size_t k = 0; k < segs; ++k) {
    // a(s) with s = (x - c)/h: expand into powers of x.
    const int deg = degrees[k];
    std::vector<double> poly(deg + 1, 0.0);       // result in x
    std::vector<double> term(1, 1.0);             // ((x - c)/h)^p in x
    // On entry to step p, term holds ((x - c)/h)^p. With c = 200 and h = 100 it goes from {1} to
    // {-2, 0.01}.
    for (int p = 0; p <= deg; ++p) {
      double a = z[offset[k] + p];
      for (size_t i = 0; i < term.size(); ++i) poly[i] += a * term[i];
      std::vector<double> nextTerm(term.size() + 1, 0.0);
      for (size_t i = 0; i < term.size(); ++i) {
        nextTerm[i + 1] += term[i] / scale[k];
        nextTerm[i] -= term[i] * centre[k] / scale[k];
      }
      term = nextTerm;
    }
    coefficients[k] = poly;
  }
  return true;
}
