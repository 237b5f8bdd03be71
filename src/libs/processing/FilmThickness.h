#pragma once

// The thickness of a transparent film from the interference fringes in its spectrum.

#include "libs/processing/Curve.h"

/// A maximum, and the minimum that follows it in the order of the points.
struct SFringe
{
    CDoublePt apex;
    CDoublePt valley;
};

/// The maxima that stand at least the threshold above their valleys. An apex is the vertex of the parabola through
/// the highest point and its neighbours, so it can lie between two points.
std::vector<SFringe> FindFringes(SCurve curve, double dThreshold);

/// In micrometres, for fringes over nm and an angle of incidence in degrees. Nothing for fewer than two fringes, or
/// when the light could not enter a film of that index.
std::optional<double> FilmThickness(std::span<const SFringe> fringes, double dRefractiveIndex, double dAngle);
