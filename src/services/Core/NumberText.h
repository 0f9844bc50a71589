#pragma once
// The default text form of numbers, as the framework writes them into logs, event echoes and text
// parameters: the shortest digits that read back to the same value, in plain notation, switching to
// "1.5E-05" / "1E+15" notation for very small or very large values (decimal exponent of -5 or below, or
// from 15 on for 64-bit numbers and from 7 on for 32-bit ones). "NaN", "∞" and "-∞" for the others.
#include <string>

std::string NumberText(double value);
std::string NumberText(float value);
