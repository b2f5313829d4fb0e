#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace gorq::test {

// Random choices that are the same for a seed with any standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    template <class Number>
    int Below(Number limit) {
        return static_cast<int>(random_() % static_cast<unsigned>(limit));
    }

    bool OneIn(int cases) { return Below(cases) == 0; }

    template <class Range>
    auto& OneOf(Range& range) {
        return *std::next(std::begin(range), Below(std::size(range)));
    }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[Below(values.size())];
    }

private:
    std::mt19937 random_;
};

}  // namespace gorq::test
