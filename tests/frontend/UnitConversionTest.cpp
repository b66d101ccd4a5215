// The unit converter's rounding and factors on their own, as the window and the page take them.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "frontend/UnitConversion.h"
#include "platform/NumberText.h"

namespace ferolka::test {
namespace {

TEST(ConverterRounding, ExactHalvesGoUpAndFactorsAreTheDoubleQuotients) {
    // Binary fractions make exact halves of the last decimal.
    const std::vector<std::tuple<double, int, const char*>> table = {
        {0.03125, 4, "0.0313"}, {-0.03125, 4, "-0.0312"},
        {0.0625, 3, "0.063"},   {-0.0625, 3, "-0.062"},
        {2.0004999, 3, "2"},    {1e-9, 3, "0"},
        {-1e-9, 3, "0"},        {123456.78951, 4, "123456.7895"},
    };
    for (const auto& [value, decimals, expected] : table)
        EXPECT_EQ(FloatToStr(RoundHalfUp(value, decimals), '.'), expected) << value;

    EXPECT_EQ(GramInGrains, 15.43236073451864);
    EXPECT_EQ(MetreInYards, 1.0936132983377078);
    EXPECT_EQ(CentimetreInInches, 0.39370078740157477);
    EXPECT_EQ(MetreInFeet, 3.280839895013123);
    EXPECT_EQ(JouleInFootPounds, 0.7375610331754953);
}

} // namespace
} // namespace ferolka::test
