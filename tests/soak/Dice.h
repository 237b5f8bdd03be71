#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

/// Chance that a seed repeats.
class CDice : public std::mt19937
{
public:
    explicit CDice(unsigned iSeed) : std::mt19937(iSeed) {}

    /// From 0 up to, but without, iLimit.
    int iBelow(auto iLimit) { return static_cast<int>((*this)() % iLimit); }
    bool bOneIn(int iTimes) { return iBelow(iTimes) == 0; }
    /// There must be something to pick.
    auto Pick(const auto& choices) { return *std::next(std::begin(choices), iBelow(std::size(choices))); }
    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[iBelow(choices.size())];
    }
};
