// Trigonometry that gives the same bits on every target. The C libraries of
// the two builds (glibc natively, msvcrt on Windows) round sin, cos, atan2 and
// pow differently, so drawing uses these instead: only + - * / and sqrt, which
// IEEE 754 rounds the same everywhere.
#pragma once

namespace render::dmath {

inline constexpr double kPi = 3.14159265358979323846;

double sin_deg(double degrees);
double cos_deg(double degrees);
// Angle of (x, y) in degrees, in (-180, 180]; 0 for (0, 0).
double atan2_deg(double y, double x);

// Radian forms, for the font rasterizer's macros.
double sin_rad(double radians);
double cos_rad(double radians);
double acos_rad(double x);
// x to the power y for x > 0 (0 for x <= 0 unless y == 0).
double pow(double x, double y);

}  // namespace render::dmath
