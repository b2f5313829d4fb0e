/*
 * Appends to and removes from an ObjectSequence at random and compares it with a plain vector
 * after every step, until all objects have been used.
 */
#include <random>

#include <gtest/gtest.h>

#include "browser/model/BrowserObject.h"

namespace gorq {
namespace {

TEST(ObjectSequence, AgreesWithAPlainListWhileItGrowsAndShrinks) {
    std::vector<BrowserObject> objects(2000);
    std::vector<BrowserObject*> expected;
    ObjectSequence sequence;
    std::mt19937 random(1);
    for (std::size_t next = 0, step = 0; next < objects.size(); ++step) {
        // The direction changes every 300 steps: three of four steps append while growing, one of
        // four while shrinking.
        const bool growing = step / 300 % 2 == 0;
        if (expected.empty() || (random() % 4 != 0) == growing) {
            expected.push_back(&objects[next++]);
            expected.back()->markTicket = sequence.Append(*expected.back());
        } else {
            const auto victim = expected.begin() + static_cast<std::ptrdiff_t>(random() % expected.size());
            sequence.Remove((*victim)->markTicket);
            expected.erase(victim);
        }
        std::vector<BrowserObject*> byIndex;
        // Walking until At returns null also checks where the sequence ends.
        for (int index = 0; sequence.At(index); ++index) byIndex.push_back(sequence.At(index));
        ASSERT_EQ(byIndex, expected);
    }
    EXPECT_EQ(sequence.At(-1), nullptr);
}

}  // namespace
}  // namespace gorq
