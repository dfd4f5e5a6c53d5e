/*
 * Computes sine, cosine, arctangent, exponential and logarithm with fixed-length series, using
 * only arithmetic, sqrt, fmod, floor, frexp and ldexp. Degree angles are cut exactly to within 45
 * degrees of a multiple of 90, and the quadrant chooses the series and sign; radian forms convert
 * to degrees first. acos goes through atan2_deg, and pow through exp of y times log x.
 */
#include "render/det_math.h"

#include <cmath>

namespace render::dmath {
namespace {

constexpr double kDegToRad = kPi / 180.0;

// Taylor series, accurate to about 1e-15 for |r| <= pi/4.
double sin_poly(double r) {
  const double r2 = r * r;
  double term = r, sum = r;
  for (int n = 1; n <= 8; ++n) {
    term = -term * r2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double cos_poly(double r) {
  const double r2 = r * r;
  double term = 1, sum = 1;
  for (int n = 1; n <= 8; ++n) {
    term = -term * r2 / static_cast<double>((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// sin and cos of an angle in degrees: exact reduction to [-45, 45] degrees
// (fmod is exact), then the series.
void sincos_deg(double degrees, double& s, double& c) {
  if (!std::isfinite(degrees)) {
    s = c = std::nan("");
    return;
  }
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  // q is the nearest multiple of 90: d = 100 gives q = 1 and r = 10 degrees, so sin 100 = cos 10
  // and cos 100 = -sin 10.
  const double q = std::floor((d + 45.0) / 90.0);
  const double r = (d - q * 90.0) * kDegToRad;
  const double sr = sin_poly(r), cr = cos_poly(r);
  // q = 4 comes from d of at least 315; it wraps to case 0 with r negative.
  switch (static_cast<int>(q) & 3) {
    case 0:
      s = sr, c = cr;
      break;
    case 1:
      s = cr, c = -sr;
      break;
    case 2:
      s = -sr, c = -cr;
      break;
    default:
      s = -cr, c = sr;
      break;
  }
}

// atan of t in [0, 1], in radians.
double atan_unit(double t) {
  double base = 0;
  // Above tan(pi/8), atan t = pi/4 + atan((t-1)/(t+1)), whose argument then lies in (-0.414, 0].
  if (t > 0.41421356237309503) {  // tan(pi/8): fold about pi/4
    base = kPi / 4;
    t = (t - 1) / (t + 1);
  }
  // Halve the angle once more: atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))).
  const double h = t / (1 + std::sqrt(1 + t * t));
  const double h2 = h * h;
  double term = h, sum = h;
  for (int n = 1; n <= 12; ++n) {
    term = -term * h2;
    sum += term / static_cast<double>(2 * n + 1);
  }
  return base + 2 * sum;
}

double exp_det(double x) {
  if (x > 709) return HUGE_VAL;
  if (x < -745) return 0;
  // k is x / ln 2 rounded, so |r| is at most ln 2 / 2 and the result is e^r scaled by 2^k.
  const double k = std::floor(x / 0.69314718055994531 + 0.5);
  const double r = x - k * 0.69314718055994531;
  double term = 1, sum = 1;
  for (int n = 1; n <= 20; ++n) {
    term = term * r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double log_det(double x) {
  int e = 0;
  const double m = std::frexp(x, &e);  // x = m * 2^e, m in [0.5, 1)
  const double u = (m - 1) / (m + 1);  // log m = 2 atanh u
  const double u2 = u * u;
  double term = u, sum = u;
  // u lies in [-1/3, 0), so each term is at most a ninth of the one before.
  for (int n = 1; n <= 30; ++n) {
    term *= u2;
    sum += term / static_cast<double>(2 * n + 1);
  }
  return 2 * sum + e * 0.69314718055994531;
}

}  // namespace

double sin_deg(double degrees) {
  double s, c;
  sincos_deg(degrees, s, c);
  return s;
}

double cos_deg(double degrees) {
  double s, c;
  sincos_deg(degrees, s, c);
  return c;
}

double atan2_deg(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return std::nan("");
  if (x == 0 && y == 0) return 0;
  const double ax = std::fabs(x), ay = std::fabs(y);
  double a;  // angle in [0, 90] degrees of (ax, ay)
  if (std::isinf(ax) || std::isinf(ay)) {
    a = std::isinf(ax) ? (std::isinf(ay) ? 45.0 : 0.0) : 90.0;
  } else if (ay <= ax) {
    a = atan_unit(ay / ax) / kDegToRad;
  } else {
    a = 90.0 - atan_unit(ax / ay) / kDegToRad;
  }
  // Reflect into the left half-plane, then sign by y: (-1, -1) gives 45, then 135, then -135.
  if (x < 0) a = 180.0 - a;
  return y < 0 ? -a : a;
}

double sin_rad(double radians) { return sin_deg(radians / kDegToRad); }
double cos_rad(double radians) { return cos_deg(radians / kDegToRad); }

double acos_rad(double x) {
  if (!(x >= -1 && x <= 1)) return std::nan("");
  return atan2_deg(std::sqrt((1 - x) * (1 + x)), x) * kDegToRad;
}

double pow(double x, double y) {
  if (y == 0) return 1;
  if (!(x > 0)) return 0;
  return exp_det(y * log_det(x));
}

}  // namespace render::dmath
